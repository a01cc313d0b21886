/*
 * Supplies fixed lists of parameters and connections for the prompts, built anew on each call.
 * Between them the parameters cover a nullable value, a range with limits, a date, a yes-or-no
 * choice and a multiple choice.
 */
#include "engine/samples/sales_prompts.h"

namespace folvane::sample {

std::vector<ParameterSpec> SalesParameters()
{
    // A DATE counts days from 30 December 1899, so 45292 is 1 January 2024.
    constexpr DATE kFirstOfJanuary2024 = 45292;
    return {
        {.name = L"Customer", .promptText = L"Whose orders should the report show?", .allowNullValue = true},
        {.name = L"Order Amount",
         .promptText = L"Which amounts should count?",
         .type = ParameterValueType_Number,
         .rangeKind = ParameterValueRangeKind_Range,
         .minimum = {{.text = L"0"}},
         .maximum = {{.text = L"100000"}}},
        {.name = L"Since",
         .promptText = L"From which day on?",
         .type = ParameterValueType_Date,
         .offered = {{.description = L"Start of the year", .value = kFirstOfJanuary2024}}},
        {.name = L"Returns",
         .promptText = L"Include returned goods?",
         .type = ParameterValueType_Boolean,
         .offered = {{.description = L"Include them", .value = true},
                     {.description = L"Leave them out", .value = false}}},
        {.name = L"Regions",
         .reportName = L"Regional Totals",
         .promptText = L"Which regions should be compared?",
         .allowMultipleValues = true,
         .offered = {{.text = L"North"}, {.text = L"South"}, {.text = L"East"}, {.text = L"West"}}},
    };
}

std::vector<ConnectionSpec> SalesConnections()
{
    // The two entries use different property names: Server Name and Database Name in the first,
    // the QE_ names in the described one. The second also names the report that the Regions
    // parameter belongs to.
    return {
        {.properties = {{L"Server Name", L"SRV-01"}, {L"Database Name", L"Sales"}}},
        {.kind = ConnectionKind_Described,
         .properties = {{L"QE_ServerDescription", L"Warehouse"},
                        {L"QE_DatabaseType", L"ODBC"},
                        {L"ReportName", L"Regional Totals"}}},
    };
}

} // namespace folvane::sample
