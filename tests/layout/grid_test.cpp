/*
 * Places cross tabs and OLAP grids in a section and checks the position, stacking level and
 * clipping of the elements they write, and for the HTML 3.2 schema the table cells. GridMarkup
 * supplies the common section, whose corner at (100, 20) pixels is added to every position
 * expected from it. A hand-made COM object stands in for a row band, to show which interfaces the
 * renderer needs from one. Two tests check that the font of one text does not carry over to the
 * next.
 */
#include "support/object_bench.h"
#include "support/page_bench.h"

namespace folvane::test {
namespace {

/// Without the section's own element.
std::string GridMarkup(const ObjectPtr& grid)
{
    // The section is 200 by 200 pixels, so whatever starts 10 pixels in can show at most 190
    // across.
    const std::string body =
        BodyOf({.sections = {{.left = 1500, .top = 300, .width = 3000, .height = 3000, .objects = {grid}}}});
    // The section's element takes up the first line. If there were no line break, npos + 1 would
    // wrap to 0 and the whole body would come back.
    return body.substr(body.find('\n') + 1);
}

TEST(CrossTab, IsFollowedByItsBandsObjectsAndLinesWhichEndWithTheSection)
{
    // The grid lands at 100 + 10 = 110 and its 400 pixels are clipped to 190. The object, 100
    // further in, has 90 left. The band without a colour writes no element. Lines come out after
    // objects although the specification names them first.
    const auto crossTab = CrossTab({.at = {150, 150, 6000, 600}},
                                   {.cells = {RowBand(0, {.at = {15, 30, 300, 150}, .color = 0x0000FF}), RowBand(1)},
                                    .lines = {Line({0, 300, 6000, 300})},
                                    .objects = {Blank({.at = {1500, 0, 1500, 300}})}});
    EXPECT_EQ(GridMarkup(crossTab),
              R"(<div class="ad1-0" nowrap="true" style="z-index:15;top:30px;left:110px;width:400px;height:40px;)"
              R"(clip:rect(0px,190px,40px,0px);"></div>)"
              R"(<div style="z-index:17;clip:rect(0px,20px,10px,0px);top:32px;left:111px;width:20px;height:10px;)"
              R"(background-color:#ff0000;layer-background-color:#ff0000;"></div>)"
              R"(<div class="ad1-0" nowrap="true" style="z-index:25;top:30px;left:210px;width:100px;height:20px;)"
              "clip:rect(0px,90px,20px,0px);\"></div>\r\n"
              R"(<div style="z-index:30;top:50px;left:110px;border-color:#000000;border-style:solid;border-width:0px;)"
              "border-top-width:1px;width:190px;\"></div>\r\n\r\n");
}

/// The getters that an engine's background has after IUnknown, in their order.
struct BandSlots : IUnknown {
    // The order of declaration is the order of the slots behind the three of IUnknown. Moving a
    // getter would make a caller that goes by slot reach the wrong one.
    virtual HRESULT STDMETHODCALLTYPE get_Left(long* left) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Top(long* top) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Width(long* width) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Height(long* height) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_BackgroundColor(OLE_COLOR* color) = 0;
};

