#include "engine/drawing.h"

#include "engine/base/engine_object.h"

namespace folvane::sample {
namespace {

// Only the top and the bottom can be written: renderers write nothing else, and may do so from several threads.
template <class Interface>
class LineObject : public EngineObject<Interface> {
protected:
    using EngineObjectBase::Answer;
    using EngineObjectBase::Store;

public:
    explicit LineObject(LineSpec line) : m_top(line.top), m_bottom(line.bottom), m_line(std::move(line)) {}

    STDMETHODIMP get_Left(long* out) override { return Answer(out, m_line.left); }
    STDMETHODIMP put_Left(long) override { return E_NOTIMPL; }
    STDMETHODIMP get_Top(long* out) override { return Answer(out, m_top); }
    STDMETHODIMP put_Top(long top) override { return Store(m_top, top); }
    STDMETHODIMP get_Right(long* out) override { return Answer(out, m_line.right); }
    STDMETHODIMP put_Right(long) override { return E_NOTIMPL; }
    STDMETHODIMP get_Bottom(long* out) override { return Answer(out, m_bottom); }
    STDMETHODIMP put_Bottom(long bottom) override { return Store(m_bottom, bottom); }
    STDMETHODIMP get_LineColor(OLE_COLOR* out) override { return Answer(out, m_line.color); }
    STDMETHODIMP put_LineColor(OLE_COLOR) override { return E_NOTIMPL; }
    STDMETHODIMP get_LineStyle(ReportLineStyle* out) override { return Answer(out, m_line.style); }
    STDMETHODIMP put_LineStyle(ReportLineStyle) override { return E_NOTIMPL; }
    STDMETHODIMP get_LineWidth(long* out) override { return Answer(out, m_line.lineWidth); }
    STDMETHODIMP put_LineWidth(long) override { return E_NOTIMPL; }
    STDMETHODIMP get_Name(BSTR* out) override { return Answer(out, m_line.name); }
    STDMETHODIMP put_Name(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP get_CssClass(BSTR* out) override { return Answer(out, m_line.cssClass); }
    STDMETHODIMP put_CssClass(BSTR) override { return E_NOTIMPL; }

private:
    std::atomic<long> m_top;
    std::atomic<long> m_bottom;
    LineSpec m_line;
};

class BoxObject final : public LineObject<IReportBoxObject> {
public:
    BoxObject(LineSpec outline, BoxSpec box) : LineObject(std::move(outline)), m_box(box) {}

    STDMETHODIMP get_FillColor(OLE_COLOR* out) override { return Answer(out, m_box.fill); }
    STDMETHODIMP put_FillColor(OLE_COLOR) override { return E_NOTIMPL; }
    STDMETHODIMP get_HasTopEdge(VARIANT_BOOL* out) override { return Answer(out, m_box.topEdge); }
    STDMETHODIMP put_HasTopEdge(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_HasBottomEdge(VARIANT_BOOL* out) override { return Answer(out, m_box.bottomEdge); }
    STDMETHODIMP put_HasBottomEdge(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_HasDropShadow(VARIANT_BOOL* out) override { return Answer(out, m_box.dropShadow); }
    STDMETHODIMP put_HasDropShadow(VARIANT_BOOL) override { return E_NOTIMPL; }

private:
    BoxSpec m_box;
};

} // namespace

ComPtr<IReportLineObject> Line(LineSpec line)
{
    return NewObject<LineObject<IReportLineObject>>(std::move(line));
}

ComPtr<IReportBoxObject> Box(LineSpec outline, BoxSpec box)
{
    return NewObject<BoxObject>(std::move(outline), box);
}

} // namespace folvane::sample
