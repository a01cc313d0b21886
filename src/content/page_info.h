#pragma once

#include "com/dual.h"
#include "com/get.h"
#include "com/object.h"
#include "com/property.h"

#include <engine.h>

namespace folvane {

/// Which view of a report a page showed. It keeps the engine's two contexts alive after the render.
class COTVPageInfo : public Dual<IOTVPageInfo>, public SupportsErrorInfo<IOTVPageInfo> {
public:
    using InterfaceMap = Interfaces<IOTVPageInfo, ISupportErrorInfo>;

    explicit COTVPageInfo(IReportPageContent& page)
        : m_reportName(Get(page, &IReportPageContent::get_ReportName)),
          m_drillDownContext(Get(page, &IReportPageContent::get_DrillDownContext)),
          m_subreportContext(Get(page, &IReportPageContent::get_SubreportContext))
    {
    }

    /// The name is never written into markup, so it is handed on whole, even past a NUL.
    HRESULT get_ReportName(BSTR* out) noexcept override
    {
        const BSTR name = m_reportName.Get();
        return name ? CopyTextOut({name, SysStringLen(name)}, out) : CopyOut(m_reportName, out);
    }
    HRESULT get_DrillDownContext(IOTVGroupTreeNodeID** out) noexcept override
    {
        return CopyOut(m_drillDownContext, out);
    }
    HRESULT get_SubreportContext(IOTVSubreportContext** out) noexcept override
    {
        return CopyOut(m_subreportContext, out);
    }

protected:
    void FinalRelease() noexcept { LetGoOf(m_drillDownContext, m_subreportContext); }

private:
    const Bstr m_reportName;
    ComPtr<IOTVGroupTreeNodeID> m_drillDownContext;
    ComPtr<IOTVSubreportContext> m_subreportContext;
};

} // namespace folvane
