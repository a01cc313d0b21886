#pragma once

#include "com/get.h"
#include "markup/units.h"
#include "styles/border_values.h"

#include <engine.h>

namespace folvane {

struct TwipsRect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;

    Twips Right() const noexcept { return left + width; }
    Twips Bottom() const noexcept { return top + height; }
};

/// The area of a report object, a section or a grid cell. What cannot be read is 0.
template <class Model>
TwipsRect AreaOf(Model& model) noexcept
{
    return {GetOr(model, &Model::get_Left), GetOr(model, &Model::get_Top), GetOr(model, &Model::get_Width),
            GetOr(model, &Model::get_Height)};
}

/// A report object while it is being written, with what every step needs of it read once.
struct ReportObject {
    explicit ReportObject(IReportObject& object);

    /// A text of the display information; empty for an object without any.
    Bstr Text(HRESULT (IReportObjectDisplayInfo::*getter)(BSTR*), Position where = Position::current()) const
    {
        return info ? Get(info, getter, where) : Bstr();
    }

    /// The report part that a drill-down leads to; empty without a bookmark.
    Bstr NextPart() const;

    /// With a class of the host's own style sheet, only overridden properties are written.
    bool HasOwnClass() const noexcept { return !styleSheetName.empty(); }

    IReportObject& model;
    const ComPtr<IReportObjectDisplayInfo> info;
    const ComPtr<IOTVRuntimeBorder> border;
    const BorderValues borderValues;
    const Bstr styleSheetName;
    const VARIANT_BOOL isHighlighted;
};

} // namespace folvane
