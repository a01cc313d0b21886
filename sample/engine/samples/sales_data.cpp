/*
 * Keeps the customers' monthly amounts in one table and adds them up on request, from customer to
 * region to company, month by month. No sum is kept, so each call walks the table again.
 */
#include "engine/samples/sales_data.h"

namespace folvane::sample {

Sales& Sales::operator+=(const Sales& other)
{
    for (size_t month = 0; month < size(); ++month)
        (*this)[month] += other[month];
    return *this;
}

Sales Region::Sum() const
{
    Sales sum{};
    for (const Customer& customer : customers)
        sum += customer.sales;
    return sum;
}

const std::vector<Region>& SalesRegions()
{
    // Built on the first call and shared by reference after that. A region's position here is also
    // its drill-down branch, and the report names the first one as the largest.
    static const std::vector<Region> regions = {
        {L"Americas",
         {{L"Harbor & Pine Outfitters", L"Portland", {{18420, 21075, 24310}}},
          {L"Café São Bento", L"São Paulo", {{9310, 8845, 12760}}},
          {L"O'Neill's Provisions", L"Halifax", {{6150, 7420, 7985}}},
          {L"Mercado del Valle", L"Oaxaca", {{4875, 5230, 6640}}}}},
        {L"Europe",
         {{L"Müller Feinkost", L"Köln", {{15240, 13980, 17115}}},
          {L"Καφεκοπτείο Αιγαίου", L"Αθήνα", {{7730, 9105, 8460}}},
          {L"Книгарня «Ліхтар»", L"Львів", {{3920, 4410, 5275}}},
          {L"Brûlerie du Quai", L"Lyon", {{11065, 10340, 13890}}}}},
        {L"Asia Pacific",
         {{L"青葉商店", L"仙台", {{13780, 16225, 19540}}},
          {L"한빛상회", L"부산", {{8640, 9970, 11305}}},
          {L"Southern Cross Traders", L"Hobart", {{5490, 6115, 8230}}}}},
    };
    return regions;
}

Sales CompanySales()
{
    Sales sum{};
    for (const Region& region : SalesRegions())
        sum += region.Sum();
    return sum;
}

std::wstring AmountText(long dollars)
{
    constexpr size_t kGroup = 3;
    std::wstring text = std::to_wstring(dollars);
    // Going from the right keeps the positions still to be visited in place: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (size_t end = text.size(); end > kGroup; end -= kGroup)
        text.insert(end - kGroup, 1, L',');
    return text + L".00";
}

} // namespace folvane::sample
