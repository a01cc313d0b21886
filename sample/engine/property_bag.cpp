/*
 * Answers look-ups by name from a list of values fixed at construction. Both methods go through
 * one search, so they agree on the entry.
 */
#include "engine/property_bag.h"

#include "engine/base/engine_object.h"
#include "text/strings.h"

namespace folvane::sample {
namespace {

class PropertyBagObject final : public EngineObject<IReportPropertyBag> {
public:
    explicit PropertyBagObject(std::vector<NamedValue> values) : m_values(std::move(values)) {}

    STDMETHODIMP GetValue(BSTR name, BSTR* out) override { return Answer(out, Find(name).value); }
    STDMETHODIMP HasValue(BSTR name, VARIANT_BOOL* out) override { return Answer(out, Find(name).isPresent); }

private:
    // The first of several equal names wins, and a null name is looked up as an empty one. An
    // unknown name gives m_absent, with an empty value. An entry marked as not present still gives
    // its value.
    const NamedValue& Find(BSTR name) const
    {
        const auto found = std::ranges::find(m_values, TextOrEmpty(name), &NamedValue::name);
        return found != m_values.end() ? *found : m_absent;
    }

    std::vector<NamedValue> m_values;
    const NamedValue m_absent{.isPresent = false};
};

} // namespace

ComPtr<IReportPropertyBag> MakePropertyBag(std::vector<NamedValue> values)
{
    return NewObject<PropertyBagObject>(std::move(values));
}

} // namespace folvane::sample
