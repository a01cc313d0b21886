#pragma once

#include "com/get.h"
#include "text/wide_string_builder.h"

#include <engine.h>

namespace folvane {

/// One of the four places beside a number's digits.
struct NumberSide {
    HRESULT (INumericFieldObject::*getText)(BSTR*);
    HRESULT (INumericFieldObject::*getTemplate)(BSTR*);
};

inline constexpr NumberSide kOuterLeft = {&INumericFieldObject::get_OuterLeftText,
                                          &INumericFieldObject::get_OuterLeftTemplate};
inline constexpr NumberSide kInnerLeft = {&INumericFieldObject::get_InnerLeftText,
                                          &INumericFieldObject::get_InnerLeftTemplate};
inline constexpr NumberSide kInnerRight = {&INumericFieldObject::get_InnerRightText,
                                           &INumericFieldObject::get_InnerRightTemplate};
inline constexpr NumberSide kOuterRight = {&INumericFieldObject::get_OuterRightText,
                                           &INumericFieldObject::get_OuterRightTemplate};

/// The symbols, signs and brackets of a number. An object that offers none has empty ones.
class SideTexts {
public:
    explicit SideTexts(IReportObject& object) noexcept : m_number(Query<INumericFieldObject>(object)) {}

    Bstr Text(const NumberSide& side) const { return m_number ? Get(m_number, side.getText) : Bstr(); }
    Bstr Template(const NumberSide& side) const { return m_number ? Get(m_number, side.getTemplate) : Bstr(); }

private:
    ComPtr<INumericFieldObject> m_number;
};

/// Appends `text` with "&nbsp;" in place of the other characters of its template.
void PadSideText(std::wstring_view text, std::wstring_view pattern, WideStringBuilder& out);

} // namespace folvane
