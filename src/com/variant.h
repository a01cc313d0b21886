#pragma once

#include <windows.h>

#include <oleauto.h>

#include <memory>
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

} // namespace folvane
