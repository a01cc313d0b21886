/*
 * Builds the parameters of a prompt, with their limits, offered values and current values, from
 * plain descriptions. A parameter makes the objects for its values when it is constructed, and its
 * getters hand out those same objects. A value can answer as a text, which may depend on the
 * locale, and as a VARIANT of the type that its description holds. It can also refuse to be a
 * parameter value, so that a list contains an item of another kind.
 */
#include "engine/parameter_prompt.h"

#include "com/variant.h"
#include "engine/base/list_base.h"
#include "engine/collection.h"

namespace folvane::sample {
namespace {

class ValueObject final : public EngineObject<IParameterValue> {
public:
    explicit ValueObject(const ParameterValueSpec& value) : m_value(value) {}

    // IFormattedValue is not in the list given to EngineObject, so it is answered here. With
    // isSingleValue false, a request for IParameterValue gets null while the one for
    // IFormattedValue still succeeds: such an item has a text to show but no value to read.
    void* FindInterface(REFIID iid) override
    {
        if (iid == __uuidof(IFormattedValue))
            return static_cast<IFormattedValue*>(this);
        return iid == __uuidof(IParameterValue) && !m_value.isSingleValue ? nullptr : EngineObject::FindInterface(iid);
    }

    STDMETHODIMP get_FormattedText(long locale, BSTR* out) override
    {
        // A locale without an entry falls back to the common text, so the map need only hold the
        // exceptions.
        const auto found = m_value.textInLocale.find(locale);
        return Answer(out, found == m_value.textInLocale.end() ? m_value.text : found->second);
    }

    STDMETHODIMP get_Description(BSTR* out) override { return Answer(out, m_value.description); }

    STDMETHODIMP get_Value(VARIANT* out) override
    {
        return AnswerWith(out, [&] {
            *out = VARIANT{};
            // The VARIANT starts as VT_EMPTY. A description without a value matches none of the
            // branches and leaves it so, with S_OK.
            if (const bool* const flag = std::get_if<bool>(&m_value.value)) {
                out->vt = VT_BOOL;
                // VARIANT_TRUE is -1, not 1, so a plain bool has to be converted.
                out->boolVal = ToVariantBool(*flag);
            } else if (const DATE* const date = std::get_if<DATE>(&m_value.value)) {
                out->vt = VT_DATE;
                out->date = *date;
            } else if (const std::wstring* const text = std::get_if<std::wstring>(&m_value.value)) {
                out->vt = VT_BSTR;
                out->bstrVal = SysAllocString(text->c_str());
                // SysAllocString gives null only when memory runs out here, as the text's pointer
                // is not null, even for an empty text.
                return out->bstrVal ? S_OK : E_OUTOFMEMORY;
            } else if (const auto* const object = std::get_if<ComPtr<IDispatch>>(&m_value.value)) {
                out->vt = VT_DISPATCH;
                // The temporary copy takes a reference of its own and Detach passes it to the
                // caller, who releases it with VariantClear. The reference in m_value stays, so
                // the value can be read again.
                out->pdispVal = ComPtr<IDispatch>(*object).Detach();
            }
            return S_OK;
        });
    }

private:
    ParameterValueSpec m_value;
};

// Takes an optional so that one function serves both the limits, which may be missing and then
// give null, and the items of a list, which convert to an optional that is set.
ComPtr<IParameterValue> MakeValue(const std::optional<ParameterValueSpec>& value)
{
    return value ? NewObject<ValueObject>(*value) : nullptr;
}

class NamedFieldObject final : public EngineObject<INamedField> {
public:
    explicit NamedFieldObject(std::wstring name) : m_name(std::move(name)) {}

    STDMETHODIMP get_Name(BSTR* out) override { return Answer(out, m_name); }

private:
    std::wstring m_name;
};

class ParameterObject final : public EngineObject<IParameterField> {
public:
    // A missing prompt text source or limit leaves its pointer null, whereas missing offered or
    // current values still give a collection, an empty one.
    explicit ParameterObject(const ParameterSpec& field)
        : m_field(field),
          m_source(field.promptTextSource ? NewObject<NamedFieldObject>(*field.promptTextSource) : nullptr),
          m_minimum(MakeValue(field.minimum)), m_maximum(MakeValue(field.maximum)),
          m_offered(CollectionOf(field.offered, MakeValue)), m_current(CollectionOf(field.current, MakeValue))
    {
    }

    STDMETHODIMP get_Name(BSTR* out) override { return Answer(out, m_field.name); }
    STDMETHODIMP get_ReportName(BSTR* out) override { return Answer(out, m_field.reportName); }
    STDMETHODIMP get_PromptText(BSTR* out) override { return Answer(out, m_field.promptText); }
    STDMETHODIMP get_PromptTextSource(INamedField** out) override { return Answer(out, m_source); }
    STDMETHODIMP get_EditMask(BSTR* out) override { return Answer(out, m_field.editMask); }
    STDMETHODIMP get_ValueType(ParameterValueType* out) override { return Answer(out, m_field.type); }
    STDMETHODIMP get_ValueRangeKind(ParameterValueRangeKind* out) override { return Answer(out, m_field.rangeKind); }
    STDMETHODIMP get_AllowMultipleValues(VARIANT_BOOL* out) override
    {
        return Answer(out, m_field.allowMultipleValues);
    }
    STDMETHODIMP get_AllowNullValue(VARIANT_BOOL* out) override { return Answer(out, m_field.allowNullValue); }
    STDMETHODIMP get_AllowCustomValues(VARIANT_BOOL* out) override { return Answer(out, m_field.allowCustomValues); }
    STDMETHODIMP get_CurrentValues(IReportObjectCollection** out) override { return Answer(out, m_current); }
    // The values that the description calls offered go out as the default values; the current ones
    // are kept apart from them.
    STDMETHODIMP get_DefaultValues(IReportObjectCollection** out) override { return Answer(out, m_offered); }
    STDMETHODIMP get_DefaultValueDisplayKind(DefaultValueDisplayKind* out) override
    {
        return Answer(out, m_field.displayKind);
    }
    STDMETHODIMP get_MinimumValue(IParameterValue** out) override { return Answer(out, m_minimum); }
    STDMETHODIMP get_MaximumValue(IParameterValue** out) override { return Answer(out, m_maximum); }

private:
    ParameterSpec m_field;
    ComPtr<INamedField> m_source;
    ComPtr<IParameterValue> m_minimum;
    ComPtr<IParameterValue> m_maximum;
    ComPtr<IReportObjectCollection> m_offered;
    ComPtr<IReportObjectCollection> m_current;
};

} // namespace

ComPtr<IParameterPromptInfo> MakeParameterPrompt(const std::vector<ParameterSpec>& parameters)
{
    // Parameters keep the order of their descriptions. They are held as IUnknown, since this list
    // is made without naming an item interface, unlike a list of connections.
    std::vector<ComPtr<IUnknown>> items;
    for (const ParameterSpec& parameter : parameters)
        items.push_back(NewObject<ParameterObject>(parameter));
    return NewObject<ListBase<IParameterPromptInfo>>(std::move(items));
}

} // namespace folvane::sample
