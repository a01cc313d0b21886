#include "engine/collection.h"

#include "engine/base/list_base.h"

namespace folvane::sample {
namespace {

class Collection final : public ListBase<IReportObjectCollection> {
public:
    using ListBase::ListBase;

    // A content never changes, so that several threads can read it.
    STDMETHODIMP Add(IUnknown*) override { return E_NOTIMPL; }
};

} // namespace

ComPtr<IReportObjectCollection> MakeCollection(std::vector<ComPtr<IUnknown>> items)
{
    return NewObject<Collection>(std::move(items));
}

} // namespace folvane::sample
