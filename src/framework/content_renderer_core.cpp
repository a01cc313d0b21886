/*
 * Makes the script and style blocks of report content and gives access to the registries of the
 * style sheet manager. The role and the browser decide which texts are used. Renderers on one page
 * share state through the manager: AddOnScript reads its first-on-page flag and AddOnStyle clears
 * it, so the script has to be asked for before the style.
 */
#include "framework/content_renderer_core.h"

#include "framework/content_blocks.h"
#include "framework/debug_info.h"
#include "styles/style_sheet_manager.h"
#include "text/formatter.h"

namespace folvane {

// A host's manager may replace itself from inside its answer.
ComPtr<IOTVFontColorManager> ContentRendererCore::FontColorRegistry() const
{
    // The local reference keeps the manager alive until its call returns, even if the member is
    // replaced meanwhile.
    const ComPtr<IStyleSheetManager> manager = m_content.styleSheetManager;
    if (!manager)
        return nullptr;
    return Get(manager, &IStyleSheetManager::getFontColorManager);
}

ComPtr<IOTVAdornmentManager> ContentRendererCore::AdornmentRegistry() const noexcept
{
    const ComPtr<IStyleSheetManager> manager = m_content.styleSheetManager;
    return GetOr(manager, &IStyleSheetManager::getAdornmentManager);
}

const std::wstring& ContentRendererCore::BuildGraphDrilldownFunctionName()
{
    // A colon cannot stand in a script identifier, so the control "a:b" gives
    // doGraphDrilldown_a_b. The fixed start keeps a finished name from being empty, so empty means
    // not made yet.
    if (m_graphDrilldownFunctionName.empty())
        m_graphDrilldownFunctionName = L"doGraphDrilldown_" + ReplaceAll(m_content.postBackControlID, L":", L"_");
    return m_graphDrilldownFunctionName;
}

Bstr ContentRendererCore::AddOnScript()
{
    return NamedStep(L"AddOnScript failed", ProductLCID(), [&] {
        // Renderers that share a style sheet manager share a web page, where one script serves them all.
        const ComPtr<IStyleSheetManager> manager = m_content.styleSheetManager;
        // Without a manager nothing is shared, and the renderer counts as the first.
        const bool isFirstOnPage = !manager || GetOr(manager, &IStyleSheetManager::get_FirstStyleSheet);
        if (OutputSchema() != TavirelHtmlOutputSchema_Html40 || !isFirstOnPage || Properties().commandPrefix.empty())
            return Bstr();

        // The prefix ends with the quote that opens a script string and the suffix starts with the one that closes
        // it. The script puts an expression in that string's place, so both quotes go.
        const std::wstring scriptTemplate = GetDrilldownScriptTemplate();
        const std::wstring_view prefix = Properties().commandPrefix;
        const std::wstring_view suffix = Properties().commandSuffix;
        // The values fill {0} to {4} in this order. A prefix go(' and a suffix ') become go( and
        // ), which leaves go( 'name=' + name ... ). An empty suffix is taken from position 0,
        // since substr(1) would throw on it.
        return Bstr(FormatPlaceholders(
            scriptTemplate, {BuildGraphDrilldownFunctionName(), prefix.substr(0, prefix.size() - 1),
                             NumberText(kTwipsPerInch / kDefaultResolution), suffix.substr(suffix.empty() ? 0 : 1),
                             FormatDecimal(m_content.zoomFactor, 2)}));
    });
}

namespace {

/// Put together in the BSTR itself: the rules of a page of many styles run to megabytes, and every further copy
/// touches as much fresh memory again.
Bstr StyleBlock(std::wstring_view baseRules, std::wstring_view classRules)
{
    constexpr std::wstring_view kStart = L"<style>";
    constexpr std::wstring_view kEnd = L"</style>";
    const std::wstring_view pieces[] = {kStart, baseRules, classRules, kEnd};
    size_t length = 0;
    for (const std::wstring_view piece : pieces)
        length += piece.size();
    // A BSTR keeps its length in bytes in 32 bits, so the limit is on bytes and not on characters.
    if (length > UINT_MAX / sizeof(wchar_t))
        ThrowHResult(E_OUTOFMEMORY);
    // With a null source the characters start out undefined, but the terminator is in place. The
    // loop below has to fill exactly `length` of them.
    Bstr block = Bstr::Adopt(SysAllocStringLen(nullptr, static_cast<UINT>(length)));
    if (!block.Get())
        ThrowHResult(E_OUTOFMEMORY);
    wchar_t* next = block.Get();
    for (const std::wstring_view piece : pieces)
        next = std::ranges::copy(piece, next).out;
    return block;
}

} // namespace

Bstr ContentRendererCore::AddOnStyle(IUnknown& content)
{
    if (OutputSchema() != TavirelHtmlOutputSchema_Html40)
        return {};
    // Kept in the member, so later calls and the registries use the same manager.
    if (!m_content.styleSheetManager)
        m_content.styleSheetManager = MakeObject<CStyleSheetManager>();
    const ComPtr<IStyleSheetManager> manager = m_content.styleSheetManager;
    const bool isOwnManager = IsOwnObject(*manager);

    // The manager has to take in the styles of this content before its rules are rendered.
    CheckCallInto(isOwnManager, manager->BuildStyleSheet(&content));
    const Bstr classRules = RenderClassRules(*manager, isOwnManager);
    const bool isFirstOnPage = GetOr(manager, &IStyleSheetManager::get_FirstStyleSheet);
    // The base rules are already on the page. Without class rules the answer is an empty text
    // rather than an empty style element.
    if (!isFirstOnPage)
        return classRules.empty() ? Bstr(L"") : StyleBlock({}, classRules);

    const std::wstring_view baseRules = Browser() == BrowserUnidentified ? GetStyleText() : GetScopedStyleText();
    Bstr block = StyleBlock(baseRules, classRules);
    // Cleared only once the block exists, so after a failure the next renderer still writes the
    // base rules.
    manager->put_FirstStyleSheet(VARIANT_FALSE);
    return block;
}

void ContentRendererCore::RenderDebugInfo(IUnknown& content, Markup& out)
{
    // Content that is not a page, such as report parts, gets no debug block here.
    if (const auto page = Query<IReportPageContent>(content))
        RenderPageDebugInfo(*page, out);
}

Bstr ContentRendererCore::RenderClassRules(IStyleSheetManager& manager, bool isOwnManager)
{
    Markup rules(TavirelHtmlOutputSchema_Html40, L"");
    // Zoom and resolution are set before the manager gets the writer, so that they are in force
    // for every rule.
    CheckHResult(rules.Port().put_ZoomFactor(m_content.zoomFactor));
    CheckHResult(rules.Port().put_HorizontalResolution(Properties().screenResolution));
    CheckCallInto(isOwnManager, manager.RenderStyleSheet(&rules.Writer()));
    return rules.ToString();
}

std::wstring ContentRendererCore::GetDrilldownScriptTemplate()
{
    if (m_role == ContentRole::SmartTag)
        return {};
    if (m_role == ContentRole::Page)
        return PageScriptTemplate(Browser());
    // Parts and mobile renderers both arrive here; the device alone decides between them.
    return Get(Device(), &ITavirelReportDeviceInfo::get_IsPDAClient) ? PdaPartScriptTemplate()
                                                                     : PartScriptTemplate(Browser());
}

std::wstring_view ContentRendererCore::GetScopedStyleText() const noexcept
{
    if (m_role == ContentRole::SmartTag)
        return {};
    return m_role == ContentRole::Page ? PageStyleText() : PartStyleText();
}

} // namespace folvane
