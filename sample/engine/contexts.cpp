#include "engine/contexts.h"

#include "engine/base/group_path_base.h"

#include <algorithm>
#include <cstring>

namespace folvane::sample {

namespace {

/// One dimension of `count` longs, without FADF_HAVEVARTYPE, so that SafeArrayGetVartype fails on it.
SAFEARRAY* MakeUntypedArray(ULONG count)
{
    SAFEARRAY* array = nullptr;
    if (FAILED(SafeArrayAllocDescriptor(1, &array)))
        return nullptr;
    array->cbElements = sizeof(long);
    array->rgsabound[0] = {count, 0};
    if (FAILED(SafeArrayAllocData(array))) {
        SafeArrayDestroyDescriptor(array);
        return nullptr;
    }
    return array;
}

/// Each number cut to the size of the array's elements; for `Singles`, half of it as a float.
SAFEARRAY* MakePathArray(const std::vector<long>& numbers, PathArray kind)
{
    const auto count = static_cast<ULONG>(numbers.size());
    SAFEARRAYBOUND twoDimensions[] = {{count, 0}, {1, 0}};
    // The arrays of one dimension that the platform makes, by the type of their elements.
    constexpr std::pair<PathArray, VARTYPE> kVectors[] = {
        {PathArray::Bytes, VT_UI1},  {PathArray::Shorts, VT_I2},    {PathArray::Ints, VT_INT},
        {PathArray::Singles, VT_R4}, {PathArray::Errors, VT_ERROR},
    };
    SAFEARRAY* array = nullptr;
    if (kind == PathArray::Null)
        return nullptr;
    if (kind == PathArray::TwoDimensions) {
        array = SafeArrayCreate(VT_I4, 2, twoDimensions);
    } else if (kind == PathArray::Untyped) {
        array = MakeUntypedArray(count);
    } else {
        const auto vector = std::ranges::find(kVectors, kind, &std::pair<PathArray, VARTYPE>::first);
        array = SafeArrayCreateVector(vector == std::end(kVectors) ? VARTYPE{VT_I4} : vector->second, 0, count);
    }
    if (!array)
        return nullptr;
    for (ULONG at = 0; at < count; ++at) {
        const float half = static_cast<float>(numbers[at]) / 2;
        const void* const element = kind == PathArray::Singles ? static_cast<const void*>(&half) : &numbers[at];
        std::memcpy(static_cast<BYTE*>(array->pvData) + at * array->cbElements, element, array->cbElements);
    }
    // The platform makes no array without dimensions, and destroys this one as it would have the vector.
    if (kind == PathArray::NoDimension)
        array->cDims = 0;
    return array;
}

} // namespace

HRESULT CopyGroupPath(VARIANT* out, const GroupPathSpec& path)
{
    VariantInit(out);
    if (!path.text.empty()) {
        out->bstrVal = SysAllocStringLen(path.text.data(), static_cast<UINT>(path.text.size()));
        if (!out->bstrVal)
            return E_OUTOFMEMORY;
        out->vt = VT_BSTR;
    } else if (path.asArray) {
        out->parray = MakePathArray(path.numbers, path.arrayKind);
        if (!out->parray && path.arrayKind != PathArray::Null)
            return E_OUTOFMEMORY;
        out->vt = VT_ARRAY | VT_I4;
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
