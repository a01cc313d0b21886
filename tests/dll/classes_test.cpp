// The 19 creatable classes, as a host finds them in the registered DLL.

#include "support/support.h"

#include "com/object.h"
#include "framework/dispatch_sink.h"
#include "framework/event_helper.h"

#include <map>

namespace folvane::test {
namespace {

// Checks each creatable class through COM, as activated by ProgID, against one row of expected
// facts. `Classes` holds those rows, and they drive the parameterized `Class` tests: interfaces
// and identity, connection points, default property values, and aggregation. A second table,
// `kRenderers`, drives the two `Render` tests on refused arguments and on repeated output. Every
// object must be released before a `Class` test ends, because `TearDown` asks the DLL whether it
// could unload. The assignment here runs during static initialization, so the support code's flag
// is set before a test body starts.
const bool kUsesDll = g_useRegisteredLibrary = true;

// Keeps the order of the template arguments, which matters because `ClassFacts` takes the first
// identifier as the default interface.
template <class... Interface>
std::vector<IID> Iids()
{
    return {__uuidof(Interface)...};
}

/// Each readable property's value on a new object, as text.
using Defaults = std::map<std::string, std::string>;

// `merge` moves over just the entries whose key `left` lacks, so on a duplicate key the left value
// stays. A longer table can therefore add properties to a shorter one but cannot change a value
// through this operator.
Defaults operator+(Defaults left, Defaults right)
{
    left.merge(right);
    return left;
}

// The tables below build on each other and must stay in this order, since constants in one file
// are initialized from top to bottom. The values are the texts that `ValueText` makes: "-1" and
// "0" are how a true and a false boolean read, while "object", "null" and "fails" are its own
// words for results that have no text. The maps are compared whole, so an extra property fails a
// test just as a missing one does.
const Defaults kBase = {{"OutputSchema", "2"},     {"DrilldownTarget", ""},      {"CommandPrefix", ""},
                        {"CommandSuffix", ""},     {"ImagePrefix", ""},          {"ImageSuffix", ""},
                        {"EnableDrilldown", "-1"}, {"HTMLTextWriter", "object"}, {"RenderHTMLTag", "0"},
                        {"RenderBodyTag", "0"},    {"ProductLCID", "1024"},      {"ContentLCID", "1024"},
                        {"Device", "object"},      {"ScreenResolution", "96"},   {"EnableReportObjectLinks", "-1"}};
const Defaults kContent =
    kBase + Defaults{{"ImageOutputDirectory", ""}, {"ImageFilePrefix", ""},
                     {"FontColorManager", "null"}, {"AdornmentManager", "null"},
                     {"MultiThreaded", "0"},       {"HyperlinkTarget", ""},
                     {"PostBackControlID", ""},    {"GraphDrilldownFunctionName", "doGraphDrilldown_"},
                     {"ZoomFactor", "1"},          {"EncodeHTMLForFields", "-1"},
                     {"EncodeHTMLForText", "-1"}};
// The two "fails" entries are properties whose getter returns an error on a new object. They are
// listed so that a getter that starts to succeed is noticed.
const Defaults kPage = kContent + Defaults{{"NeedRenderPageSection", "-1"},
                                           {"PageXOffset", "0"},
                                           {"PageYOffset", "0"},
                                           {"HtmlPageHeight", "0"},
                                           {"HtmlPageWidth", "0"},
                                           {"PageInfo", "null"},
                                           {"PageNumber", "0"},
                                           {"HtmlPageHeightInPixels", "fails"},
                                           {"HtmlPageWidthInPixels", "fails"},
                                           {"ShowAllPageIds", "0"},
                                           {"IsForReportPart", "0"},
                                           {"DataContext", ""}};
const Defaults kParts =
    kContent + Defaults{{"HasBorder", "0"}, {"IsDisplayTitle", "0"}, {"HasPrevButton", "0"}, {"HasNextButton", "0"}};
const Defaults kTree =
    kBase + Defaults{{"ReportName", ""},         {"EnableNavigation", "-1"}, {"GroupPathToDisplay", ""},
                     {"PathToSelectedNode", ""}, {"IsMenuFormat", "0"},      {"CanUseScript", "-1"}};
// Keys must match the spelling and case of the names in the type information, hence the lower-case
// "name".
const Defaults kDialog =
    kBase + Defaults{{"name", ""}, {"URI", ""}, {"IsOwnForm", "-1"}, {"StyleSheetFilePath", ""}, {"JsFilePath", ""}};
// Starts afresh instead of from `kBase`: the prompt forms do not answer `IReportRenderBase` and
// share just a few of its properties.
const Defaults kPrompt = {{"CommandPrefix", ""},
                          {"ControlName", ""},
                          {"CommandSuffix", ""},
                          {"ProductLCID", "1024"},
                          {"ContentLCID", "1024"}};
const Defaults kCHtmlPrompt = kPrompt + Defaults{{"EventArgument", ""}, {"PostbackURL", ""}};
const Defaults kDevice = {{"UniqueRequestID", "0"}, {"IsHtmlUpLevel", "0"}, {"IsCHTMLClient", "0"},
                          {"IsHTMLClient", "0"},    {"IsIE", "-1"},         {"IsSmartTagClient", "0"},
                          {"IsWMLClient", "0"},     {"IsPDAClient", "0"},   {"IsSupportCookie", "-1"},
                          {"BrowserType", "0"},     {"IsWindows", "0"}};
const Defaults kToolbar = kBase + Defaults{{"AllowContentOverflow", "0"}};

// `NoContainer` means that the query for `IConnectionPointContainer` is refused. `EmptyContainer`
// means that it succeeds but the container finds and lists no connection point. `Accepted` means
// that it has one, for `ClassFacts::events`.
enum class Sinks { NoContainer, EmptyContainer, Accepted };

// One row of expectations. It is an aggregate filled by position, so the order of the members is
// part of how `Classes` is written. `withErrorInfo` reads `interfaces`, which must therefore be
// declared before it and must not be empty.
struct ClassFacts {
    // Follows "TavirelReports." in the ProgID and also names the test instance, so it must be
    // unique and made of characters that GoogleTest allows in a test name.
    const char* progIdWord;
    /// Besides IUnknown, IDispatch, ISupportErrorInfo and the container. The default interface comes first.
    std::vector<IID> interfaces;
    // Decides how far the connection point test goes: it stops early for a class without a
    // container or without a point.
    Sinks sinks;
    Defaults defaults;
    /// The default interface unless others are named.
    std::vector<IID> withErrorInfo = {interfaces.front()};
    // When false, creation with an outer object must fail with `CLASS_E_NOAGGREGATION`, and the
    // defaults are read from standalone objects alone.
    bool isAggregatable = true;
    /// The one event interface that an accepting class has a connection point for.
    IID events = DIID__IFolvaneEvents;

