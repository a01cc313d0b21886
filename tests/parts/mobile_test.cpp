#include "markup/device_info.h"
#include "markup/html_text_writer_object.h"
#include "parts/part_sets.h"
#include "support/rich_errors.h"

namespace folvane::test {
namespace {

ComPtr<IReportPartsRenderer> WmlRenderer(PartsOptions options = {})
{
    options.schema = TavirelHtmlOutputSchema_Wml;
    options.mimeType = L"text/vnd.wap.wml";
    return MakePartsRenderer(CLSID_ReportMobileRenderer, options);
}

ComPtr<IReportPartsRenderer> CompactRenderer(PartsOptions options = {})
{
    options.schema = TavirelHtmlOutputSchema_cHtml;
    return MakePartsRenderer(CLSID_ReportMobileRenderer, options);
}

/// A host's own device, with a careless "true" or a failure as its answer.
class OddDevice : public CTavirelReportDeviceInfo {
public:
    explicit OddDevice(HRESULT result) : m_result(result) {}

    HRESULT get_IsWMLClient(VARIANT_BOOL* out) noexcept override
    {
        *out = 1;
        return m_result;
    }

private:
    HRESULT m_result;
};

TEST(Mobile, FollowsTheDeviceAndNotTheSchema)
{
    const struct {
        ComPtr<ITavirelReportDeviceInfo> device;
        VARIANT_BOOL canRenderStyleLink;
        const char* title;
    } cases[] = {
        {nullptr, VARIANT_FALSE, "<b>T</b>"},
        {MakeDevice(BrowserUnidentified, L"text/chtml"), VARIANT_FALSE, "<b>T</b>"},
        {MakeDevice(BrowserUnidentified, L"text/vnd.wap.wml"), VARIANT_TRUE, "<big>T</big><br/>"},
        {MakeObject<OddDevice>(S_OK), VARIANT_TRUE, "<big>T</big><br/>"},
    };
    for (const auto& [device, canRenderStyleLink, title] : cases) {
        const auto renderer = Create<IReportMobileRenderer>(CLSID_ReportMobileRenderer);
        renderer->put_Device(device.Get());
        renderer->put_IsDisplayTitle(VARIANT_TRUE);
        EXPECT_EQ(Get(renderer, &IReportMobileRenderer::get_CanRenderStyleLink), canRenderStyleLink);
        EXPECT_EQ(RenderedContent(renderer, PartSet({}, L"T")), title);
    }
}

TEST(Mobile, ReturnsTheFailureOfItsDevice)
{
    const auto renderer = Create<IReportMobileRenderer>(CLSID_ReportMobileRenderer);
    renderer->put_Device(MakeObject<OddDevice>(E_ACCESSDENIED).Get());
    VARIANT_BOOL answer = VARIANT_FALSE;
    EXPECT_EQ(renderer->get_CanRenderStyleLink(&answer), E_ACCESSDENIED);
    EXPECT_EQ(answer, VARIANT_TRUE);
    EXPECT_EQ(renderer->get_CanRenderStyleLink(nullptr), E_POINTER);
    EXPECT_EQ(RenderFailure(renderer, PartSet({})).code, E_ACCESSDENIED);
}

TEST(Wml, StartsWithSoftKeysAndTheTitle)
{
    EXPECT_EQ(
        Rendered(WmlRenderer({.commandPrefix = L"v?id=1&",
                              .commandSuffix = L"&unused",
                              .title = true,
                              .previous = true,
                              .next = true}),
                 PartSet({}, L"</big> & \"$(x)\" é")),
        "\r\n"
        R"(<do type="accept" label="Previous" name="PREV_PAGE"><go method="get" href="v?id=1&amp;pnav=prev" /></do>)"
        "\r\n"
        R"(<do type="accept" label="Next" name="NEXT_PAGE"><go method="get" href="v?id=1&amp;pnav=next" /></do>)"
        "<big>&lt;/big&gt; &amp; \"$$(x)\" é</big><br/>");

    const auto german = WmlRenderer({.title = true, .next = true});
    german->put_ProductLCID(kGerman);
    EXPECT_EQ(Rendered(german, PartSet({})),
              "\r\n"
              R"(<do type="accept" label="Weiter" name="NEXT_PAGE"><go method="get" href="pnav=next" /></do>)");
}

TEST(Wml, MakesATableOnlyWhenTheFirstRowHasSeveralParts)
{
    // In WML, a part without content is only its line end.
    const ObjectPtr part = Part(L"a");
    EXPECT_EQ(Rendered(WmlRenderer(), PartSet({{part}, {part, HiddenPart(), part}}, L"Not asked for")), "\r\n\r\n\r\n");
    EXPECT_EQ(
        Rendered(WmlRenderer(), PartSet({{HiddenPart(), part}, {}, {part, Part(L"b", true, Flag::Raw(1)), part}})),
        "<table columns=\"2\"><tr><td></td><td>\r\n</td></tr><tr></tr>"
        "<tr><td>\r\n</td><td></td><td>\r\n</td></tr></table>");
}

TEST(Wml, ReturnsTheEnginesFailureAsItIs)
{
    for (const char* member : {"get_Title", "get_Item", "get_ReportObjects", "get_Visible", "get_ToolTipText"}) {
        const FailCall failure(member, E_ACCESSDENIED);
        EXPECT_EQ(RenderFailure(WmlRenderer({.title = true}), PartSet({{Part(L"a")}})).code, E_ACCESSDENIED) << member;
    }
}

TEST(CompactHtml, WritesLinksTheTitleAndOneRunOfParts)
{
    EXPECT_EQ(
        Rendered(
            CompactRenderer(
                {.commandPrefix = L"v?id=1&", .commandSuffix = L"#top", .title = true, .previous = true, .next = true}),
            PartSet({{Part(L"a"), HiddenPart()}, {Part(L"b")}}, L"\"R&D\" </b> $")),
        "<a href=\"v?id=1&amp;pnav=prev#top\"> [Previous] </a>\r\n"
        "<a href=\"v?id=1&amp;pnav=next#top\"> [Next] </a>\r\n"
        "<br><b>\"R&D\" &lt;/b> $</b><p id=\"a\"></p>\r\n    <p id=\"b\"></p>\r\n  ");
    EXPECT_EQ(Rendered(CompactRenderer({.title = true, .next = true}), PartSet({})),
              "<a href=\"pnav=next\"> [Next] </a>\r\n<br>");
    EXPECT_EQ(Rendered(CompactRenderer(), PartSet({}, L"Not asked for")), "");
}

TEST(CompactHtml, WrapsAnObjectsFailure)
{
    const RichErrors richErrors;
    const FailCall failure("get_ToolTipText", E_ACCESSDENIED);
    EXPECT_EQ(CompactRenderer()->Render(PartSet({{Part(L"a")}}).Get(), Bstr().Put()), E_FAIL);
    const auto chain = RichErrors::Chain();
    ASSERT_GE(chain.size(), 2u);
    EXPECT_EQ(chain.front().failure, (Failure{E_FAIL, "Render failed"}));
    EXPECT_EQ(chain.back().failure.code, E_ACCESSDENIED);
}

/// A host's writer that fails when it is given a link.
class LinkRefusingWriter : public CTavirelHTMLTextWriter {
public:
    explicit LinkRefusingWriter(HRESULT failure) : m_failure(failure) {}

    HRESULT Write(LPWSTR text) noexcept override
    {
        return std::wstring_view(text).starts_with(L"<a ") ? m_failure : CTavirelHTMLTextWriter::Write(text);
    }

private:
    HRESULT m_failure;
};

TEST(CompactHtml, FailsWhenALinkCannotBeWritten)
{
    const RichErrors richErrors;
    for (const bool isNext : {false, true}) {
        const auto renderer = CompactRenderer({.previous = !isNext, .next = isNext});
        renderer->put_HTMLTextWriter(MakeObject<LinkRefusingWriter>(E_ACCESSDENIED).Get());
        EXPECT_EQ(renderer->Render(PartSet({}).Get(), Bstr().Put()), E_FAIL);
        EXPECT_EQ(RichErrors::Chain().at(1).failure.description,
                  isNext ? "Render next button failed" : "Render previous button failed");

        // This is how the library's writer answers when memory runs out.
        renderer->put_HTMLTextWriter(MakeObject<LinkRefusingWriter>(E_UNEXPECTED).Get());
        EXPECT_EQ(RenderFailure(renderer, PartSet({})).code, E_UNEXPECTED);
    }
}

} // namespace
} // namespace folvane::test
