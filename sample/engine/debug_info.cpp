#include "engine/debug_info.h"

#include "engine/base/content_base.h"

namespace folvane::sample {
namespace {

class ViewObject final : public EngineObject<IReportViewInfo, IReportViewContext> {
public:
    explicit ViewObject(const ViewSpec& view) : m_view(view) {}

    STDMETHODIMP get_DrillDownLevel(long* out) override { return Answer(out, m_view.drillDownLevel); }
    STDMETHODIMP get_ContainingPageNumber(long* out) override { return Answer(out, m_view.containingPageNumber); }
    STDMETHODIMP get_XOffset(long* out) override { return Answer(out, m_view.xOffset); }
    STDMETHODIMP get_YOffset(long* out) override { return Answer(out, m_view.yOffset); }

    STDMETHODIMP get_GroupPath(BSTR* out) override { return Answer(out, m_view.groupPath); }
    STDMETHODIMP get_GroupName(BSTR* out) override { return Answer(out, m_view.groupName); }
    STDMETHODIMP get_ReportName(BSTR* out) override { return Answer(out, m_view.reportName); }
    STDMETHODIMP get_ContainingGroupPath(BSTR* out) override { return Answer(out, m_view.containingGroupPath); }
    STDMETHODIMP get_ContainingGroupName(BSTR* out) override { return Answer(out, m_view.containingGroupName); }

private:
    ViewSpec m_view;
};

class DebugObject final : public EngineObject<IReportDebugInfo, IReportDebugInformation> {
public:
    explicit DebugObject(const DebugSpec& debug) : m_debug(debug) {}

    STDMETHODIMP get_PrintJobId(long* out) override { return Answer(out, m_debug.printJobId); }
    STDMETHODIMP get_ProcessId(long* out) override { return Answer(out, m_debug.processId); }
    STDMETHODIMP get_RecordId(long* out) override { return Answer(out, m_debug.recordId); }

    STDMETHODIMP get_DataDateTimeStamp(BSTR* out) override { return Answer(out, m_debug.dataTimeStamp); }

private:
    DebugSpec m_debug;
};

} // namespace

ComPtr<IReportViewInfo> MakeViewInfo(const ViewSpec& view)
{
    return NewObject<ViewObject>(view);
}

ComPtr<IReportDebugInfo> MakeDebugInfo(const DebugSpec& debug)
{
    return NewObject<DebugObject>(debug);
}

} // namespace folvane::sample