    // GoogleTest finds this by argument-dependent lookup. `PrintToStringParamName` uses it too, so
    // the output must stay a bare word.
    friend void PrintTo(const ClassFacts& facts, std::ostream* out) { *out << facts.progIdWord; }
};

using Base = IReportRenderBase;
using Content = IReportContentRenderer;
using Parts = IReportPartsRenderer;
using Helper = IRenderObjectEventHelper;

// Builds the rows anew on each call. Both the test parameters and `AllInterfaces` come from here,
// so an interface added to one row is at once expected to be refused by the classes whose rows
// lack it.
std::vector<ClassFacts> Classes()
{
    // A row names `withErrorInfo` where it differs from the default interface, as with
    // `RptSmartTagRndrer`, which answers `IReportSmartTagRenderer` first but reports error
    // information for `IReportPartsRenderer` alone. `TVGridRndrer` and `StyleSheetManager` repeat
    // the default value merely to reach the members after it.
    return {
        {"RptPageRndrer", Iids<IReportPageRenderer, Content, Base, Helper>(), Sinks::Accepted, kPage,
         Iids<IReportPageRenderer, Content, Base>()},
        {"RptPartsRndrer", Iids<Parts, Content, Base, Helper>(), Sinks::Accepted, kParts},
        {"RptSmartTagRndrer", Iids<IReportSmartTagRenderer, Parts, Content, Base, Helper>(), Sinks::Accepted, kParts,
         Iids<Parts>()},
        {"RptMobileRndrer", Iids<IReportMobileRenderer, Parts, Content, Base, Helper>(), Sinks::EmptyContainer,
         kParts + Defaults{{"CanRenderStyleLink", "0"}}},
        {"RptGroupTreeRndrer", Iids<IReportGroupTreeRenderer, Base, Helper>(), Sinks::Accepted, kTree},
        {"TVGridRndrer", Iids<ITVGridRenderer, Base, Helper>(), Sinks::Accepted, kBase, Iids<ITVGridRenderer>(), false},
        {"ToolbarRndrer", Iids<IToolbarRenderer, Base>(), Sinks::Accepted, kToolbar},
        {"MenuToolbarRndrer", Iids<IToolbarRenderer, Base>(), Sinks::Accepted, kToolbar},
        {"CreditsRndrer", Iids<ICreditsRenderer, Base>(), Sinks::NoContainer,
         kBase + Defaults{{"Top", "0"}, {"Left", "0"}, {"Height", "0"}, {"Width", "0"}}},
        {"ExportDialogRndrer", Iids<IExportDialogRenderer, IDialogRendererBase, Base>(), Sinks::NoContainer, kDialog},
        {"PrintDialogRndrer", Iids<IDialogRendererBase, Base>(), Sinks::NoContainer, kDialog},
        {"ExportRecordDialogRndrer", Iids<IDialogRendererBase, Base>(), Sinks::NoContainer, kDialog},
        {"DBLogonRndrer", Iids<IDatabaseLogonRenderer, IPromptInfoRenderer>(), Sinks::EmptyContainer,
         kPrompt + Defaults{{"EventArgument", "logon"}}},
        {"ParamFieldsRndrer", Iids<IParameterFieldsRenderer, IPromptInfoRenderer>(), Sinks::EmptyContainer,
         kPrompt + Defaults{{"EventArgument", "param"}}},
        {"SimpleCHtmlDBLogonRndrer", Iids<ISimpleCHtmlDatabaseLogonRenderer, IPromptInfoRenderer>(),
         Sinks::EmptyContainer, kCHtmlPrompt},
        {"SimpleCHtmlParamRndrer", Iids<ISimpleCHtmlParameterFieldsRenderer, IPromptInfoRenderer>(),
         Sinks::EmptyContainer, kCHtmlPrompt},
        {"TavirelHTMLTextWriter",
         Iids<ITavirelHTMLTextWriter, ITavirelHTMLTextWriterPort>(),
         Sinks::EmptyContainer,
         {{"OutputSchema", "2"}, {"ThreadProtection", "fails"}}},
        {"TavirelReportDeviceInfo", Iids<ITavirelReportDeviceInfo>(), Sinks::EmptyContainer, kDevice},
        {"StyleSheetManager",
         Iids<IStyleSheetManager>(),
         Sinks::Accepted,
         {{"FirstStyleSheet", "-1"}},
         Iids<IStyleSheetManager>(),
         true,
         DIID__IStyleSheetManagerEvents},
    };
}

/// Every interface that some class answers, and so one that the others must refuse, and some that none answers.
std::vector<IID> AllInterfaces()
{
    // No row lists these, so each class must refuse them. `IConnectionPoint` is among them because
    // a connection point is an object apart from its container.
    std::vector<IID> all = Iids<IConnectionPoint, IProvideClassInfo, IOTVPageInfo, IOTVFontColorManager,
                                IOTVAdornmentManager, IBeforeRenderObjectEventProperties,
                                IAfterRenderObjectEventProperties, IBeforeRenderObjectTagEventProperties,
                                IRenderDetailTagEventProperties, IRenderReportPartBookmarkEventProperties>();
    // Shared interfaces such as `IReportRenderBase` enter the list many times. That just repeats a
    // query, since the expected answer is looked up in the class's own row and not here.
    for (const ClassFacts& facts : Classes())
        all.insert(all.end(), facts.interfaces.begin(), facts.interfaces.end());
    return all;
}

// Holds whatever interface was asked for as `IUnknown`, which works because every COM interface
// begins with those three methods.
ComPtr<IUnknown> Ask(IUnknown& object, REFIID iid)
{
    ComPtr<IUnknown> answer;
    const HRESULT result = object.QueryInterface(iid, answer.PutVoid());
    // Ties the result code to the pointer: success with a null pointer fails here, and so does a
    // refusal with another code than `E_NOINTERFACE`.
    EXPECT_EQ(result, answer ? S_OK : E_NOINTERFACE);
    return answer;
}

// Reads the property with no arguments through late binding, as a script host would, and turns
// each outcome into text so that one map can hold them all.
std::string ValueText(IDispatch& object, DISPID property)
{
    Variant value;
    DISPPARAMS none{};
    if (FAILED(object.Invoke(property, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr)))
        return "fails";
    // Must come before the conversion, because `VariantChangeType` would ask an object for its
    // default property instead of telling whether there is one.
    if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN)
        return value.punkVal ? "object" : "null";
    // Converting in place is allowed. Without the flag for alphabetic booleans, true becomes "-1"
    // and false "0".
    CheckHResult(VariantChangeType(&value, &value, 0, VT_BSTR));
    return ToUtf8(value.bstrVal);
}

// A minimal host object. It serves as the controlling object in the aggregation tests and as the
// foreign content in the `Render` tests.
struct Outer : SupportsErrorInfo<IUnknown> {
    using InterfaceMap = Interfaces<ISupportErrorInfo>;
};

/// A new object, or one aggregated by `outer`.
struct Made {
    // Members are destroyed in reverse order, so `object` goes first and `outer` last. That order
    // matters: releasing `object` is passed on to `outer`, which must still be alive. Both `outer`
    // and `inner` are null for an object that is not aggregated.
    ComPtr<IUnknown> outer;
    ComPtr<IUnknown> inner;
    ComPtr<IDispatch> object;
};

// Resolves the class of the current row once per test and offers ways to create it, alone or
// aggregated.
class Class : public testing::TestWithParam<ClassFacts> {
protected:
    Class()
    {
        // The text is widened character by character below, which is enough because ProgIDs here
        // are plain ASCII.
        const std::string progId = std::string("TavirelReports.") + GetParam().progIdWord;
        CheckHResult(CLSIDFromProgID(std::wstring(progId.begin(), progId.end()).c_str(), &m_clsid));
    }

