#pragma once

#include "framework/content_renderer_core.h"
#include "objects/report_object.h"

namespace folvane {

/// How the markup refers to a picture's file.
struct ImageFile {
    /// The host's image prefix, the file name and the host's image suffix.
    std::wstring url;
    /// How many files the process had named with this one. No two files share it, whatever other threads do.
    unsigned number = 0;
};

/// Names a new file in the host's image output directory and writes the picture into it. A picture without data, with
/// a damaged bitmap or of an unknown format gets a name but no file.
ImageFile PublishImage(IPictureObject& picture, const ReportObject& object, ContentRendererCore& renderer);

/// `directory` and `name` with one backslash between them.
std::wstring ImageFilePath(std::wstring_view directory, std::wstring_view name);

} // namespace folvane
