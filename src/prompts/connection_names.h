#pragma once

#include "com/get.h"

#include <engine.h>

namespace folvane {

/// What the user knows a connection by.
struct ConnectionNames {
    Bstr server;
    Bstr database;
};

/// The names of server and database where the connection `isNamed`; else the server's description and the type of
/// the database.
inline ConnectionNames ReadConnectionNames(IReportPropertyBag* properties, bool isNamed)
{
    const auto value = [&](const wchar_t* name) {
        return Get(properties, &IReportPropertyBag::GetValue, Bstr(name).Get());
    };
    if (isNamed)
        return {value(L"Server Name"), value(L"Database Name")};
    return {value(L"QE_ServerDescription"), value(L"QE_DatabaseType")};
}

} // namespace folvane
