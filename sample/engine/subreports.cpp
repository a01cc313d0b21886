#include "engine/subreports.h"

#include "engine/base/report_object_base.h"

namespace folvane::sample {
namespace {

// Form is ISubreportContentSource or ISubreportInstance.
template <class Form>
class SubreportObject final
    : public ReportObjectBase<ISubreportObject, Form, ISubreportLinkInfo, ISubreportLinkContext> {
    using Base = typename SubreportObject::ReportObjectBase;

public:
    SubreportObject(ObjectSpec object, SubreportSpec subreport)
        : Base(std::move(object), ReportObjectKind_Subreport), m_font(MakeFont(this->Description().font)),
          m_subreport(std::move(subreport))
    {
    }

    void* FindInterface(REFIID iid) override
    {
        return iid == __uuidof(ISubreportLinkContext) && !m_subreport.linkText ? nullptr : Base::FindInterface(iid);
    }

    STDMETHODIMP get_FontColor(IOTVRuntimeFontColor** out) override { return this->Answer(out, m_font); }
    STDMETHODIMP get_SubreportName(BSTR* out) override { return this->Answer(out, m_subreport.name); }
    STDMETHODIMP get_LinkText(BSTR* out) override { return this->Answer(out, *m_subreport.linkText); }

    // An override for the in-place form only.
    STDMETHODIMP get_Content(IReportPageContent** out) { return this->Answer(out, m_subreport.content); }

private:
    ComPtr<IOTVRuntimeFontColor> m_font;
    SubreportSpec m_subreport;
};

} // namespace

ObjectPtr InPlaceSubreport(ObjectSpec object, SubreportSpec subreport)
{
    return NewObject<SubreportObject<ISubreportContentSource>>(std::move(object), std::move(subreport));
}

ObjectPtr OnDemandSubreport(ObjectSpec object, SubreportSpec subreport)
{
    return NewObject<SubreportObject<ISubreportInstance>>(std::move(object), std::move(subreport));
}

} // namespace folvane::sample
