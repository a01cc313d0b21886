#pragma once

#include "engine/property_bag.h"
#include "host/site.h"

namespace folvane::sample {

/// A dialog of the viewer control `name`, with the sample's script and styles.
inline ComPtr<IDialogRendererBase> CreateViewerDialog(REFCLSID clsid, std::wstring_view name)
{
    auto dialog = Create<IDialogRendererBase>(clsid);
    Put(dialog, &IDialogRendererBase::put_name, name);
    Put(dialog, &IDialogRendererBase::put_StyleSheetFilePath, L"dialog.css");
    Put(dialog, &IDialogRendererBase::put_JsFilePath, L"dialog.js");
    return dialog;
}

inline void OfferFormats(const ComPtr<IDialogRendererBase>& exportDialog, std::vector<NamedValue> formats)
{
    const auto bag = MakePropertyBag(std::move(formats));
    CheckHResult(Require<IExportDialogRenderer>(exportDialog)->put_AvailableFormats(bag.Get()));
}

/// A dialog is a whole document that names no encoding. A server says it in a header; a file needs a byte order mark.
inline void AddDialog(Site& site, const std::wstring& file, const std::wstring& title,
                      const ComPtr<IDialogRendererBase>& dialog)
{
    site.AddFile(file, title, L'\uFEFF' + Render(dialog, nullptr));
}

} // namespace folvane::sample
