#include "engine/subreports.h"

#include "engine/base/report_object_base.h"
#include "engine/page.h"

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
    STDMETHODIMP get_Content(IReportPageContent** out)
    {
        return this->Answer(out, m_enclosingPage ? m_enclosingPage : m_subreport.content.Get());
    }

    // Uncounted: the page holds this object.
    void ShowEnclosingPage(IReportPageContent& page) noexcept { m_enclosingPage = &page; }

private:
    ComPtr<IOTVRuntimeFontColor> m_font;
    SubreportSpec m_subreport;
    IReportPageContent* m_enclosingPage = nullptr;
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

ComPtr<IReportPageContent> PageHoldingItself(ObjectSpec object)
{
    auto* const subreport = new SubreportObject<ISubreportContentSource>(std::move(object), {.name = L"self"});
    const ComPtr<ISubreportObject> held(subreport);
    auto page = PageOf({held});
    subreport->ShowEnclosingPage(*page);
    return page;
}

} // namespace folvane::sample
