#pragma once

#include "framework/content_renderer_impl.h"

namespace folvane {

/// The values of `IReportPartsRenderer`.
struct PartsProperties {
    bool hasBorder = false;
    bool isDisplayTitle = false;
    bool hasPrevButton = false;
    bool hasNextButton = false;
};

/// Implements the `IReportPartsRenderer` members of `Interface`.
template <class Interface>
class IReportPartsRendererImpl : public IReportContentRendererImpl<Interface> {
public:
    using IReportContentRendererImpl<Interface>::IReportContentRendererImpl;

    const PartsProperties& Parts() const noexcept { return m_parts; }

    FOLVANE_EXACT_FLAG_PROPERTY(HasBorder, m_parts.hasBorder)
    FOLVANE_PROPERTY(IsDisplayTitle, VARIANT_BOOL, m_parts.isDisplayTitle, E_INVALIDARG)
    FOLVANE_PROPERTY(HasPrevButton, VARIANT_BOOL, m_parts.hasPrevButton)
    FOLVANE_PROPERTY(HasNextButton, VARIANT_BOOL, m_parts.hasNextButton)

private:
    PartsProperties m_parts;
};

} // namespace folvane
