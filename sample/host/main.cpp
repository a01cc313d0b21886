// Renders the sample pages into a folder, using the registered library as a web viewer would.

#include "host/sample_pages.h"

using namespace folvane::sample;

int wmain(int argumentCount, wchar_t** arguments)
{
    return RunHost(argumentCount, arguments, [](const std::filesystem::path& folder) {
        Site site(folder);
        AddReportPages(site);
        AddNavigationPages(site);
        AddPartsPages(site);
        AddDialogPages(site);
        AddPromptPages(site);
        site.AddIndex();
    });
}