/// A red band of row 0, made as an engine of its own would make it: its getters are all that stands behind the
/// IReportObject that it answers, and it answers nothing else but IGridCellState.
class EngineRowBand final : public BandSlots, public IGridCellState {
public:
    static ComPtr<IUnknown> Make(bool answersReportObject)
    {
        // The object starts with a count of 0, so the ComPtr has to add the first reference. The
        // cast chooses between two bases that both lead to IUnknown.
        return ComPtr<IUnknown>(static_cast<BandSlots*>(new EngineRowBand(answersReportObject)));
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        *out = nullptr;
        // IUnknown is answered with the same pointer each time, as COM identity requires.
        // IReportObject gets that pointer too, though the class does not derive from it, so a
        // caller can rely on nothing past the five getters.
        if (iid == IID_IUnknown || (iid == IID_IReportObject && m_answersReportObject))
            *out = static_cast<BandSlots*>(this);
        else if (iid == IID_IGridCellState)
            *out = static_cast<IGridCellState*>(this);
        if (!*out)
            return E_NOINTERFACE;
        // The reference belongs to the caller, who must release it.
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
    STDMETHODIMP_(ULONG) Release() override
    {
        // Kept in a local because the member is gone after delete this.
        const ULONG remaining = --m_references;
        if (remaining == 0)
            delete this;
        return remaining;
    }

    // Each getter stores its value and returns S_OK through the comma operator. In pixels the band
    // is at (1, 2) and 20 by 10 in size, which gives the left of 101 and top of 22 expected below.
    STDMETHODIMP get_Left(long* left) override { return *left = 15, S_OK; }
    STDMETHODIMP get_Top(long* top) override { return *top = 30, S_OK; }
    STDMETHODIMP get_Width(long* width) override { return *width = 300, S_OK; }
    STDMETHODIMP get_Height(long* height) override { return *height = 150, S_OK; }
    STDMETHODIMP get_BackgroundColor(OLE_COLOR* color) override { return *color = 0x0000FF, S_OK; }
    STDMETHODIMP get_RowIndex(long* row) override { return *row = 0, S_OK; }
    // Not in the top layer, so the band is written at level 17, the one the test below looks for.
    STDMETHODIMP get_IsTopLayer(VARIANT_BOOL* topLayer) override { return *topLayer = VARIANT_FALSE, S_OK; }

private:
    explicit EngineRowBand(bool answersReportObject) : m_answersReportObject(answersReportObject) {}

    bool m_answersReportObject;
    ULONG m_references = 0;
};

TEST(CrossTab, ReadsBandsThatAnswerAsReportObjectsAndPassesOverOthers)
{
    // A band that refuses IReportObject leaves no element, and in HTML 3.2 an uncoloured cell. One
    // that answers it colours that cell, as the schema has no layers to place it in.
    const struct {
        bool answersReportObject;
        std::vector<std::string> bands, rows32;
    } cases[] = {
        {true,
         {"clip:rect(0px,20px,10px,0px);top:22px;left:101px;width:20px;height:10px;"
          "background-color:#ff0000;layer-background-color:#ff0000;"},
         {R"(<td bgcolor="#ff0000"></td>)"}},
        {false, {}, {"<td></td>"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.answersReportObject);
        const auto crossTab = CrossTab({}, {.cells = {EngineRowBand::Make(each.answersReportObject)}});
        EXPECT_EQ(Between(GridMarkup(crossTab), "<div style=\"z-index:17;", "\"></div>"), each.bands);
        EXPECT_EQ(Between(RenderObject(crossTab, {.schema = TavirelHtmlOutputSchema_Html32}),
                          R"(<tr height="100%" valign="top">)", "</tr>"),
                  each.rows32);
    }
}

TEST(CrossTab, RaisesTheBandsOfTheTopLayer)
{
    const auto crossTab =
        CrossTab({}, {.cells = {ColumnBand(0, {.color = 0, .topLayer = Flag::Raw(1)}), ColumnBand(1, {.color = 0}),
                                RowBand(0, {.color = 0, .topLayer = true}), CellBlock({0, 0}, {1, 1}, {.color = 0})}});
    // The grid itself is at 15, plain bands and blocks at 17, raised ones at 18. A raw flag of 1
    // raises a band just as true does.
    EXPECT_THAT(Between(GridMarkup(crossTab), "z-index:", ";"), ElementsAre("15", "18", "17", "18", "17"));
}

TEST(CrossTab, LendsNoFontToTheEmptyLinesOfTheNextOne)
{
    // The bold text must be rendered first, since only then is there a font that could reach the
    // empty line after it.
    const auto bold = CrossTab({}, {.objects = {Text({.text = L"a", .font = {.bold = true}})}});
    const auto empty = CrossTab({}, {.objects = {Text({}, {.paragraphs = {{.lines = {TextLineSpec()}}}})}});
    EXPECT_THAT(BodyOf({.sections = {{.objects = {bold, empty}}}}), HasSubstr("<span>&nbsp;</span>"));
}

TEST(CrossTab32, LendsNoFontToTheEmptyLinesOfTheNextCell)
{
    // The same check within a single cross tab: the texts sit in neighbouring cells of row 0, and
    // the second must get a plain span.
    const auto bold = Text({.text = L"a", .font = {.bold = true}, .cell = {0, 0}});
    const auto empty = Text({.cell = {0, 1}}, {.paragraphs = {{.lines = {TextLineSpec()}}}});
    const std::string markup =
        RenderObject(CrossTab({}, {.objects = {bold, empty}}), {.schema = TavirelHtmlOutputSchema_Html32});
    EXPECT_THAT(markup, HasSubstr("<td><span>&nbsp;</span></td>"));
}

TEST(OlapGrid, PlacesItsHeaderLabelsAndCrossTabFromItsOwnCorner)
{
    const auto crossTab = CrossTab({.at = {300, 0, 600, 600}}, {.objects = {Blank({.at = {15, 15, 15, 15}})}});
    const auto grid = OlapGrid({.at = {150, 150, 900, 600}}, {.header = {.at = {0, 15, 300, 300}},
                                                              .headerObjects = {Blank({.at = {30, 30, 15, 15}})},
                                                              .crossTab = crossTab});
    // The label at 30 twips has its top at 30 + 2 = 32, counted from the grid's corner; from the
    // header's, at 31, it would be 33. The cross tab's own object is counted from the cross tab:
    // 130 + 1 = 131.
    EXPECT_THAT(Between(GridMarkup(grid), "z-index:", ";width"),
                ElementsAre("25;top:30px;left:110px", "25;top:31px;left:110px", "25;top:32px;left:112px",
                            "15;top:30px;left:130px", "25;top:31px;left:131px"));

    // With both getters giving null, only the grid's own element remains, and the header's labels
    // go too.
    const ReturnNull noHeader("get_Header"), noCrossTab("get_CrossTab");
    EXPECT_THAT(Between(GridMarkup(grid), "z-index:", ";"), ElementsAre("25"));
}

} // namespace
} // namespace folvane::test
