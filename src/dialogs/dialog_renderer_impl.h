/*
 * Joins a dialog's COM interface to `DialogCore`. The properties write straight into the
 * `DialogProperties` that the core reads while it builds the page, so a host sets them before it
 * asks for the markup.
 */
#pragma once

#include "dialogs/dialog_core.h"
#include "framework/render_base_impl.h"

namespace folvane {

/// Implements the `IDialogRendererBase` members of `Interface`, which is the dialog's default interface.
template <class Interface>
class IDialogRendererBaseImpl : public IReportRenderBaseImpl<Interface, DialogCore>,
                                public SupportsErrorInfo<Interface> {
public:
    FOLVANE_PROPERTY(name, BSTR, this->Dialog().name)
    FOLVANE_PROPERTY(URI, BSTR, this->Dialog().uri)
    FOLVANE_EXACT_FLAG_PROPERTY(IsOwnForm, this->Dialog().isOwnForm)
    FOLVANE_PROPERTY(StyleSheetFilePath, BSTR, this->Dialog().styleSheetFilePath)
    FOLVANE_PROPERTY(JsFilePath, BSTR, this->Dialog().jsFilePath)

protected:
    // `this->` is needed because `RenderPage` comes from a base that depends on the template
    // parameter.
    HRESULT RenderMarkup(IUnknown* content, BSTR* markup) noexcept override
    {
        return this->RenderPage(content, markup);
    }
};

} // namespace folvane
