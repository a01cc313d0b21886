/*
 * Gives a picture a file of its own and returns how markup refers to it. PublishImage makes a name
 * from the host's prefix and a new GUID, takes a number from a counter shared by the whole
 * process, and lets the writer for the picture's format fill the file. The file goes to the output
 * directory while the url is built from the host's image prefix and suffix, so only the name ties
 * the two together.
 */
#include "objects/pictures/image_file.h"

#include "objects/pictures/picture_file_writers.h"

#include <atomic>

namespace folvane {

namespace {

constinit std::atomic<unsigned> ImageFileCounter = 0;

std::wstring MakeImageFileName(std::wstring_view prefix, PictureFormat format)
{
    GUID guid;
    CheckHResult(CoCreateGuid(&guid));
    // A GUID in braces takes 38 characters and a terminator.
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, std::size(text));
    return Join(prefix, text, format == PictureFormat_FlashMovie ? L".swf" : L".png").ToWString();
}

SIZE ZoomedPixelSize(const ReportObject& object, ContentRendererCore& renderer)
{
    const TwipsRect area = AreaOf(object.model);
    int width = TruncateToInt(area.width * renderer.Content().zoomFactor);
    int height = TruncateToInt(area.height * renderer.Content().zoomFactor);
    // The call works in place: at zoom 1.5, a width of 1440 twips goes in as 2160 and comes back
    // in pixels.
    CheckHResult(Markup(*renderer.Writer()).Port().TwipSizeToPixelSize(&width, &height));
    return {width, height};
}

void CreateImageFile(IPictureObject& picture, PictureFormat format, const ReportObject& object,
                     ContentRendererCore& renderer, std::wstring_view name)
{
    const ComPtr<IStream> stream = Get(picture, &IPictureObject::get_PictureStream);
    if (!stream)
        return;
    const std::wstring path = ImageFilePath(renderer.Content().imageOutputDirectory, name);
    const SIZE size = ZoomedPixelSize(object, renderer);
    // Only the metafile writer uses this colour.
    const OLE_COLOR background = object.border ? Get(object.border, &IOTVRuntimeBorder::get_BackgroundColor) : kNoColor;

    if (format == PictureFormat_Dib)
        SaveDibStreamAsPng(size, path, *stream);
    else if (format == PictureFormat_EnhMetafile)
        SaveMetafileStreamAsPng(size, path, *stream, background);
    else if (format == PictureFormat_FlashMovie)
        SaveStreamToFile(path, *stream);
}

} // namespace

ImageFile PublishImage(IPictureObject& picture, const ReportObject& object, ContentRendererCore& renderer)
{
    const PictureFormat format = GetOr(picture, &IPictureObject::get_PictureFormat);
    const std::wstring name = MakeImageFileName(renderer.Content().imageFilePrefix, format);
    // Incremented before it is read, so the first picture gets 1.
    const unsigned number = ++ImageFileCounter;
    CreateImageFile(picture, format, object, renderer, name);
    return {Join(renderer.Properties().imagePrefix, name, renderer.Properties().imageSuffix).ToWString(), number};
}

std::wstring ImageFilePath(std::wstring_view directory, std::wstring_view name)
{
    // Both "out" and "out\" with "a.png" give "out\a.png".
    return Join(directory, directory.ends_with(L'\\') ? L"" : L"\\", name).ToWString();
}

} // namespace folvane
