#pragma once

#include "com/com_ptr.h"

#include <engine.h>

#include <functional>
#include <vector>

namespace folvane::sample {

// A null item is handed out as such.
ComPtr<IReportObjectCollection> MakeCollection(std::vector<ComPtr<IUnknown>> items);

// The collection of make(source) for each of the sources.
template <class Sources, class Make = std::identity>
ComPtr<IReportObjectCollection> CollectionOf(const Sources& sources, Make make = {})
{
    std::vector<ComPtr<IUnknown>> items;
    items.reserve(sources.size());
    for (const auto& source : sources)
        items.emplace_back(make(source).Get());
    return MakeCollection(std::move(items));
}

} // namespace folvane::sample
