#include "com/variant.h"

namespace folvane {

namespace {

/// The count rather than the bounds: an upper bound past the largest long wraps around. The platform keeps the
/// dimensions last to first. Where another dimension is empty, so is the data.
ULONG CountOfFirstDimension(const SAFEARRAY& array) noexcept
{
    for (USHORT dimension = 0; dimension + 1 < array.cDims; ++dimension) {
        if (array.rgsabound[dimension].cElements == 0)
            return 0;
    }
    return array.rgsabound[array.cDims - 1].cElements;
}

} // namespace

LongArrayData::LongArrayData(SAFEARRAY* array, ArrayNumbers taken) noexcept
{
    // A null array has no dimension.
    const UINT dimensions = SafeArrayGetDim(array);
    if (dimensions == 0 || (dimensions > 1 && taken == ArrayNumbers::OfTheOnlyDimension) ||
        SafeArrayGetElemsize(array) != sizeof(long))
        return;
    void* data = nullptr;
    m_accessResult = SafeArrayAccessData(array, &data);
    if (FAILED(m_accessResult))
        return;
    m_accessed = array;
    if (data)
        m_numbers = {static_cast<const long*>(data), CountOfFirstDimension(*array)};
}

LongArrayData::~LongArrayData()
{
    if (m_accessed)
        SafeArrayUnaccessData(m_accessed);
}

} // namespace folvane
