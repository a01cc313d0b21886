#pragma once

#include "support/image_files.h"
#include "support/object_bench.h"

namespace folvane::test {

constexpr COLORREF kLeftColor = RGB(200, 0, 0);
constexpr COLORREF kRightColor = RGB(0, 0, 200);
/// 200 × 100 pixels.
constexpr Area kFrame = {.left = 150, .top = 300, .width = 3000, .height = 1500};

inline PictureSpec Bitmap(LONG width = 4, LONG height = 4)
{
    return {PictureFormat_Dib, MemoryStream(TwoColorBitmap(width, height, kLeftColor, kRightColor))};
}

/// An object bench with a folder for the files, which the markup calls "get?p_GUID.png&v".
class PictureBench : public ObjectBench {
public:
    explicit PictureBench(BenchOptions options = {}) : ObjectBench(std::move(options))
    {
        Put(Renderer(), &IReportContentRenderer::put_ImageOutputDirectory, folder.Path());
        Put(Renderer(), &IReportContentRenderer::put_ImageFilePrefix, L"p_");
        Put(Renderer(), &IReportContentRenderer::put_ImagePrefix, L"get?");
        Put(Renderer(), &IReportContentRenderer::put_ImageSuffix, L"&v");
    }

    /// What stands inside the object's own element.
    std::string Content(const ObjectPtr& object)
    {
        const std::string markup = Stable(Render(object));
        const size_t start = markup.find('>') + 1;
        return markup.substr(start, markup.rfind("</") - start);
    }

    /// Renders the object and gives the path of the one file that results, which the markup must name.
    std::wstring FileOf(const ObjectPtr& object)
    {
        const std::string markup = Render(object);
        const std::vector<std::wstring> names = folder.FileNames();
        EXPECT_EQ(names.size(), 1u);
        EXPECT_THAT(markup, HasSubstr("get?" + ToUtf8(names.at(0))));
        return folder.PathOf(names.at(0));
    }

    Failure FailureToRender(const ObjectPtr& object)
    {
        return FailureOf(ComBoundary(LOCALE_USER_DEFAULT, [&] { Render(object); }));
    }

    TemporaryFolder folder;
};

} // namespace folvane::test
