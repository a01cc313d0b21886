#include "prompts/database_logon_renderer.h"

#include "prompts/connection_names.h"
#include "prompts/logon_templates.h"
#include "text/encoders.h"
#include "text/formatter.h"

namespace folvane {

using namespace LogonTemplates;

namespace {

struct ConnectionBlock {
    std::wstring markup;
    std::wstring userFieldName;
};

Bstr ReportNameOf(IReportPropertyBag* bag)
{
    const Bstr name(L"ReportName");
    if (!Get(bag, &IReportPropertyBag::HasValue, name.Get()))
        return {};
    return Get(bag, &IReportPropertyBag::GetValue, name.Get());
}

ConnectionBlock BuildBlock(IConnectionInfo& connection, const PromptProperties& properties)
{
    const auto bag = Get(connection, &IConnectionInfo::get_Properties);
    const ConnectionKind kind = GetOr(connection, &IConnectionInfo::get_Kind);
    const bool isNamed = kind == ConnectionKind_Named || kind == ConnectionKind_NamedInHtmlOnly;
    const ConnectionNames names = ReadConnectionNames(bag.Get(), isNamed);

    const auto server = Join(Encoded{EscapeHtml, names.server});
    const auto database = Join(Encoded{EscapeHtml, names.database});
    const auto suffix = Join(Encoded{KeepAlphanumeric, names.server}, Encoded{KeepAlphanumeric, names.database},
                             Encoded{KeepAlphanumeric, ReportNameOf(bag.Get())});
    const std::wstring serverLabel = properties.Text(isNamed ? IDS_SERVER_NAME : IDS_SERVER_DESCRIPTION, 32);
    const std::wstring databaseLabel = properties.Text(isNamed ? IDS_DATABASE_NAME : IDS_DATABASE_TYPE, 32);

    return {.markup = FillInserts(kConnectionHeader, server, database, serverLabel) +
                      FillInserts(kConnectionRows, server, database, databaseLabel, properties.Text(IDS_USER_ID, 32),
                                  properties.Text(IDS_PASSWORD, 32), suffix),
            .userFieldName = Join(L"User-", suffix).ToWString()};
}

} // namespace

Bstr CDatabaseLogonRenderer::BuildForm(IDatabaseLogonPromptInfo& connections) const
{
    const PromptProperties& properties = Properties();
    std::wstring blocks;
    std::wstring firstFieldName;

    const long count = Get(connections, &IDatabaseLogonPromptInfo::get_Count);
    for (long index = 0; index < count; ++index) {
        const auto connection = Get(connections, &IDatabaseLogonPromptInfo::get_Item, index);
        if (!connection || Get(connection, &IConnectionInfo::get_SkipText).Get())
            continue;
        const ConnectionBlock block = BuildBlock(*connection, properties);
        blocks += block.markup;
        if (index != count - 1)
            blocks += L"<br>";
        if (firstFieldName.empty())
            firstFieldName = block.userFieldName;
    }

    return Bstr(FillInserts(kHead, properties.Text(IDS_DATABASE_LOGON, 32), properties.ScriptFolder(),
                            properties.commandPrefix, properties.eventArgument, properties.commandSuffix,
                            properties.Text(IDS_INFORMATION_REQUIRED)) +
                FillInserts(kFoot, blocks, properties.Text(IDS_OK, 32), firstFieldName));
}

} // namespace folvane
