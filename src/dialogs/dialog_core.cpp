/*
 * Builds a dialog page as one string, from the page start through the rows of the concrete dialog
 * to the buttons. The pairs from `GetChoice` become either a post-back to the opener window or a
 * new address for the dialog's own window, as `isOwnForm` decides. The submit statement is part of
 * the page start, so the choice must be known before any row is written.
 */
#include "dialogs/dialog_core.h"

#include "dialogs/dialog_templates.h"
#include "dialogs/url_parts.h"
#include "localization/texts.h"
#include "text/encoders.h"
#include "text/formatter.h"

namespace folvane {

using namespace DialogTemplates;

HRESULT DialogCore::RenderPage(IUnknown* content, BSTR* markup) noexcept
{
    // A dialog has no report content to show, so any content is refused.
    if (content || !markup)
        return E_INVALIDARG;
    return ComBoundary(ProductLCID(), [&] {
        WideStringBuilder out;
        RenderPageStart(out);
        RenderDialogBody(out);
        RenderPageRangeRows(out);
        RenderDialogMessages(out);
        RenderDialogButtons(out);
        // `*markup` is assigned after this, once the page is whole; a step that fails earlier
        // leaves it untouched.
        out.Append(kPageEnd);
        *markup = Bstr(out).Detach();
    });
}

std::wstring DialogCore::Load(DialogText text) const
{
    return LoadText(ProductLCID(), text.id, text.capacity);
}

void DialogCore::RenderPageStart(WideStringBuilder& out) const
{
    // Paths land in single-quoted attributes and alert texts in single-quoted script strings,
    // hence the two encodings.
    out.Append(FillInserts(
        kPageStart, Load(GetDialogTitle()), Join(Encoded{HtmlEncodeSingleQuoted, m_dialog.styleSheetFilePath}),
        Join(Encoded{HtmlEncodeSingleQuoted, m_dialog.jsFilePath}),
        Join(Encoded{EncodeScriptString, Load({IDS_INVALID_PAGE_RANGE, 128})}),
        Join(Encoded{EncodeScriptString, Load({IDS_SELECT_EXPORT_FORMAT, 128})}), GetSubmitStatement()));
}

std::wstring DialogCore::GetSubmitStatement() const
{
    if (m_dialog.isOwnForm)
        return FillInserts(kPostBack, Join(Encoded{EncodeScriptString, m_dialog.name}), GetPostBackArgument());
    UrlParts url(m_dialog.uri);
    FillSubmitParameters(url);
    return FillInserts(kNavigation, url.ToScriptExpression());
}

std::wstring DialogCore::GetPostBackArgument() const
{
    // A plain pair a=1 followed by the script pair `to` gives a=1&to=' +
    // document.forms['dlgform'].to.value. The quote that opens the string is in `kPostBack`, and
    // the script pair closes it.
    WideStringBuilder argument;
    std::wstring_view separator;
    for (const auto& [name, value, isScript] : GetChoice()) {
        argument.Append(separator, name, isScript ? L"=' + " : L"=", value);
        // After a script value the string must be opened again; after a plain one it is still
        // open.
        separator = isScript ? L" + '&" : L"&";
    }
    return argument.ToWString();
}

void DialogCore::FillSubmitParameters(UrlParts& url) const
{
    url.SetParameter(L"TavirelEventTarget", m_dialog.name);
    for (const auto& [name, value, isScript] : GetChoice()) {
        // The name goes in as a quoted script string, since it becomes part of an expression.
        if (isScript)
            url.SetScriptParameter(Join(L'\'', name, L'\''), value);
        else
            url.SetParameter(name, value);
    }
}

void DialogCore::RenderDialogRuler(WideStringBuilder& out)
{
    out.Append(kRuler);
}

void DialogCore::RenderFormatList(std::span<const FormatOption> formats, std::wstring_view listAttributes,
                                  WideStringBuilder& out) const
{
    out.Append(FillInserts(kFormatListStart, Load({IDS_FILE_FORMAT, 64}), listAttributes));
    std::wstring_view selected = L" selected";
    // `std::exchange` yields the selected mark for the first option and leaves it empty for the
    // others.
    for (const auto& [key, text] : formats)
        out.Append(L"<option", std::exchange(selected, {}), L" value='", key, L"'>", Load(text), L"</option>");
    out.Append(kFormatListEnd);
    RenderDialogRuler(out);
}

void DialogCore::RenderPageRangeRows(WideStringBuilder& out) const
{
    out.Append(FillInserts(kPageRangeRows, Load({IDS_PAGE_RANGE, 64}), Load({IDS_ALL, 32}), Load({IDS_PAGES, 32}),
                           Load({IDS_FROM, 32}), Load({IDS_TO, 32})));
    RenderDialogRuler(out);
}

void DialogCore::RenderDialogButtons(WideStringBuilder& out) const
{
    // Translations are markup and stay as they are, but an apostrophe in one would end the attribute.
    const auto caption = [&](UINT id) { return ReplaceAll(Load({id, 32}), L"'", L"&#39;"); };
    out.Append(FillInserts(kButtons, caption(IDS_OK), caption(IDS_CANCEL)));
}

} // namespace folvane
