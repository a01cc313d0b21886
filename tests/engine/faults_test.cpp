#include "com/bstr.h"
#include "engine/sample_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace folvane::sample {
namespace {

HRESULT ReadTop(const ObjectPtr& object)
{
    long top = 0;
    return object->get_Top(&top);
}

ComPtr<IReportPageContent> PageOfEveryKind()
{
    const ObjectPtr crossTab = CrossTab({}, {.cells = {RowBand(0), ColumnBand(0), CellBlock({0, 0}, {1, 1})},
                                             .lines = {Line({.right = 1500})},
                                             .objects = {Field({.text = L"a", .cell = {0, 0}})}});
    const TextLineSpec line = LineOfRuns({{.isTab = true}, {.text = L"b", .font = FontSpec{.bold = true}}});
    const BYTE movie[] = {1, 2, 3};
    return MakePage({
        .drillDownContext = MakeDrillDownContext({.numbers = {0, 3}}),
        .subreportContext = MakeSubreportContext(),
        .debug = DebugSpec{.view = ViewSpec{}},
        .sections = {{.groupPath = {0}, .objects = {Blank(), nullptr, Picture(), Graph()}},
                     {.objects = {Number({.lines = {L"1", L"2"}}, {.outerLeft = {L"$"}}),
                                  Text({.text = L"c", .bookmark = {.objectName = L"d"}}),
                                  TextWithFields({},
                                                 {.paragraphs = {{.format = ParagraphFormatSpec{}, .lines = {line}}}}),
                                  Flash({}, {.stream = MemoryStream(movie), .variableNames = {L"e"}}),
                                  InPlaceSubreport({}, {.content = PageOf({Field()})}), OnDemandSubreport(),
                                  OlapGrid({}, {.headerObjects = {Text()}, .crossTab = crossTab})}}},
        .boxes = {Box({.right = 100, .bottom = 100}, {.dropShadow = true})},
    });
}

TEST(SampleEngine, CountsObjectsUntilTheirLastReferenceGoes)
{
    const long before = LiveObjects();
    ComPtr<IReportObjectCollection> boxes;
    PageOfEveryKind()->get_Boxes(boxes.Put());
    MakeGroupTree({.groups = {{.name = L"a", .children = {{.name = L"b"}}}}});
    EXPECT_EQ(LiveObjects(), before + 2) << "the collection and its box";
    boxes = nullptr;
    EXPECT_EQ(LiveObjects(), before);
}

TEST(SampleEngine, FailsTheNamedMemberOnlyWhileTheGuardLivesAndOnItsThread)
{
    const ObjectPtr field = Field({.at = {.top = 7}, .name = L"a"});
    {
        FailCall guard{"get_Top", E_ACCESSDENIED};
        long value = -5;
        EXPECT_EQ(field->get_Top(&value), E_ACCESSDENIED);
        EXPECT_EQ(value, -5);
        EXPECT_EQ(field->get_Left(&value), S_OK);
        std::thread([&] { EXPECT_EQ(ReadTop(field), S_OK); }).join();
        EXPECT_EQ(guard.Hits(), 1u);
    }
    EXPECT_EQ(ReadTop(field), S_OK);
}

TEST(SampleEngine, FailsOneCallByItsOrdinal)
{
    const ObjectPtr field = Field();
    const auto info = Query<IReportObjectDisplayInfo>(field);
    const auto line = Line({});
    const auto group = Query<IReportGroupInfo>(MakeDrillDownContext());
    ComPtr<IOTVRuntimeBorder> border;
    Bstr name;
    long count = 0;
    const long* path = nullptr;
    const char* const members[] = {"get_Border", "QueryInterface", "get_ObjectName", "put_Top", "GetGroupPath"};

    for (size_t ordinal = 1; ordinal <= std::size(members); ++ordinal) {
        CountCalls calls;
        FailCall guard{ordinal};
        const bool failed[] = {FAILED(field->get_Border(border.Put())), !Query<IFieldObject>(field),
                               FAILED(info->get_ObjectName(name.Put())), FAILED(line->put_Top(1)),
                               FAILED(group->GetGroupPath(&count, &path))};
        EXPECT_TRUE(failed[ordinal - 1]);
        EXPECT_EQ(std::ranges::count(failed, true), 1);
        EXPECT_EQ(guard.LastMember(), members[ordinal - 1]);
        EXPECT_EQ(calls.Hits(), std::size(members));
    }
}

TEST(SampleEngine, NarrowsAGuardToAnInterfaceAndAnOccurrence)
{
    const ObjectPtr field = Field();
    FailCall guard{"get_Top", E_FAIL, {.on = IID_IFieldObject, .nth = 2}};
    EXPECT_EQ(ReadTop(field), S_OK);
    EXPECT_EQ(ReadTop(Text()), S_OK);
    EXPECT_EQ(ReadTop(field), E_FAIL);
    EXPECT_EQ(ReadTop(field), S_OK);
}

TEST(SampleEngine, WithholdsObjectsAndInterfaces)
{
    const ObjectPtr field = Field();
    ReturnNull noBorder{"get_Border"};
    RefuseInterface noText{IID_IFieldObjectText};
    ComPtr<IOTVRuntimeBorder> border;
    EXPECT_EQ(field->get_Border(border.Put()), S_OK);
    EXPECT_FALSE(border);
    EXPECT_FALSE(Query<IFieldObjectText>(field));
    EXPECT_TRUE(Query<IFieldObject>(field));
}

} // namespace
} // namespace folvane::sample