    // Runs after the test body's locals are gone. A reference that a test or the DLL still holds
    // shows up here as `S_FALSE`.
    void TearDown() override { EXPECT_EQ(CanUnloadNow(), S_OK); }

    static HRESULT CanUnloadNow()
    {
        // `GetModuleHandleW` neither loads the DLL nor adds a reference to it, so the question
        // does not disturb the answer. It needs the DLL to be loaded already, which the creation
        // of an object sees to.
        return static_cast<HRESULT>(GetProcAddress(GetModuleHandleW(L"folvane.dll"), "DllCanUnloadNow")());
    }

    ComPtr<IDispatch> NewObject() const { return Create<IDispatch>(m_clsid); }

    // COM requires `IID_IUnknown` when an outer object is given. The pointer returned is the inner
    // object's own `IUnknown`, the one interface that does not delegate; the `IDispatch` taken
    // from it counts its references on `outer`.
    Made NewAggregate() const
    {
        Made made{MakeObject<Outer>()};
        CheckHResult(
            CoCreateInstance(m_clsid, made.outer.Get(), CLSCTX_INPROC_SERVER, IID_IUnknown, made.inner.PutVoid()));
        CheckHResult(made.inner->QueryInterface(IID_IDispatch, made.object.PutVoid()));
        return made;
    }

