#include "engine/collection.h"

#include "engine/base/engine_object.h"

namespace folvane::sample {
namespace {

class Collection final : public EngineObject<IReportObjectCollection> {
public:
    explicit Collection(std::vector<ComPtr<IUnknown>> items) : m_items(std::move(items)) {}

    STDMETHODIMP get_Item(long index, IUnknown** out) override
    {
        return AnswerWith(out, [&] {
            *out = nullptr;
            return index >= 0 && index < Count() ? HandOut(out, m_items[index].Get()) : E_INVALIDARG;
        });
    }

    STDMETHODIMP get_Count(long* out) override { return Answer(out, Count()); }

    // A content never changes, so that several threads can read it.
    STDMETHODIMP Add(IUnknown*) override { return E_NOTIMPL; }

private:
    long Count() const { return static_cast<long>(m_items.size()); }

    std::vector<ComPtr<IUnknown>> m_items;
};

} // namespace

ComPtr<IReportObjectCollection> MakeCollection(std::vector<ComPtr<IUnknown>> items)
{
    return NewObject<Collection>(std::move(items));
}

} // namespace folvane::sample
