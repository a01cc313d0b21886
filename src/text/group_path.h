#pragma once

#include "text/wide_string_builder.h"

namespace folvane {

/// The numbers with "-" between them; empty for a null path.
inline std::wstring JoinGroupPath(const long* path, long long count)
{
    WideStringBuilder text;
    for (long long i = 0; path && i < count; ++i)
        text.Append(i ? L"-" : L"", path[i]);
    return text.ToWString();
}

} // namespace folvane
