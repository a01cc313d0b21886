/*
 * Lists the COM classes of the library in one static table that serves both registration and
 * object creation. Registration walks the rows through `ClassTable`, while `DllGetClassObject`
 * reaches `GetClassObject`, which looks for the row with the wanted CLSID and lets the factory
 * stored there answer. A row without a creator takes part in the first path only.
 */
#include "server/class_table.h"

#include "content/report_mobile_renderer.h"
#include "content/report_page_renderer.h"
#include "content/report_parts_renderer.h"
#include "content/report_smart_tag_renderer.h"
#include "dialogs/export_dialog_renderer.h"
#include "dialogs/export_record_dialog_renderer.h"
#include "dialogs/print_dialog_renderer.h"
#include "markup/device_info.h"
#include "markup/html_text_writer_object.h"
#include "navigation/credits/credits_renderer.h"
#include "navigation/grid/tv_grid_renderer.h"
#include "navigation/group_tree/report_group_tree_renderer.h"
#include "navigation/toolbars/menu_toolbar_renderer.h"
#include "navigation/toolbars/toolbar_renderer.h"
#include "prompts/chtml_renderers.h"
#include "prompts/database_logon_renderer.h"
#include "prompts/parameter_fields_renderer.h"
#include "styles/style_sheet_manager.h"

namespace folvane {

namespace {

// Columns are CLSID, ProgID word, id of the registry script resource and creator. The id must
// match the script of that class; the ids follow no order, and neither does the lookup, which goes
// by CLSID. Rows such as `OTVPageInfo` with 103 stop after the id, so their factory stays null.
// `constinit` makes the compiler reject a row that would need code to run at load time. The word
// is part of the registered ProgIDs: `ToolbarRndrer` yields `TavirelReports13.ToolbarRndrer.1` and
// `TavirelReports.ToolbarRndrer`, so changing one breaks clients that create the class by name.
constinit ClassEntry g_classTable[] = {
    {CLSID_ReportPageRenderer, L"RptPageRndrer", 102, CreateInstance<CReportPageRenderer>},
    {CLSID_ReportPartsRenderer, L"RptPartsRndrer", 107, CreateInstance<CReportPartsRenderer>},
    {CLSID_ReportGroupTreeRenderer, L"RptGroupTreeRndrer", 108, CreateInstance<CReportGroupTreeRenderer>},
    {CLSID_DatabaseLogonRenderer, L"DBLogonRndrer", 112, CreateInstance<CDatabaseLogonRenderer>},
    {CLSID_ParameterFieldsRenderer, L"ParamFieldsRndrer", 113, CreateInstance<CParameterFieldsRenderer>},
    {CLSID_ToolbarRenderer, L"ToolbarRndrer", 114, CreateInstance<CToolbarRenderer>},
    {CLSID_StyleSheetManager, L"StyleSheetManager", 115, CreateInstance<CStyleSheetManager>},
    {CLSID_ReportSmartTagRenderer, L"RptSmartTagRndrer", 116, CreateInstance<CReportSmartTagRenderer>},
    {CLSID_ReportMobileRenderer, L"RptMobileRndrer", 117, CreateInstance<CReportMobileRenderer>},
    {CLSID_TavirelHTMLTextWriter, L"TavirelHTMLTextWriter", 101, CreateInstance<CTavirelHTMLTextWriter>},
    {CLSID_TVGridRenderer, L"TVGridRndrer", 124, CreateNonAggregatable<CTVGridRenderer>},
    {CLSID_MenuToolbarRenderer, L"MenuToolbarRndrer", 125, CreateInstance<CMenuToolbarRenderer>},
    {CLSID_CreditsRenderer, L"CreditsRndrer", 126, CreateInstance<CCreditsRenderer>},
    {CLSID_SimpleCHtmlDatabaseLogonRenderer, L"SimpleCHtmlDBLogonRndrer", 127,
     CreateInstance<CSimpleCHtmlDatabaseLogonRenderer>},
    {CLSID_SimpleCHtmlParameterFieldsRenderer, L"SimpleCHtmlParamRndrer", 128,
     CreateInstance<CSimpleCHtmlParameterFieldsRenderer>},
    {CLSID_TavirelReportDeviceInfo, L"TavirelReportDeviceInfo", 132, CreateInstance<CTavirelReportDeviceInfo>},
    {CLSID_ExportDialogRenderer, L"ExportDialogRndrer", 129, CreateInstance<CExportDialogRenderer>},
    {CLSID_PrintDialogRenderer, L"PrintDialogRndrer", 130, CreateInstance<CPrintDialogRenderer>},
    {CLSID_ExportRecordDialogRenderer, L"ExportRecordDialogRndrer", 131, CreateInstance<CExportRecordDialogRenderer>},
    {CLSID_OTVPageInfo, L"OTVPageInfo", 103},
    {CLSID_RenderObjectEventProperties, L"RndrObjEventProps", 104},
    {CLSID_OTVFontColorManager, L"OTVFontColorManager", 105},
    {CLSID_OTVAdornmentManager, L"OTVAdornmentManager", 106},
    {CLSID_BeforeRenderObjectTagEventProperties, L"B4RndrObjTagEventProps", 109},
    {CLSID_RenderDetailTagEventProperties, L"RndrDetailTagEventProps", 110},
    {CLSID_AfterRenderObjectEventProperties, L"AfterRndrObjEventProps", 111},
    {CLSID_RenderReportPartBookmarkEventProperties, L"RndrRptPartBmEventProps", 123},
};

} // namespace

// The span refers to the table itself, not to a copy. `RegisterServer` and `UnregisterServer` both
// walk it, so a new row is registered and removed without further code there.
std::span<ClassEntry> ClassTable() noexcept
{
    return g_classTable;
}

// Searches the rows from the top and returns what the matching factory says. An unsupported `iid`
// on a known class therefore gives the factory's own error, not `CLASS_E_CLASSNOTAVAILABLE`.
HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** out) noexcept
{
    // Has to come before the next statement, which clears the result so that the caller finds null
    // when no row matches.
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // By reference, so that the factory being queried is the one in the static table and not a
    // temporary copy that dies with the loop step.
    for (ClassEntry& entry : g_classTable) {
        // A class that only the library makes is passed over here even when its CLSID matches.
        // Asking for `CLSID_OTVPageInfo` thus runs to the end of the table and gets the same
        // answer as an unknown CLSID.
        if (entry.factory.CanCreate() && entry.clsid == clsid)
            return entry.factory.QueryInterface(iid, out);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

} // namespace folvane
