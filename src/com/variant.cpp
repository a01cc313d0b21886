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

/// An array that names its element type holds longs only under a 32-bit signed one; a float or an SCODE has the
/// size of a long too. One that names none is judged by the size of its elements alone.
bool HoldsLongs(SAFEARRAY* array) noexcept
{
    VARTYPE type = VT_EMPTY;
    if (SUCCEEDED(SafeArrayGetVartype(array, &type)) && type != VT_I4 && type != VT_INT)
        return false;
    return SafeArrayGetElemsize(array) == sizeof(long);
}

} // namespace

LongArrayData::LongArrayData(SAFEARRAY* array, ArrayNumbers taken) noexcept
{
    // A null array has no dimension.
    const UINT dimensions = SafeArrayGetDim(array);
    if (dimensions == 0 || (dimensions > 1 && taken == ArrayNumbers::OfTheOnlyDimension) || !HoldsLongs(array))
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
