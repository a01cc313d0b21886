#pragma once

#include "framework/renderer_core.h"

#include <span>

namespace folvane {

class UrlParts;

/// The values of `IDialogRendererBase`.
struct DialogProperties {
    Bstr name;
    Bstr uri;
    Bstr styleSheetFilePath;
    Bstr jsFilePath;
    bool isOwnForm = true;
};

/// A text of the string table with the room that a dialog gives it, which cuts longer translations.
struct DialogText {
    UINT id;
    size_t capacity;
};

/// One pair of what a dialog sends back to the viewer.
struct ChoiceParameter {
    std::wstring_view name;
    std::wstring_view value;
    /// The value is a script expression, which the browser evaluates when the user presses OK.
    bool isScript = false;
};

/// What the page-range rows hold.
constexpr ChoiceParameter kRangeParameter{L"range", L"document.forms['dlgform'].isRange[1].checked", true};
constexpr ChoiceParameter kFromParameter{L"from", L"document.forms['dlgform'].from.value", true};
constexpr ChoiceParameter kToParameter{L"to", L"document.forms['dlgform'].to.value", true};

struct FormatOption {
    std::wstring_view key;
    DialogText text;
};

/// The frame of a dialog page: head, submit script, rows and buttons. A dialog supplies its title, its choice and
/// the rows that are its own. Of the common properties only the product locale has an effect.
class DialogCore : public RendererCore {
protected:
    DialogProperties& Dialog() noexcept { return m_dialog; }

    HRESULT RenderPage(IUnknown* content, BSTR* markup) noexcept;

    virtual DialogText GetDialogTitle() const = 0;
    /// In the order of the post-back argument. The last must be a script parameter.
    virtual std::span<const ChoiceParameter> GetChoice() const = 0;

    // The blocks of rows, from the top down.
    virtual void RenderDialogBody(WideStringBuilder& /*out*/) const {}
    virtual void RenderPageRangeRows(WideStringBuilder& out) const;
    virtual void RenderDialogMessages(WideStringBuilder& /*out*/) const {}

    std::wstring Load(DialogText text) const;

    /// Ends every block of rows.
    static void RenderDialogRuler(WideStringBuilder& out);

    /// A block with a list of formats, of which the first is selected.
    void RenderFormatList(std::span<const FormatOption> formats, std::wstring_view listAttributes,
                          WideStringBuilder& out) const;

private:
    void RenderPageStart(WideStringBuilder& out) const;
    void RenderDialogButtons(WideStringBuilder& out) const;

    std::wstring GetSubmitStatement() const;
    std::wstring GetPostBackArgument() const;
    void FillSubmitParameters(UrlParts& url) const;

    DialogProperties m_dialog;
};

} // namespace folvane