    /// Each property read on a new object, since reading one can create what another reports.
    template <class Make>
    Defaults ReadDefaults(Make&& make) const
    {
        // The type information of the object itself supplies the list of properties, so one that
        // is missing from the expected table is found too.
        ComPtr<ITypeInfo> type;
        CheckHResult(NewObject()->GetTypeInfo(0, 0, type.Put()));

        Defaults values;
        FUNCDESC* function = nullptr;
        // The loop ends when the index passes the last function and `GetFuncDesc` fails. The
        // release sits in the loop header so that it also runs after `continue`; it frees the
        // descriptor just used, before the next one is fetched.
        for (UINT index = 0; SUCCEEDED(type->GetFuncDesc(index, &function)); ++index, type->ReleaseFuncDesc(function)) {
            // Skips methods and property setters, so a readable and writable property is read
            // once.
            if (function->invkind != INVOKE_PROPERTYGET)
                continue;
            Bstr name;
            CheckHResult(type->GetDocumentation(function->memid, name.Put(), nullptr, nullptr, nullptr));
            const Made made = make();
            // Looks the identifier up by name instead of using `memid`, so that `GetIDsOfNames` is
            // tested along with `Invoke`.
            DISPID byName = DISPID_UNKNOWN;
            CheckHResult(made.object->GetIDsOfNames(IID_NULL, name.Address(), 1, 0, &byName));
            values[ToUtf8(name)] = ValueText(*made.object, byName);
        }
        return values;
    }

    CLSID m_clsid;
};

TEST_P(Class, AnswersItsInterfacesWithOneIdentityAndRefusesTheRest)
{
    const auto object = NewObject();
    // A live object must keep the DLL loaded. This comes after the creation for that reason, and
    // it is the counterpart of the check in `TearDown`.
    EXPECT_EQ(CanUnloadNow(), S_FALSE);
    const auto errors = Require<ISupportErrorInfo>(object);
    for (const IID& iid : AllInterfaces()) {
        const auto answer = Ask(*object, iid);
        // Comparing with exactly one also catches an interface that a row lists twice.
        EXPECT_EQ(bool(answer), std::ranges::count(GetParam().interfaces, iid) == 1) << std::hex << iid.Data1;
        // COM identity: whichever interface is asked, the query for `IUnknown` must give the same
        // pointer.
        EXPECT_TRUE(!answer || Query<IUnknown>(answer) == Query<IUnknown>(errors));
        // Asked for refused interfaces as well, for which the answer must be `S_FALSE`.
        EXPECT_EQ(errors->InterfaceSupportsErrorInfo(iid),
                  std::ranges::count(GetParam().withErrorInfo, iid) ? S_OK : S_FALSE)
            << std::hex << iid.Data1;
    }
    // The `IDispatch` that a host receives must be the default interface itself, not merely
    // another interface of the same object.
    EXPECT_EQ(Ask(*object, GetParam().interfaces.front()).Get(), object.Get());
}

/// Answers only for the event interface `Events`, and ignores every call.
template <class Events>
struct Deaf : Events {
    using InterfaceMap = Interfaces<Events>;

