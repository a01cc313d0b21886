/*
 * Turns the sales table into what stands around the report: a group tree, toolbars and two result
 * grids. The helpers fill in what the toolbars have in common, and the exported functions hand
 * finished lists to the Make functions. Regions and customers are read in the order of the table,
 * so positions in the tree, in group paths and in record numbers agree.
 */
#include "engine/samples/sales_navigation.h"

#include "engine/samples/sales_data.h"

namespace folvane::sample {

namespace {

ToolbarItemPtr TextButton(const wchar_t* command, const wchar_t* caption)
{
    return ToolbarButton({.name = command, .command = command, .caption = caption}, {.isTextButton = true});
}

/// The button's name, command and image are the same word.
ToolbarItemPtr IconButton(const std::wstring& word, ToolbarButtonSpec button)
{
    return ToolbarButton({.name = word, .command = word, .image = word + L".svg", .width = L"20", .height = L"20"},
                         std::move(button));
}

ToolbarItemPtr Separator()
{
    return ToolbarBreak({.image = L"separator.svg"});
}

ToolbarItemPtr SearchBox(std::wstring text = {})
{
    return ToolbarTextBox(
        {.name = L"findText", .command = L"find", .caption = L"Text to find", .width = L"160px", .height = L"26px"},
        {std::move(text)});
}

// Takes the very box that stands in the toolbar, so a caller has to create the box first and put
// the same pointer in both places.
ToolbarItemPtr SearchButton(const ToolbarItemPtr& box)
{
    return IconButton(L"find", {.textBox = box, .hoverImage = L"find_over.svg", .altText = L"Find"});
}

ToolbarItemPtr ZoomMenu()
{
    // The selected index counts from zero, so 2 picks 100%. ViewerMenus shows this menu beside the
    // customer menu, and the two carry different numbers.
    return ToolbarMenu({.name = L"zoom", .command = L"zoom", .caption = L"Zoom", .width = L"80", .height = L"26"},
                       {.options = {{L"50%", L"50"}, {L"75%", L"75"}, {L"100%", L"100"}, {L"150%", L"150"}},
                        .selectedIndex = 2,
                        .number = 1,
                        .top = 16});
}

ToolbarItemPtr CustomerMenu()
{
    // The options run through the regions without a break: 4, 4 and 3 customers make one list of
    // 11.
    ToolbarMenuSpec menu = {.itemsPerSubmenu = 4, .number = 2, .top = 16};
    for (const Region& region : SalesRegions()) {
        for (const Customer& customer : region.customers)
            menu.options.push_back({customer.name});
    }
    return ToolbarMenu(
        {.name = L"customers", .command = L"customer", .caption = L"Customers", .width = L"170", .height = L"26"},
        menu);
}

ComPtr<IToolbarContent> ToolbarOf(std::vector<ToolbarItemPtr> items)
{
    return MakeToolbar(
        {.left = L"0", .top = L"0", .height = L"42px", .cssClass = L"toolbar", .items = std::move(items)});
}

} // namespace

ComPtr<IGroupTreeContent> SalesGroupTree()
{
    GroupTreeSpec tree;
    for (const Region& region : SalesRegions()) {
        // The reference stays good because only the children of this group grow while it is in
        // use, not the list of groups.
        GroupSpec& group = tree.groups.emplace_back(GroupSpec{.name = region.name});
        for (const Customer& customer : region.customers)
            group.children.push_back({.name = customer.name, .visible = false});
    }
    return MakeGroupTree(tree);
}

ComPtr<IToolbarContent> ViewerToolbar()
{
    const auto pageBox = ToolbarTextBox(
        {.name = L"page", .command = L"goto", .caption = L"Page", .width = L"36px", .height = L"26px"}, {L"1"});
    const auto searchBox = SearchBox();
    // The four page buttons are disabled to agree with the literal text of 1: there is no other
    // page to go to.
    return ToolbarOf({TextButton(L"export", L"Export"), TextButton(L"print", L"Print"),
                      IconButton(L"refresh", {.altText = L"Refresh"}), Separator(),
                      IconButton(L"first", {.enabled = false, .altText = L"First page"}),
                      IconButton(L"previous", {.enabled = false, .altText = L"Previous page"}), pageBox,
                      ToolbarLiteral(L"of 1", {.width = L"30", .height = L"26"}),
                      IconButton(L"next", {.enabled = false, .altText = L"Next page"}),
                      IconButton(L"last", {.enabled = false, .altText = L"Last page"}), Separator(), searchBox,
                      SearchButton(searchBox), Separator(), ZoomMenu()});
}

ComPtr<IToolbarContent> ViewerMenus()
{
    const auto searchBox = SearchBox();
    return ToolbarOf({TextButton(L"export", L"Export"), TextButton(L"print", L"Print"), ToolbarBreak(), ZoomMenu(),
                      CustomerMenu(), ToolbarBreak(), searchBox, SearchButton(searchBox)});
}

ComPtr<ISearchResultsContent> SearchCustomers(const std::wstring& word)
{
    const auto searchBox = SearchBox(word);
    SearchResultsSpec results = {.title = L"Customers with “" + word + L"” in their name",
                                 .classes = {.table = L"grid", .row = L"tvsearchresults"},
                                 .topToolbar = ToolbarOf({searchBox, SearchButton(searchBox)}),
                                 .fullWidth = true,
                                 .captions = {L"Customer", L"City", L"Region"}};
    int record = 0;
    for (const Region& region : SalesRegions()) {
        const std::wstring groupText = std::wstring(L"/Region[") + region.name + L"]";
        // The region's index, found from its address, so the loop has to take regions by
        // reference: Europe gives 1.
        const std::wstring groupPath = std::to_wstring(&region - SalesRegions().data());
        for (const Customer& customer : region.customers) {
            // The match is case-sensitive and may lie anywhere in the name. An empty word is found
            // at position 0 of each name, so it lists all customers.
            if (std::wstring_view(customer.name).find(word) != std::wstring_view::npos)
                results.rows.push_back({customer.name, customer.city, region.name, groupText, groupPath, record});
            // Counted for customers that do not match as well, so the number is a place in the
            // whole table: a search for Brûlerie gives record 7.
            ++record;
        }
    }
    return MakeSearchResults(results);
}

ComPtr<ISearchResultsContent> SalesRecords()
{
    const ResultColumnSpec amount = {.format = L"#,##0.00", .cssClass = L"amount"};
    // The captions start with one for the row numbers, so there are five captions for four columns
    // and four fields. Columns, fields and the cells added below have to keep the same order.
    SearchResultsSpec results = {.title = L"Sales by region",
                                 .classes = {.table = L"grid", .rowNumber = L"row-number"},
                                 .bottomToolbar = ToolbarOf({TextButton(L"export", L"Export")}),
                                 .showRowNumbers = true,
                                 .captions = {L"#", L"Region", kMonths[0], kMonths[1], kMonths[2]},
                                 .columns = {{}, amount, amount, amount},
                                 .fields = {L"Region", kMonths[0], kMonths[1], kMonths[2]},
                                 .groupFields = {L"Region"}};
    for (const Region& region : SalesRegions()) {
        ResultRow& row = results.rows.emplace_back(ResultRow{region.name});
        // Sum returns a temporary, which the loop keeps alive. The amounts stay numbers, and the
        // column's format gives their separators and decimals.
        for (const long dollars : region.Sum())
            row.emplace_back(static_cast<double>(dollars));
    }
    return MakeSearchResults(results);
}

} // namespace folvane::sample
