#include "support/support.h"

#include "framework/event_properties.h"
#include "markup/html_text_writer_object.h"

#include <functional>

namespace folvane::test {
namespace {

using BeforeObject = IBeforeRenderObjectEventProperties;
using ObjectTag = IBeforeRenderObjectTagEventProperties;
using DetailTag = IRenderDetailTagEventProperties;
using Bookmark = IRenderReportPartBookmarkEventProperties;

TEST(EventProperties, AnswerTheirOwnInterfaceAndIDispatchAlone)
{
    const ComPtr<IUnknown> objects[] = {
        Query<IUnknown>(MakeObject<CRenderObjectEventProperties>()),
        Query<IUnknown>(MakeObject<CAfterRenderObjectEventProperties>()),
        Query<IUnknown>(MakeObject<CBeforeRenderObjectTagEventProperties>()),
        Query<IUnknown>(MakeObject<CRenderDetailTagEventProperties>()),
        Query<IUnknown>(MakeObject<CRenderReportPartBookmarkEventProperties>(BookmarkLink{}))};
    const IID own[] = {__uuidof(BeforeObject), __uuidof(IAfterRenderObjectEventProperties), __uuidof(ObjectTag),
                       __uuidof(DetailTag), __uuidof(Bookmark)};
    for (size_t index = 0; index < std::size(objects); ++index) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(Query<IDispatch>(objects[index]));
        for (size_t other = 0; other < std::size(own); ++other) {
            ComPtr<IUnknown> answer;
            EXPECT_EQ(objects[index]->QueryInterface(own[other], answer.PutVoid()),
                      other == index ? S_OK : E_NOINTERFACE);
        }
        EXPECT_FALSE(Query<IConnectionPointContainer>(objects[index]));
        // Only the first reports rich errors, and only for its own interface.
        const auto errors = Query<ISupportErrorInfo>(objects[index]);
        EXPECT_EQ(bool(errors), index == 0);
        if (errors) {
            EXPECT_EQ(errors->InterfaceSupportsErrorInfo(own[0]), S_OK);
            EXPECT_EQ(errors->InterfaceSupportsErrorInfo(own[1]), S_FALSE);
        }
    }
}

TEST(EventProperties, ForgetTheHandlersThatASinkSetWhenTheyAreFilledAgain)
{
    const auto properties = MakeObject<CRenderObjectEventProperties>();
    const auto object = MakePage();
    const Markup out(*MakeObject<CTavirelHTMLTextWriter>());
    properties->InitRenderObjectEventProperties(*object, out.Writer());
    EXPECT_TRUE(Get(properties, &BeforeObject::get_Object) == Query<IUnknown>(object));
    EXPECT_TRUE(Get(properties, &BeforeObject::get_Writer).Get() == &out.Writer());
    EXPECT_EQ(properties->get_OnClickHandler(nullptr), E_POINTER);

    // An empty text reads as none.
    Put(properties, &BeforeObject::put_OnMouseUpHandler, L"");
    EXPECT_EQ(Get(properties, &BeforeObject::get_OnMouseUpHandler).Get(), nullptr);
    Put(properties, &BeforeObject::put_OnClickHandler, L"c()");
    Put(properties, &BeforeObject::put_Attribute, L"data-x");
    Put(properties, &BeforeObject::put_OnBlurHandler, L"b()");
    EXPECT_EQ(ToUtf8(Get(properties, &BeforeObject::get_Attribute)), "data-x");

    Markup tag(*MakeObject<CTavirelHTMLTextWriter>());
    properties->WriteEventHandlerAttributes(tag);
    tag.RenderEmptyElement(TavirelHtmlTextWriterTag_Span);
    EXPECT_EQ(TextOf(tag.Writer()), "<span onclick=\"c()\" onblur=\"b()\"></span>");

    properties->InitRenderObjectEventProperties(*object, out.Writer());
    for (const auto getter :
         {&BeforeObject::get_OnClickHandler, &BeforeObject::get_Attribute, &BeforeObject::get_OnBlurHandler})
        EXPECT_EQ(Get(properties, getter).Get(), nullptr);
    Markup plain(*MakeObject<CTavirelHTMLTextWriter>());
    properties->WriteEventHandlerAttributes(plain);
    plain.RenderEmptyElement(TavirelHtmlTextWriterTag_Span);
    EXPECT_EQ(TextOf(plain.Writer()), "<span></span>");
}

/// A flag of an event-property object, with its value on a new object.
struct Flag {
    template <class Object, class Interface>
    Flag(const Object& object, HRESULT (Interface::*setter)(VARIANT_BOOL), HRESULT (Interface::*getter)(VARIANT_BOOL*),
         VARIANT_BOOL initial)
        : put([=](VARIANT_BOOL value) { return (object.Get()->*setter)(value); }),
          get([=](VARIANT_BOOL* value) { return (object.Get()->*getter)(value); }), initial(initial)
    {
    }

