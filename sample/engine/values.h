#pragma once

#include <engine.h>

#include <initializer_list>

namespace folvane::sample {

constexpr OLE_COLOR kTransparent = 0xFFFFFFFF;

// A VARIANT_BOOL that is written as true or false. Flag::Raw(1) is the "true" of a careless engine.
class Flag {
public:
    constexpr Flag(bool isSet = false) : m_value(isSet ? VARIANT_TRUE : VARIANT_FALSE) {}

    static constexpr Flag Raw(VARIANT_BOOL value)
    {
        Flag flag;
        flag.m_value = value;
        return flag;
    }

    constexpr operator VARIANT_BOOL() const { return m_value; }

private:
    VARIANT_BOOL m_value;
};

// In twips, like every length here.
struct Area {
    long left = 0;
    long top = 0;
    long width = 1500;
    long height = 240;
};

// The properties that depart from a style class: {tvOverriddenPropertyFont, tvOverriddenPropertyColor}.
class Overrides {
public:
    constexpr Overrides() = default;

    constexpr Overrides(std::initializer_list<TvOverriddenPropertyEnum> properties, Flag answer = true)
        : m_answer(answer)
    {
        for (const TvOverriddenPropertyEnum property : properties)
            m_bits |= 1L << property;
    }

    constexpr long Bits() const { return m_bits; }
    constexpr Flag Has(TvOverriddenPropertyEnum property) const
    {
        return m_bits & (1L << property) ? m_answer : Flag();
    }

private:
    long m_bits = 0;
    Flag m_answer = true;
};

} // namespace folvane::sample
