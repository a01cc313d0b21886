#include "engine/fields.h"

#include "engine/base/report_object_base.h"
#include "engine/base/text_list.h"

namespace folvane::sample {
namespace {

template <class... Others>
class FieldObject : public ReportObjectBase<IFieldObject, IFieldObjectText, Others...> {
public:
    FieldObject(ObjectSpec object, ReportObjectKind kind)
        : FieldObject::ReportObjectBase(std::move(object), kind), m_font(MakeFont(this->Description().font)),
          m_lines(LinesOf(this->Description()))
    {
    }

    STDMETHODIMP get_FontColor(IOTVRuntimeFontColor** out) override { return this->Answer(out, m_font); }
    STDMETHODIMP get_TextLines(const FieldTextLine** out) override { return this->Answer(out, m_lines.First()); }

private:
    ComPtr<IOTVRuntimeFontColor> m_font;
    TextList<FieldTextLine> m_lines;
};

class NumberObject final : public FieldObject<INumericFieldObject, IGridNumericFieldObject> {
public:
    NumberObject(ObjectSpec object, ReportObjectKind kind, NumberSpec number)
        : FieldObject(std::move(object), kind), m_number(std::move(number))
    {
    }

    STDMETHODIMP get_OuterLeftText(BSTR* out) override { return Answer(out, m_number.outerLeft.text); }
    STDMETHODIMP get_OuterLeftTemplate(BSTR* out) override { return Answer(out, m_number.outerLeft.pattern); }
    STDMETHODIMP get_OuterRightText(BSTR* out) override { return Answer(out, m_number.outerRight.text); }
    STDMETHODIMP get_OuterRightTemplate(BSTR* out) override { return Answer(out, m_number.outerRight.pattern); }
    STDMETHODIMP get_InnerLeftText(BSTR* out) override { return Answer(out, m_number.innerLeft.text); }
    STDMETHODIMP get_InnerLeftTemplate(BSTR* out) override { return Answer(out, m_number.innerLeft.pattern); }
    STDMETHODIMP get_InnerRightText(BSTR* out) override { return Answer(out, m_number.innerRight.text); }
    STDMETHODIMP get_InnerRightTemplate(BSTR* out) override { return Answer(out, m_number.innerRight.pattern); }

private:
    NumberSpec m_number;
};

} // namespace

ObjectPtr Field(ObjectSpec object)
{
    const auto kind = object.cell.isSet ? ReportObjectKind_GridField : ReportObjectKind_Field;
    return NewObject<FieldObject<IGridFieldObject>>(std::move(object), kind);
}

ObjectPtr Number(ObjectSpec object, NumberSpec number)
{
    const auto kind = object.cell.isSet ? ReportObjectKind_GridNumericField : ReportObjectKind_NumericField;
    return NewObject<NumberObject>(std::move(object), kind, std::move(number));
}

} // namespace folvane::sample
