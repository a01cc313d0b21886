#include "parts/part_sets.h"

namespace folvane::test {
namespace {

std::string Placed(const std::string& id)
{
    return "<div id=\"" + id +
           "\" class=\"ad1-0\" style=\"z-index:25;top:0px;left:0px;width:100px;height:16px;"
           "clip:rect(0px,0px,0px,0px);\"></div>\r\n";
}

TEST(SmartTag, WritesTheVisiblePartsBackToBackWhateverTheFlagsAndTheZoomSay)
{
    const auto renderer = MakePartsRenderer(CLSID_ReportSmartTagRenderer,
                                            {.border = true, .title = true, .previous = true, .next = true});
    renderer->put_ZoomFactor(2);
    EXPECT_EQ(RenderedContent(renderer, PartSet({{Part(L"a", false), HiddenPart()}, {Part(L"b"), Part(L"c")}}, L"T")),
              Placed("a") + Placed("b") + Placed("c"));
}

TEST(SmartTag, ReturnsAnObjectsFailureAsItIs)
{
    const FailCall failure("get_ToolTipText", E_ACCESSDENIED);
    EXPECT_EQ(RenderFailure(MakePartsRenderer(CLSID_ReportSmartTagRenderer), PartSet({{Part(L"a")}})).code,
              E_ACCESSDENIED);
}

} // namespace
} // namespace folvane::test
