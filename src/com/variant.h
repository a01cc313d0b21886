#pragma once

#include <windows.h>

#include <oleauto.h>

#include <memory>
#include <span>
#include <utility>

namespace folvane {

/// Most flags count as set only when they are exactly VARIANT_TRUE. Where any non-zero value counts, the
/// code tests the flag directly.
constexpr bool IsTrue(VARIANT_BOOL flag) noexcept
{
    return flag == VARIANT_TRUE;
}

constexpr VARIANT_BOOL ToVariantBool(bool flag) noexcept
{
    return flag ? VARIANT_TRUE : VARIANT_FALSE;
}

/// Owns the contents of a VARIANT.
class Variant : public VARIANT {
public:
    Variant() noexcept : VARIANT{} {}
    Variant(Variant&& other) noexcept : VARIANT(std::exchange<VARIANT>(other, {})) {}
    ~Variant() { VariantClear(this); }

    Variant& operator=(Variant other) noexcept
    {
        std::swap<VARIANT>(*this, other);
        return *this;
    }

    static Variant Adopt(const VARIANT& value) noexcept
    {
        Variant owner;
        static_cast<VARIANT&>(owner) = value;
        return owner;
    }
};

struct SafeArrayDeleter {
    void operator()(SAFEARRAY* array) const noexcept { SafeArrayDestroy(array); }
};
using SafeArray = std::unique_ptr<SAFEARRAY, SafeArrayDeleter>;

/// Which numbers of an array a reader takes.
enum class ArrayNumbers {
    OfTheOnlyDimension, // none from an array of more dimensions
    OfTheFirstDimension,
};

/// The numbers of an array that an engine tags VT_ARRAY | VT_I4, its data held accessed while this lives. Only an
/// array of longs has any: one of bytes or shorts under the same tag ends before as many longs, and the bits of
/// floats or error codes would pass for numbers of groups.
class LongArrayData {
public:
    explicit LongArrayData(SAFEARRAY* array, ArrayNumbers taken = ArrayNumbers::OfTheOnlyDimension) noexcept;
    LongArrayData(const LongArrayData&) = delete;
    LongArrayData& operator=(const LongArrayData&) = delete;
    ~LongArrayData();

    /// Empty for an array of another shape, or one whose data could not be accessed.
    std::span<const long> Numbers() const noexcept { return m_numbers; }
    /// Why the data of an array of this shape could not be accessed; S_OK otherwise.
    HRESULT AccessResult() const noexcept { return m_accessResult; }

private:
    SAFEARRAY* m_accessed = nullptr;
    std::span<const long> m_numbers;
    HRESULT m_accessResult = S_OK;
};

} // namespace folvane