    std::function<HRESULT(VARIANT_BOOL)> put;
    std::function<HRESULT(VARIANT_BOOL*)> get;
    VARIANT_BOOL initial;
};

TEST(EventProperties, TakeOnlyVariantTrueForAFlagAndStartEachTagAfresh)
{
    const auto tag = MakeObject<CBeforeRenderObjectTagEventProperties>();
    const auto detail = MakeObject<CRenderDetailTagEventProperties>();
    const Flag flags[] = {
        {tag, &ObjectTag::put_PosSizeAttribute, &ObjectTag::get_PosSizeAttribute, VARIANT_TRUE},
        {tag, &ObjectTag::put_NeedEventAttribute, &ObjectTag::get_NeedEventAttribute, VARIANT_TRUE},
        {tag, &ObjectTag::put_NeedAlignAttributeWhenNoBorders, &ObjectTag::get_NeedAlignAttributeWhenNoBorders,
         VARIANT_TRUE},
        {tag, &ObjectTag::put_AlwaysNeedAlignAttribute, &ObjectTag::get_AlwaysNeedAlignAttribute, VARIANT_TRUE},
        {tag, &ObjectTag::put_NeedStyleAttribute, &ObjectTag::get_NeedStyleAttribute, VARIANT_TRUE},
        {tag, &ObjectTag::put_NeedIdAttribute, &ObjectTag::get_NeedIdAttribute, VARIANT_FALSE},
        {detail, &DetailTag::put_CanSupportAdornment, &DetailTag::get_CanSupportAdornment, VARIANT_TRUE},
    };
    const auto read = [](const Flag& flag) {
        VARIANT_BOOL value = 7;
        EXPECT_EQ(flag.get(&value), S_OK);
        return value;
    };
    for (const Flag& each : flags) {
        SCOPED_TRACE(&each - flags);
        EXPECT_EQ(read(each), each.initial);
        EXPECT_EQ(each.get(nullptr), E_POINTER);
        each.put(1);
        EXPECT_EQ(read(each), VARIANT_FALSE);
        each.put(VARIANT_TRUE);
        EXPECT_EQ(read(each), VARIANT_TRUE);
    }

    const auto writer = MakeObject<CTavirelHTMLTextWriter>();
    tag->InitBeforeRenderObjectTagEventProperties(*writer);
    EXPECT_TRUE(Get(tag, &ObjectTag::get_Writer) == writer);
    for (const Flag& each : std::span(flags).first(6))
        EXPECT_EQ(read(each), each.initial) << &each - flags;
    detail->InitRenderDetailTagEventProperties(*writer, false);
    EXPECT_EQ(read(flags[6]), VARIANT_FALSE);
    EXPECT_TRUE(Get(detail, &DetailTag::get_Writer) == writer);
}

TEST(EventProperties, KeepAnEmptyBookmarkTextApartFromNone)
{
    const auto bookmark = MakeObject<CRenderReportPartBookmarkEventProperties>(BookmarkLink{.objectName = Bstr(L"n")});
    EXPECT_EQ(ToUtf8(Get(bookmark, &Bookmark::get_ObjectName)), "n");
    EXPECT_EQ(Get(bookmark, &Bookmark::get_ReportURI).Get(), nullptr);
    Put(bookmark, &Bookmark::put_DataContext, L"");
    EXPECT_NE(Get(bookmark, &Bookmark::get_DataContext).Get(), nullptr);
    EXPECT_EQ(bookmark->put_ObjectName(nullptr), S_OK);
    EXPECT_EQ(Get(bookmark, &Bookmark::get_ObjectName).Get(), nullptr);
    EXPECT_EQ(bookmark->get_ReportURI(nullptr), E_POINTER);
}

} // namespace
} // namespace folvane::test
