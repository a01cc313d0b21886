/*
 * Renders pictures and movies through a PictureBench and checks what lands in its folder: the size
 * and pixels of a PNG, the raw bytes of a movie, or nothing. The specs feed in empty, short or
 * foreign streams, and the bench either gives back the one resulting file or turns a failed render
 * into a code and a description. FileOf expects a single file in the folder, so each picture whose
 * file is read gets a bench of its own.
 */
#include "objects/pictures/image_file.h"

#include "pictures/picture_bench.h"

#include <shlwapi.h>

namespace folvane::test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);

/// Black in its top left and bottom right quarters, and nothing in the others.
PictureSpec CheckeredMetafile()
{
    const HDC recorder = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    PatBlt(recorder, 0, 0, 50, 50, BLACKNESS);
    PatBlt(recorder, 50, 50, 50, 50, BLACKNESS);
    return {PictureFormat_EnhMetafile, MemoryStream(FinishMetafile(recorder))};
}

/// The stream ends early, while its memory block still holds all the bytes.
ComPtr<IStream> CutShort(const Bytes& bytes, size_t size)
{
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    ComPtr<IStream> stream;
    CheckHResult(CreateStreamOnHGlobal(block, TRUE, stream.Put()));
    // SetSize may shrink the block as well, so the block is grown back and filled only afterwards.
    // Its handle must stay the same, because the stream goes on using it and, owing to TRUE above,
    // frees it on its last release.
    CheckHResult(stream->SetSize({.QuadPart = size}));
    EXPECT_EQ(GlobalReAlloc(block, bytes.size(), GMEM_MOVEABLE), block);
    std::ranges::copy(bytes, static_cast<BYTE*>(GlobalLock(block)));
    GlobalUnlock(block);
    return stream;
}

TEST(ImageFile, ABitmapIsShrunkToItsFrameButNeverEnlarged)
{
    // One side over the frame is enough to give a bitmap the frame's size: 100 by 101 becomes 200
    // by 100. A bitmap of 200 by 10 fits and keeps its size.
    const std::pair<SIZE, SIZE> cases[] = {{{400, 300}, {200, 100}}, {{100, 101}, {200, 100}}, {{200, 10}, {200, 10}}};
    for (const auto& [stored, written] : cases) {
        const DecodedPng png = ReadPng(PictureBench().FileOf(Picture({.at = kFrame}, Bitmap(stored.cx, stored.cy))));
        EXPECT_EQ(std::pair(png.width, png.height), std::pair(written.cx, written.cy));
        EXPECT_EQ(png.At(5, 5), kLeftColor);
        EXPECT_EQ(png.At(195, 5), kRightColor);
    }
}

TEST(ImageFile, AMetafileFillsItsZoomedFrameOverTheBackground)
{
    for (const auto& [background, seen] : {std::pair{kTransparent, kWhite}, {kYellow, kYellow}}) {
        PictureBench bench;
        bench.Renderer()->put_ZoomFactor(1.5);
        const DecodedPng png =
            ReadPng(bench.FileOf(Picture({.at = kFrame, .border = {.background = background}}, CheckeredMetafile())));
        EXPECT_EQ(std::pair(png.width, png.height), std::pair(300L, 150L));
        // The image is 300 by 150, so its quarters meet at (150, 75). The four points lie top
        // left, top right, bottom left and bottom right, and only the first and last are drawn
        // black.
        EXPECT_THAT((std::array{png.At(140, 65), png.At(160, 65), png.At(140, 85), png.At(295, 145)}),
                    ElementsAre(0, seen, seen, 0));
    }
}

TEST(ImageFile, BytesThatAreNoMetafileGiveABlankPicture)
{
    for (const Bytes& bytes : {Bytes(), Bytes(200, 1)}) {
        const auto picture = Picture({.at = kFrame}, {PictureFormat_EnhMetafile, MemoryStream(bytes)});
        EXPECT_TRUE(ReadPng(PictureBench().FileOf(picture)).pixels == std::vector(200 * 100, kWhite));
    }
}

TEST(ImageFile, AMovieIsCopiedAsFarAsItsStreamGoes)
{
    PictureBench bench;
    // The block holds eight bytes but the stream ends after three, so a copy by block size would
    // bring 1 to 5 along.
    const std::wstring path = bench.FileOf(Flash({}, {.stream = CutShort({'F', 'W', 'S', 1, 2, 3, 4, 5}, 3)}));
    EXPECT_TRUE(path.ends_with(L"}.swf"));
    EXPECT_EQ(ReadFileBytes(path), (Bytes{'F', 'W', 'S'}));
}

TEST(ImageFile, WithoutAUsablePictureTheElementStandsWithoutAFile)
{
    const Bytes bitmap = TwoColorBitmap(4, 4, 0, 0);
    PictureBench bench;
    // In turn: no picture, the format number 2 over complete bitmap bytes, an empty bitmap, and
    // one whose last byte lies past the stream's end.
    for (const PictureSpec& picture : {PictureSpec{},
                                       {static_cast<PictureFormat>(2), MemoryStream(bitmap)},
                                       {PictureFormat_Dib, MemoryStream({})},
                                       {PictureFormat_Dib, CutShort(bitmap, bitmap.size() - 1)}})
        EXPECT_THAT(bench.Content(Picture({}, picture)), StartsWith(R"(<img src="get?p_GUID.png&amp;v")"));
    EXPECT_THAT(bench.folder.FileNames(), testing::IsEmpty());
}

TEST(ImageFile, AFileThatCannotBeMadeFailsTheRenderWithItsPath)
{
    PictureBench bench;
    const std::wstring missing = bench.folder.PathOf(L"missing");
    Put(bench.Renderer(), &IReportContentRenderer::put_ImageOutputDirectory, missing);
    for (const ObjectPtr& object :
         {Picture({}, Bitmap()), Picture({}, CheckeredMetafile()), Flash({}, {.stream = MemoryStream(Bytes(3))})}) {
        const Failure failure = bench.FailureToRender(object);
        EXPECT_EQ(failure.code, E_ACCESSDENIED);
        // The rest of the file name is a GUID that differs from run to run, so the match stops at
        // its opening brace.
        EXPECT_THAT(failure.description, HasSubstr(ToUtf8(missing) + "\\p_{"));
    }
}

TEST(ImageFile, OtherFailuresKeepTheirCodes)
{
    PictureBench bench;
    const auto foreignStream = ComPtr<IStream>::Adopt(SHCreateMemStream(nullptr, 0));
    EXPECT_EQ(bench.FailureToRender(Picture({}, {PictureFormat_Dib, foreignStream})).code, E_NOTIMPL);
    // At kFrame's 15 units to the pixel, each side has about 66,666 pixels, which makes over four
    // billion in all.
    const auto huge = Picture({.at = {0, 0, 1'000'000, 1'000'000}}, CheckeredMetafile());
    EXPECT_EQ(bench.FailureToRender(huge).code, E_OUTOFMEMORY);
    const FailCall fault("get_PictureStream", E_ABORT);
    EXPECT_EQ(bench.FailureToRender(Picture({}, Bitmap())).code, E_ABORT);
}

TEST(ImageFile, ThePathHasOneBackslash)
{
    EXPECT_EQ(ImageFilePath(L"C:\\a", L"b"), L"C:\\a\\b");
    EXPECT_EQ(ImageFilePath(L"C:\\a\\", L"b"), L"C:\\a\\b");
    EXPECT_EQ(ImageFilePath(L"", L"b"), L"\\b");
}

} // namespace
} // namespace folvane::test
