#pragma once

// The figures behind the sample pages. The company and its customers are made up.

#include <windows.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace folvane::sample {

constexpr const wchar_t* kMonths[] = {L"July", L"August", L"September"};

/// Dollars in each of `kMonths`.
struct Sales : std::array<long, std::size(kMonths)> {
    long Total() const { return std::accumulate(begin(), end(), 0L); }
    Sales& operator+=(const Sales& other);
};

struct Customer {
    const wchar_t* name;
    const wchar_t* city;
    Sales sales;
};

struct Region {
    const wchar_t* name;
    std::vector<Customer> customers;

    Sales Sum() const;
};

const std::vector<Region>& SalesRegions();
Sales CompanySales();

/// "12,345.00"
std::wstring AmountText(long dollars);

constexpr COLORREF kNavy = RGB(24, 59, 92);
constexpr COLORREF kBlue = RGB(29, 92, 150);
constexpr COLORREF kMist = RGB(232, 240, 247);
constexpr COLORREF kRule = RGB(184, 198, 211);
constexpr COLORREF kGrey = RGB(98, 112, 125);
constexpr COLORREF kWhite = RGB(255, 255, 255);

} // namespace folvane::sample
