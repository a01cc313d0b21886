// Renders the pages that only the browser tests open.

#include "test_pages.h"

using namespace folvane::sample;

int wmain(int argumentCount, wchar_t** arguments)
{
    return RunHost(argumentCount, arguments, [](const std::filesystem::path& folder) {
        Site site(folder);
        for (const TestPages::Writer write : TestPages::All())
            write(site);
    });
}
