/*
 * Serves a vector of COM pointers, fixed at construction, as a zero-based list whose answers pass
 * through the guarded helpers of EngineObjectBase.
 */
#pragma once

#include "engine/base/engine_object.h"

namespace folvane::sample {

// An interface's get_Count and get_Item. A null item is handed out as such.
template <class Interface, class Item = IUnknown>
class ListBase : public EngineObject<Interface> {
public:
    explicit ListBase(std::vector<ComPtr<Item>> items) : m_items(std::move(items)) {}

    STDMETHODIMP get_Item(long index, Item** out) override
    {
        return this->AnswerWith(out, [&] {
            *out = nullptr;
            // With three items, indexes 0 to 2 succeed, while -1 and 3 give E_INVALIDARG and leave
            // the caller a null pointer.
            return index >= 0 && index < Count() ? this->HandOut(out, m_items[index].Get()) : E_INVALIDARG;
        });
    }

    STDMETHODIMP get_Count(long* out) override { return this->Answer(out, Count()); }

private:
    long Count() const { return static_cast<long>(m_items.size()); }

    std::vector<ComPtr<Item>> m_items;
};

} // namespace folvane::sample
