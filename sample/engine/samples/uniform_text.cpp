/*
 * Builds pages, a group tree, a toolbar, grids and prompts in which one given text stands in
 * nearly every place that takes a string. For pages two lists are crossed: EveryState makes
 * variants of an object, and EveryKind turns each variant into a row of page objects. UniformParts
 * and UniformPage start from the same EveryObject page, and the two grids start from
 * UniformResults and then change what sets them apart.
 */
#include "engine/samples/uniform_text.h"

#include "text/strings.h"

namespace folvane::sample {

namespace {

constexpr long kColumnWidth = 700;
constexpr long kRowHeight = 600;

DebugSpec UniformDebug(const std::wstring& text)
{
    return {.dataTimeStamp = text,
            .view = ViewSpec{.groupPath = text,
                             .groupName = text,
                             .reportName = text,
                             .containingGroupPath = text,
                             .containingGroupName = text}};
}

TextSpec UniformParagraphs(const std::wstring& text)
{
    const FontSpec font = {.family = text, .size = 480, .overridden = {tvOverriddenPropertyFont}};
    // One run each for a tab, linked text with a font, text with a font and text alone. The second
    // line gets its run directly instead of through LineOfRuns.
    const std::vector<RunSpec> runs = {{.isTab = true}, {text, font, L"page?q=" + text}, {text, font}, {text}};
    return {.paragraphs = {{.lines = {LineOfRuns(runs), {.runs = {{text, font}}}}}}};
}

/// Side by side, since an HTML 3.2 table shows only one of the objects that start in the same cell.
std::vector<ObjectPtr> EveryKind(const ObjectSpec& object, const std::wstring& text)
{
    // Keeps its own left edge between calls and gives each copy the next column: 0, 700, 1400 and
    // so on. Only the position is replaced.
    auto place = [&, left = 0L]() mutable {
        ObjectSpec placed = object;
        placed.at = {std::exchange(left, left + kColumnWidth), 0, kColumnWidth, kRowHeight};
        return placed;
    };
    // Placed before the list below, so this object has column 0 although it comes second there.
    ObjectSpec inLines = place();
    inLines.lines = {text, text};
    ObjectSpec inCell = object;
    inCell.cell = {0, 0};
    const CrossTabSpec crossTab = {.cells = {RowBand(0), ColumnBand(0)},
                                   .lines = {Line({.right = kColumnWidth, .name = text, .cssClass = text})},
                                   .objects = {Field(inCell)}};
    const SideText side = {text, text};
    // A braced list is evaluated from left to right, so the columns follow the order written here,
    // from 700 for the first field to 9100 for the blank. Moving an entry moves its column too.
    return {Field(place()),
            Field(inLines),
            Number(place(), {side, side, side, side}),
            Text(place()),
            Text(place(), UniformParagraphs(text)),
            TextWithFields(place(), UniformParagraphs(text)),
            Picture(place()),
            Graph(place()),
            Flash(place(), {.url = text, .variableNames = {text, text}, .variableValues = {text}}),
            OnDemandSubreport(place(), {.name = text}),
            OnDemandSubreport(place(), {.name = text, .linkText = text}),
            CrossTab(place(), crossTab),
            OlapGrid(place(), {object, {Text(object)}, CrossTab(object, crossTab)}),
            Blank(place())};
}

std::vector<ObjectSpec> EveryState(const std::wstring& text)
{
    const ObjectSpec plain = {.text = text, .font = {.family = text}, .name = text, .toolTip = text};
    // The copies are taken before any of them is changed, so each variant keeps the shared text,
    // font, name and tooltip and adds its own features.
    ObjectSpec styled = plain, linked = plain, bookmarked = plain, drillable = plain;
    styled.cssClass = linked.cssClass = text;
    styled.font.overridden = {tvOverriddenPropertyFont, tvOverriddenPropertyColor};
    styled.border = {.all = ReportLineStyle_Single, .dropShadow = true};
    linked.hyperlink = L"page?q=" + text;
    bookmarked.bookmark = {text, text, text};
    drillable.drillDown = {text, text, text};
    drillable.bookmark = {.objectName = text, .isLink = false};
    return {plain, styled, linked, bookmarked, drillable};
}

PageSpec EveryObject(const std::wstring& text)
{
    const LineSpec line = {.right = kColumnWidth, .name = text, .cssClass = text};
    const LineSpec outline = {.right = kColumnWidth, .bottom = kRowHeight, .name = text, .cssClass = text};
    PageSpec page = {.reportName = text,
                     .title = text,
                     .debug = UniformDebug(text),
                     .lines = {Line(line)},
                     .boxes = {Box(outline, {.dropShadow = true})}};
    // Five states with 14 entries each make 70 objects in five sections. The section takes its
    // class from the object, and only the styled and the linked state set one.
    for (const ObjectSpec& object : EveryState(text)) {
        page.sections.push_back(
            {.height = kRowHeight, .id = text, .cssClass = object.cssClass, .objects = EveryKind(object, text)});
    }
    return page;
}

SearchResultsSpec UniformResults(const std::wstring& text)
{
    return {.title = text, .classes = {text, text, text, text, text, text}, .captions = {text, text, text}};
}

} // namespace

ComPtr<IReportPageContent> UniformParts(const std::wstring& text)
{
    return MakePage(EveryObject(text));
}

ComPtr<IReportPageContent> UniformPage(const std::wstring& text)
{
    // Works on its own copy of the common page and adds a drill-down context and five more
    // sections, each with a subreport around one field.
    PageSpec page = EveryObject(text);
    page.drillDownContext = MakeDrillDownContext({.text = text});
    for (const ObjectSpec& object : EveryState(text)) {
        const auto subreport = InPlaceSubreport(object, {.name = text, .content = PageOf({Field(object)})});
        page.sections.push_back({.objects = {subreport}});
    }
    return MakePage(page);
}

ComPtr<IGroupTreeContent> UniformGroupTree(const std::wstring& text)
{
    const GroupSpec leaf = {.name = text};
    // Used twice below, under another group and at the top level, so a hidden group occurs at both
    // depths and has a child each time.
    const GroupSpec hidden = {.name = text, .visible = false, .children = {leaf}};
    return MakeGroupTree({.debug = UniformDebug(text), .groups = {{.name = text, .children = {hidden}}, hidden}});
}

ComPtr<IToolbarContent> UniformToolbar(const std::wstring& text)
{
    const ToolbarItemSpec item = {text, text, false, text, text, text, text, text};
    // Copies of the full item: one loses its image, one its image and caption, and one has a
    // command that is script.
    ToolbarItemSpec captioned = item, named = item, scripted = item;
    captioned.image = named.image = named.caption = L"";
    named.name += L"Box";
    scripted.commandIsScript = true;

    // Made first because the list needs it twice, as an item and as the box of a button.
    const auto box = ToolbarTextBox(named, {text});
    const ToolbarButtonSpec button = {.commandText = text, .hoverImage = text, .altText = text, .target = text};
    const std::vector<ToolbarOptionSpec> options = {{text, text}, {text, text}};
    return MakeToolbar(
        {text,
         text,
         text,
         text,
         text,
         text,
         {ToolbarBreak(item), ToolbarBreak(captioned), ToolbarLiteral(L"", item), box, ToolbarTextBox(item, {text}),
          ToolbarTextBox(item, {text, true}), ToolbarButton(item, button), ToolbarButton(captioned, {.textBox = box}),
          ToolbarButton(named), ToolbarButton(item, {.isTextButton = true, .commandText = text}),
          ToolbarMenu(item, {.options = options, .number = 1}),
          ToolbarMenu(captioned, {.options = options, .itemsPerSubmenu = 1, .number = 2}),
          ToolbarMenu(scripted, {.options = options, .scriptPrefix = L"String('", .scriptSuffix = L"')"})}});
}

ComPtr<ISearchResultsContent> UniformRecordGrid(const std::wstring& text)
{
    SearchResultsSpec grid = UniformResults(text);
    grid.topToolbar = UniformToolbar(text);
    grid.showRowNumbers = true;
    grid.columns = {{.format = text}, {.cssClass = text}};
    grid.fields = {L"ungrouped", text};
    // A cell has no link at the level of the path, which has as many levels as the text has hyphens.
    grid.groupFields.assign(text.size() + 1, L"outer");
    // A text of n characters has at most n hyphens, so n + 1 outer fields always pass the level of
    // the path: for a-b there are four, and the path has one hyphen. The text's own field then
    // follows at index 4.
    grid.groupFields.push_back(text);
    grid.groupPath = text;
    // The second row has a number in the first column, the one that has the text as its format.
    grid.rows = {{text, text}, {1.5, text}};
    return MakeSearchResults(grid);
}

ComPtr<ISearchResultsContent> UniformSearchResults(const std::wstring& text)
{
    SearchResultsSpec results = UniformResults(text);
    results.bottomToolbar = MakeToolbar({.cssClass = text});
    results.classes.row = L"tvsearchresults";
    // Slashes are taken out of the text, so the only one in the fourth cell is the one in front:
    // a/b gives /group[ab].
    results.rows = {{text, text, text, L"/group[" + ReplaceAll(text, L"/", L"") + L"]", text, text}};
    return MakeSearchResults(results);
}

std::vector<ParameterSpec> UniformParameters(const std::wstring& text)
{
    const ParameterValueSpec value = {.text = text, .description = text, .value = DATE{45000}};
    std::vector<ParameterSpec> parameters;
    // Seven types times three range kinds give 21 parameters, and two more follow. The 21 share
    // one value, whatever the type, so their lower and upper limits are equal.
    for (const auto type :
         {ParameterValueType_String, ParameterValueType_Number, ParameterValueType_Currency, ParameterValueType_Boolean,
          ParameterValueType_Date, ParameterValueType_Time, ParameterValueType_DateTime}) {
        for (const auto kind : {ParameterValueRangeKind_Discrete, ParameterValueRangeKind_Range,
                                ParameterValueRangeKind_DiscreteAndRange}) {
            parameters.push_back({.name = text,
                                  .reportName = text,
                                  .promptText = text,
                                  .type = type,
                                  .rangeKind = kind,
                                  .allowMultipleValues = kind == ParameterValueRangeKind_DiscreteAndRange,
                                  .allowNullValue = true,
                                  .minimum = value,
                                  .maximum = value,
                                  .offered = {value}});
        }
    }
    parameters.push_back(
        {.promptTextSource = text, .editMask = text, .offered = {{.text = text, .isSingleValue = false}}});
    parameters.push_back(
        {.allowCustomValues = false, .displayKind = DefaultValueDisplayKind_Description, .offered = {value}});
    return parameters;
}

std::vector<ConnectionSpec> UniformConnections(const std::wstring& text)
{
    std::vector<NamedValue> properties;
    // Each kind of connection gets all five names, while the entries of SalesConnections have only
    // some of them.
    for (const auto name :
         {L"Server Name", L"Database Name", L"QE_ServerDescription", L"QE_DatabaseType", L"ReportName"})
        properties.push_back({name, text});
    return {{.kind = ConnectionKind_Named, .properties = properties},
            {.kind = ConnectionKind_Described, .properties = properties},
            {.kind = ConnectionKind_NamedInHtmlOnly, .properties = properties}};
}

} // namespace folvane::sample
