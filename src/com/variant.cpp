#include "com/variant.h"

namespace folvane {

LongArrayData::LongArrayData(SAFEARRAY* array) noexcept
{
    // A null array has no dimension.
    if (SafeArrayGetDim(array) != 1 || SafeArrayGetElemsize(array) != sizeof(long))
        return;
    void* data = nullptr;
    m_accessResult = SafeArrayAccessData(array, &data);
    if (FAILED(m_accessResult))
        return;
    m_accessed = array;
    // The count rather than the bounds: an upper bound past the largest long wraps around.
    if (data)
        m_numbers = {static_cast<const long*>(data), array->rgsabound[0].cElements};
}

LongArrayData::~LongArrayData()
{
    if (m_accessed)
        SafeArrayUnaccessData(m_accessed);
}

} // namespace folvane