    // With no type information or names on offer, a source can reach this sink just by calling
    // `Invoke` with identifiers it already knows.
    HRESULT GetTypeInfoCount(UINT*) noexcept final { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept final { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept final { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) noexcept final { return S_OK; }
};

/// Claims every interface and hands over none.
struct Hollow final : IUnknown {
    HRESULT QueryInterface(REFIID iid, void** out) noexcept final
    {
        *out = iid == IID_IUnknown ? static_cast<IUnknown*>(this) : nullptr;
        // No reference is counted when no pointer is handed out, since the caller would have
        // nothing to release.
        if (*out)
            AddRef();
        return S_OK;
    }
    ULONG AddRef() noexcept final { return ++m_references; }
    ULONG Release() noexcept final
    {
        // The count is copied first because the member no longer exists after `delete this`.
        const ULONG references = --m_references;
        if (!references)
            delete this;
        return references;
    }

private:
    // Starts with the creator's own reference, so the first smart pointer must adopt the object.
    // Adding a reference instead would keep it alive for good.
    ULONG m_references = 1;
};

TEST_P(Class, OffersAConnectionPointOnlyForItsOwnEvents)
{
    // The object is a temporary, and from here on the container's reference alone keeps it alive.
    const auto container = Query<IConnectionPointContainer>(NewObject());
    ASSERT_EQ(bool(container), GetParam().sinks != Sinks::NoContainer);
    if (!container)
        return;

    const bool accepts = GetParam().sinks == Sinks::Accepted;
    const IID& events = GetParam().events;
    ComPtr<IConnectionPoint> found, listed;
    // All four event interfaces are tried on each class. For example, `ToolbarRndrer` must refuse
    // `_IToolbarRendererEvents` with `CONNECT_E_NOCONNECTION` and accept `_IFolvaneEvents`.
    for (const IID& iid :
         Iids<_IFolvaneEvents, _IToolbarRendererEvents, _IReportGroupTreeRendererEvents, _IStyleSheetManagerEvents>()) {
        ComPtr<IConnectionPoint> point;
        EXPECT_EQ(container->FindConnectionPoint(iid, point.Put()),
                  accepts && iid == events ? S_OK : CONNECT_E_NOCONNECTION)
            << std::hex << iid.Data1;
        if (point)
            found = point;
    }
    // A null count is allowed when one item is asked for. With an empty container `listed` and
    // `found` both stay null, so the comparison holds for that case too.
    Get(container, &IConnectionPointContainer::EnumConnectionPoints)->Next(1, listed.Put(), nullptr);
    EXPECT_TRUE(listed == found);
    if (!found)
        return;
    EXPECT_TRUE(Get(found, &IConnectionPoint::GetConnectionPointContainer) == container);
    EXPECT_EQ(Get(found, &IConnectionPoint::GetConnectionInterface), events);

    // The sink must answer the very interface of this point, or `Advise` would refuse it like the
    // hollow one.
    const ComPtr<IUnknown> sink = events == DIID__IStyleSheetManagerEvents
                                      ? ComPtr<IUnknown>(MakeObject<Deaf<_IStyleSheetManagerEvents>>())
                                      : ComPtr<IUnknown>(MakeObject<Deaf<_IFolvaneEvents>>());
    // A sink that answers the events' interface with no pointer is not connected, and takes no cookie.
    DWORD hollowCookie = 7;
    const auto hollow = ComPtr<IUnknown>::Adopt(new Hollow);
    EXPECT_EQ(found->Advise(hollow.Get(), &hollowCookie), CONNECT_E_CANNOTCONNECT);
    // The variable began at 7, so zero shows that the failed call wrote to it.
    EXPECT_EQ(hollowCookie, 0U);

    const DWORD cookie = Get(found, &IConnectionPoint::Advise, sink.Get());
    // The first cookie is 1 even after the refused attempt, which therefore used up no number.
    EXPECT_EQ(cookie, 1U);
    const auto connections = Get(found, &IConnectionPoint::EnumConnections);
    CONNECTDATA connected[2] = {};
    ULONG count = 0;
    // Two are asked for and one exists, so the enumerator fills one entry and reports `S_FALSE`. A
    // second connection left by the hollow sink would give `S_OK`.
    EXPECT_EQ(connections->Next(2, connected, &count), S_FALSE);
    ASSERT_EQ(count, 1U);
    EXPECT_EQ(connected[0].dwCookie, cookie);
    // `Next` hands over a counted reference in a plain structure, which nothing else would
    // release.
    connected[0].pUnk->Release();
    EXPECT_EQ(found->Unadvise(cookie), S_OK);
}

TEST_P(Class, ShowsItsDefaultsThroughIDispatchAlsoWhenAggregated)
{
    // A standalone object needs just the `object` member; the same reading code then serves both
    // ways of creation.
    EXPECT_EQ(ReadDefaults([&] { return Made{nullptr, nullptr, NewObject()}; }), GetParam().defaults);
    if (GetParam().isAggregatable) {
        EXPECT_EQ(ReadDefaults([&] { return NewAggregate(); }), GetParam().defaults);
    }
}

TEST_P(Class, DelegatesToTheObjectThatAggregatesIt)
{
    const ComPtr<IUnknown> outer = MakeObject<Outer>();
    // `AddRef` followed by `Release` leaves the count unchanged, and `Release` returns it, so this
    // reads the number of references now held on `outer`.
    const auto references = [&] { return outer->AddRef(), outer->Release(); };

    ComPtr<IUnknown> inner;
    const HRESULT result = CoCreateInstance(m_clsid, outer.Get(), CLSCTX_INPROC_SERVER, IID_IUnknown, inner.PutVoid());
    ASSERT_EQ(result, GetParam().isAggregatable ? S_OK : CLASS_E_NOAGGREGATION);
    if (!inner)
        return;
    EXPECT_EQ(CanUnloadNow(), S_FALSE);
    // The inner `IUnknown` keeps its own identity, since it is how the outer object controls the
    // lifetime of the inner one.
    EXPECT_TRUE(Query<IUnknown>(inner) == inner);
    for (const IID& iid : GetParam().interfaces) {
        const auto answer = Ask(*inner, iid);
        // One reference is the test's own and the other is `answer`, which counts on the outer
        // object. A result of 3 would mean that the inner object holds its outer one, a cycle that
        // would keep both alive.
        EXPECT_EQ(references(), 2U);
        EXPECT_TRUE(Query<IUnknown>(answer) == outer);
    }
    // The references taken in the loop are all returned, which leaves the test's own.
    EXPECT_EQ(references(), 1U);
}

// Makes one instance of each `Class` test per row, with a name that ends in the row's word, such
// as "/ToolbarRndrer".
INSTANTIATE_TEST_SUITE_P(Creatable, Class, testing::ValuesIn(Classes()), testing::PrintToStringParamName());

/// The error information that the thread holds, taken from it.
ComPtr<IErrorInfo> TakeErrorInfo()
{
    ComPtr<IErrorInfo> info;
    // Reading also clears the thread's slot, so a second call gives null until new error
    // information is set.
    GetErrorInfo(0, info.Put());
    return info;
}

/// What a second `Render` with the renderer's own writer returns.
enum class Again {
    /// The first markup again: the renderer writes each markup anew.
    Same,
    /// The first markup followed by itself: the renderer's writer keeps what it wrote.
    AfterTheFirst,
    /// The first markup followed by itself without its style block, since the renderer's style sheet manager has
    /// written those rules already.
    AfterTheFirstWithoutStyles,
};

// What one renderer answers to null, foreign and proper content, and how its output develops when
// it renders again.
struct RendererFacts {
    const char* progIdWord;
    // The result when a place for the markup is given. `S_OK` marks a renderer that works without
    // content.
    HRESULT nullContent;
    /// A foreign content is an object of the host's without the renderer's engine interface.
    HRESULT foreignContent;
    /// What it renders; none for the renderers that take nothing.
    ComPtr<IUnknown> (*makeContent)();
    Again again;
};

// The makers share one signature so that a table row can hold any of them as a function pointer.
ComPtr<IUnknown> Page()
{
    return ComPtr<IUnknown>(MakePage({.sections = {{.height = 300, .objects = {Field({.text = L"Sales"})}}}}));
}
ComPtr<IUnknown> Tree()
{
    return ComPtr<IUnknown>(MakeGroupTree({.groups = {{L"Asia"}, {L"Europe"}}}));
}
ComPtr<IUnknown> Results()
{
    return ComPtr<IUnknown>(MakeSearchResults({.captions = {L"Region"}, .rows = {{L"North"}, {L"South"}}}));
}
ComPtr<IUnknown> Toolbar()
{
    return ComPtr<IUnknown>(
        MakeToolbar({.name = L"Tools", .items = {ToolbarButton({.command = L"print", .caption = L"Print"})}}));
}
ComPtr<IUnknown> Logon()
{
    return ComPtr<IUnknown>(MakeLogonPrompt({{.properties = {{L"Server Name", L"Main"}}}}));
}
ComPtr<IUnknown> Parameters()
{
    return ComPtr<IUnknown>(MakeParameterPrompt({{.name = L"Region", .promptText = L"Which?"}}));
}
ComPtr<IUnknown> Nothing()
{
    return nullptr;
}

// Covers the classes that render; the text writer, the device information and the style sheet
// manager are left out. Rows with `E_POINTER` for null need content, while the last four take none
// and refuse whatever they are given with `E_INVALIDARG`.
const RendererFacts kRenderers[] = {
    {"RptPageRndrer", E_POINTER, S_OK, Page, Again::AfterTheFirstWithoutStyles},
    {"RptPartsRndrer", E_POINTER, S_OK, Page, Again::AfterTheFirstWithoutStyles},
    {"RptSmartTagRndrer", E_POINTER, S_OK, Page, Again::AfterTheFirstWithoutStyles},
    {"RptMobileRndrer", E_POINTER, S_OK, Page, Again::AfterTheFirstWithoutStyles},
    {"RptGroupTreeRndrer", E_POINTER, S_OK, Tree, Again::AfterTheFirst},
    {"TVGridRndrer", E_POINTER, S_OK, Results, Again::AfterTheFirst},
    {"ToolbarRndrer", E_POINTER, E_NOINTERFACE, Toolbar, Again::Same},
    {"MenuToolbarRndrer", E_POINTER, E_NOINTERFACE, Toolbar, Again::Same},
    {"DBLogonRndrer", E_POINTER, E_NOINTERFACE, Logon, Again::Same},
    {"ParamFieldsRndrer", E_POINTER, E_NOINTERFACE, Parameters, Again::Same},
    {"SimpleCHtmlDBLogonRndrer", E_POINTER, E_NOINTERFACE, Logon, Again::Same},
    {"SimpleCHtmlParamRndrer", E_POINTER, E_NOINTERFACE, Parameters, Again::Same},
    {"CreditsRndrer", S_OK, E_INVALIDARG, Nothing, Again::Same},
    {"ExportDialogRndrer", S_OK, E_INVALIDARG, Nothing, Again::Same},
    {"PrintDialogRndrer", S_OK, E_INVALIDARG, Nothing, Again::Same},
    {"ExportRecordDialogRndrer", S_OK, E_INVALIDARG, Nothing, Again::Same},
};

/// A new renderer of a class, rendered through `IReportRenderBase`, or `IPromptInfoRenderer` for a prompt form.
struct NewRenderer {
    explicit NewRenderer(const RendererFacts& facts)
    {
        const std::string progId = std::string("TavirelReports.") + facts.progIdWord;
        CLSID clsid;
        CheckHResult(CLSIDFromProgID(std::wstring(progId.begin(), progId.end()).c_str(), &clsid));
        object = Create<IUnknown>(clsid);
        // A renderer answers one of these two interfaces, so one pointer is set and the other is
        // null. `Render` relies on this when it chooses by `base`.
        base = Query<IReportRenderBase>(object);
        prompt = Query<IPromptInfoRenderer>(object);
    }

    HRESULT Render(IUnknown* content, BSTR* markup) const
    {
        return base ? base->Render(content, markup) : prompt->Render(content, markup);
    }

    /// The readable markup of a render that must succeed.
    std::string Rendered(IUnknown* content) const
    {
        Bstr markup;
        CheckHResult(Render(content, markup.Put()));
        return Readable(markup.Get());
    }

    ComPtr<IUnknown> object;
    ComPtr<IReportRenderBase> base;
    ComPtr<IPromptInfoRenderer> prompt;
};

TEST(Render, AnswersAMissingOrForeignArgumentAsEachRendererDoes)
{
    // What an earlier call of the host's left on the thread. A refused argument leaves it there. A failure that
    // reads the thread's error information would take it for its own, so the foreign content comes after none.
    ComPtr<ICreateErrorInfo> created;
    CheckHResult(CreateErrorInfo(created.Put()));
    const auto earlier = Query<IErrorInfo>(created);
    const ComPtr<IUnknown> foreign = MakeObject<Outer>();
    for (const RendererFacts& each : kRenderers) {
        SCOPED_TRACE(each.progIdWord);
        const NewRenderer renderer(each);
        Bstr markup;
        // Puts the thread's error information into a known state first, either `left` or none, and
        // drops the earlier markup so that a refused call cannot seem to have produced some.
        const auto render = [&](IUnknown* content, bool withResult, IErrorInfo* left = nullptr) {
            SetErrorInfo(0, left);
            markup = {};
            return renderer.Render(content, withResult ? markup.Put() : nullptr);
        };

        EXPECT_EQ(render(nullptr, true, earlier.Get()), each.nullContent);
        EXPECT_EQ(markup.Get() != nullptr, each.nullContent == S_OK);
        EXPECT_TRUE(each.nullContent == S_OK || TakeErrorInfo() == earlier);
        // Two arguments are bad here, which shows the order of the checks. A renderer without
        // content refuses the foreign object first, the others the missing result pointer, even
        // those that accept foreign content.
        EXPECT_EQ(render(foreign.Get(), false, earlier.Get()), each.nullContent == S_OK ? E_INVALIDARG : E_POINTER);
        EXPECT_TRUE(TakeErrorInfo() == earlier);
        EXPECT_EQ(render(foreign.Get(), true), each.foreignContent);
        EXPECT_EQ(markup.Get() != nullptr, each.foreignContent == S_OK);
        const auto info = TakeErrorInfo();
        if (each.foreignContent == E_NOINTERFACE) {
            // The hexadecimal number is `E_NOINTERFACE`. This refusal does set error information,
            // unlike `E_INVALIDARG`, which leaves the slot empty.
            EXPECT_EQ(ToUtf8(GetOr(info, &IErrorInfo::GetDescription)), "Unknown error 0x80004002");
        } else if (each.foreignContent == E_INVALIDARG) {
            EXPECT_FALSE(info);
        }
    }
}

TEST(Render, KeepsWhatItsOwnWriterWroteAsEachRendererDoes)
{
    for (const RendererFacts& each : kRenderers) {
        SCOPED_TRACE(each.progIdWord);
        const NewRenderer renderer(each);
        const auto content = each.makeContent();
        const std::string first = renderer.Rendered(content.Get());
        // What each later render writes, and whether it comes after what the writer holds.
        std::string next = first;
        if (each.again == Again::AfterTheFirstWithoutStyles) {
            ASSERT_TRUE(first.starts_with("<style>"));
            // Drops the text up to and including the closing tag. If `first` is
            // "<style>a</style>b", `next` becomes "b".
            next.erase(0, first.find("</style>") + std::string_view("</style>").size());
        }
        const bool keeps = each.again != Again::Same;
        const std::string second = renderer.Rendered(content.Get());
        // Calling the style block A and the body B, a page gives AB and then ABB, a group tree
        // gives B and then BB, and a toolbar gives B both times.
        EXPECT_EQ(second, keeps ? first + next : next);
        // The prompt forms have no `IReportRenderBase`, and so no writer to reset or replace
        // through it.
        if (!renderer.base)
            continue;

        // The writer's Reset keeps its text.
        CheckHResult(Get(renderer.base, &IReportRenderBase::get_HTMLTextWriter)->Reset());
        // Continues the count: a page now gives ABBB, because the text from before `Reset` is
        // still there.
        EXPECT_EQ(renderer.Rendered(content.Get()), keeps ? second + next : next);
        CheckHResult(
            renderer.base->put_HTMLTextWriter(Create<ITavirelHTMLTextWriter>(CLSID_TavirelHTMLTextWriter).Get()));
        // A new writer holds no text, but the style sheet manager still remembers its rules, so a
        // page gives B and not AB.
        EXPECT_EQ(renderer.Rendered(content.Get()), next);
        if (const auto contentRenderer = Query<IReportContentRenderer>(renderer.object)) {
            CheckHResult(renderer.base->put_HTMLTextWriter(nullptr));
            CheckHResult(
                contentRenderer->put_StyleSheetManager(Create<IStyleSheetManager>(CLSID_StyleSheetManager).Get()));
            // With a new style sheet manager the styles are written again and the result is AB as
            // at first. It also shows that setting the writer to null brings back none of the
            // earlier text.
            EXPECT_EQ(renderer.Rendered(content.Get()), first);
        }
    }
}

} // namespace
} // namespace folvane::test
