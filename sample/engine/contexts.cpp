#include "engine/contexts.h"

#include "engine/base/group_path_base.h"

#include <algorithm>

namespace folvane::sample {

HRESULT CopyGroupPath(VARIANT* out, const GroupPathSpec& path)
{
    VariantInit(out);
    if (!path.text.empty()) {
        out->bstrVal = SysAllocStringLen(path.text.data(), static_cast<UINT>(path.text.size()));
        if (!out->bstrVal)
            return E_OUTOFMEMORY;
        out->vt = VT_BSTR;
    } else if (path.asArray) {
        out->parray = SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(path.numbers.size()));
        if (!out->parray)
            return E_OUTOFMEMORY;
        out->vt = VT_ARRAY | VT_I4;
        std::ranges::copy(path.numbers, static_cast<long*>(out->parray->pvData));
    }
    return S_OK;
}

ComPtr<IOTVGroupTreeNodeID> MakeDrillDownContext(GroupPathSpec path)
{
    return NewObject<GroupPathBase<IOTVGroupTreeNodeID, IReportGroupInfo>>(std::move(path));
}

ComPtr<IOTVSubreportContext> MakeSubreportContext()
{
    return NewObject<EngineObject<IOTVSubreportContext>>();
}

} // namespace folvane::sample
