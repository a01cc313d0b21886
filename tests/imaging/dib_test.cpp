/*
 * Takes pictures through the whole life of a CDib: reading a packed bitmap, stretching,
 * converting, compressing, drawing and writing as PNG or BMP. Results are checked by decoding the
 * written file or by reading pixels from a canvas, so that GDI serves as a second opinion on the
 * code's own decoding. The DibFiles fixture gives each test a temporary file, and Load turns bytes
 * into a CDib. The remaining tests cover the encoder, file writer, resampler and system color
 * bitmap directly.
 */
#include "imaging/fixtures.h"
#include "imaging/png_encoder.h"
#include "imaging/resampler.h"
#include "imaging/system_helpers.h"
#include "imaging/whole_file.h"

#include <fcntl.h>
#include <io.h>

#include <numeric>
#include <random>
#include <thread>

namespace folvane::test {
namespace {

using testing::ElementsAre;

CDib Load(const Bytes& bytes, bool isWin9x = false)
{
    CDib dib(isWin9x);
    EXPECT_EQ(dib.CreateFromPackedDib(bytes), S_OK);
    return dib;
}

COLORREF ColorAt(const PackedDib& dib, size_t column, size_t row)
{
    const RGBTRIPLE pixel = GetDibPixelRgb(dib, column, row);
    return RGB(pixel.rgbtRed, pixel.rgbtGreen, pixel.rgbtBlue);
}

/// An 8-bit bitmap in which the pixel value is the red channel. The width is a multiple of four or there is one row.
Bytes RedScaleBitmap(LONG width, LONG height, Bytes rows)
{
    std::array<RGBQUAD, 256> table{};
    for (size_t i = 0; i < table.size(); ++i)
        table[i].rgbRed = i;
    // Pads the data to a multiple of four, as bitmap rows require: 21 bytes become 24. This pads
    // the end only, hence the limit on the width.
    rows.resize((rows.size() + 3) / 4 * 4);
    return Concatenate({BytesOf(BitmapHeader(width, height, 8)), BytesOf(table), rows});
}

class DibFiles : public testing::Test {
protected:
    DecodedPng ThroughPng(const CDib& dib)
    {
        EXPECT_EQ(dib.WritePng(m_path), S_OK);
        return ReadPng(m_path);
    }

    /// The data of the first chunk of that type in the file that was last written.
    std::optional<Bytes> Chunk(std::string_view type) const
    {
        const Bytes file = ReadFileBytes(m_path);
        // Searches the raw bytes for the type name. A PNG chunk stores its length, high byte
        // first, in the four bytes before the type; only the lower two are read, which covers
        // chunks of up to 65535 bytes.
        const auto found = std::ranges::search(file, type);
        if (found.empty())
            return std::nullopt;
        return Bytes(found.end(), found.end() + (found.begin()[-2] << 8 | found.begin()[-1]));
    }

    // Must be declared before m_path, whose initializer asks it for a path.
    TemporaryFolder m_folder;
    std::wstring m_path = m_folder.PathOf(L"picture");
};

TEST_F(DibFiles, EveryBitmapFormKeepsItsPixels)
{
    for (const BitmapForm& form : BitmapForms()) {
        SCOPED_TRACE(form.name);
        const DecodedPng png = ThroughPng(Load(form.bytes));
        EXPECT_EQ(png.width, 3);
        EXPECT_EQ(png.pixels, form.pixels);
    }
}

TEST_F(DibFiles, EveryFormButRunLengthStretchesToExactlyTheSize)
{
    for (const BitmapForm& form : BitmapForms()) {
        SCOPED_TRACE(form.name);
        CDib dib = Load(form.bytes);
        // Run-length forms refuse to stretch and must keep their 3 by 2 pixels. The corner checks
        // below hold for both outcomes because they use the size of the decoded picture.
        const bool stretches = !form.name.starts_with("RLE");
        ASSERT_EQ(dib.StretchTo({30, 60}), stretches);
        ASSERT_EQ(dib.GetSize(), (stretches ? SIZE{30, 60} : SIZE{3, 2}));
        const DecodedPng png = ThroughPng(dib);
        EXPECT_EQ(png.At(0, 0), form.pixels[0]);
        EXPECT_EQ(png.At(png.width - 1, 0), form.pixels[2]);
        EXPECT_EQ(png.At(0, png.height - 1), form.pixels[3]);
    }
}

TEST_F(DibFiles, PngHasAPaletteOnlyUpToEightBitsAndAlwaysAResolution)
{
    // Five colors in a 4-bit bitmap must give a palette of five entries, 15 bytes, not sixteen. In
    // the expected IHDR, 4 is the bit depth and 3 the palette color type; the 32-bit picture below
    // gives depth 8 and type 2, which is RGB without alpha.
    BITMAPINFOHEADER header = BitmapHeader(1, 1, 4, BI_RGB, 5);
    header.biXPelsPerMeter = 0x0EC4;
    header.biYPelsPerMeter = 0x1000;
    ThroughPng(Load(Concatenate({BytesOf(header), Bytes(5 * 4 + 4)})));
    EXPECT_EQ(Chunk("IHDR"), (Bytes{0, 0, 0, 1, 0, 0, 0, 1, 4, 3, 0, 0, 0}));
    EXPECT_EQ(Chunk("PLTE"), Bytes(5 * 3));
    EXPECT_EQ(Chunk("pHYs"), (Bytes{0, 0, 0x0E, 0xC4, 0, 0, 0x10, 0, 1}));

    ThroughPng(Load(Concatenate({BytesOf(BitmapHeader(1, 1, 32)), Bytes(4)})));
    EXPECT_EQ(Chunk("IHDR"), (Bytes{0, 0, 0, 1, 0, 0, 0, 1, 8, 2, 0, 0, 0}));
    EXPECT_EQ(Chunk("PLTE"), std::nullopt);
    EXPECT_EQ(Chunk("pHYs"), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(DibFiles, BmpIsTheFileHeaderAndThePackedBitmap)
{
    BITMAPINFOHEADER header = BitmapHeader(2, 1, 1);
    header.biSizeImage = 4;
    const Bytes packed = Concatenate({BytesOf(header), {1, 2, 3, 0, 4, 5, 6, 0}, {0x80, 0, 0, 0}});
    ASSERT_EQ(Load(packed).WriteBmp(m_path), S_OK);
    // The file header takes 14 bytes, the bitmap header 40, the color table 8 and the row 4. The
    // file size is therefore 66 and the pixels start at 62.
    EXPECT_EQ(ReadFileBytes(m_path), Concatenate({{'B', 'M', 66, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0}, packed}));
}

TEST_F(DibFiles, NothingIsWrittenWithoutAPictureOrAFolder)
{
    EXPECT_EQ(CDib().WritePng(m_path), E_FAIL);
    EXPECT_EQ(CDib().WriteBmp(m_path), E_FAIL);
    EXPECT_EQ(Load(TwoColorBitmap(2, 2, kRed, kBlue)).WritePng(m_folder.PathOf(L"missing\\a.png")), E_ACCESSDENIED);
    EXPECT_TRUE(m_folder.FileNames().empty());
}

/// What the process writes to its standard error while it lives.
class StandardErrorCapture {
public:
    StandardErrorCapture()
    {
        // Text buffered earlier must go to the old target before descriptor 2 is redirected. The
        // old target was already duplicated by the initializer of m_saved.
        std::fflush(stderr);
        m_file = _wopen(m_path.c_str(), _O_CREAT | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
        _dup2(m_file, 2);
    }
    ~StandardErrorCapture() { Stop(); }

    Bytes Text()
    {
        // The capture has to end first, so that buffered text reaches the file and the file is
        // closed before it is read.
        Stop();
        return ReadFileBytes(m_path);
    }

private:
    void Stop()
    {
        // Text and the destructor both call this. The first call sets m_saved to -1, which makes a
        // later one do nothing.
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        _dup2(m_saved, 2);
        _close(std::exchange(m_saved, -1));
        _close(m_file);
    }

    // Destroyed after the destructor body has closed the file inside it.
    TemporaryFolder m_folder;
    std::wstring m_path = m_folder.PathOf(L"stderr");
    int m_saved = _dup(2);
    int m_file = -1;
};

TEST(PngEncoder, FailsWithoutAWordToTheHostsConsole)
{
    StandardErrorCapture console;
    // The width is left out and so is zero, which the encoder must report through its result
    // alone.
    DibFormat noWidth{};
    noWidth.header = {.biSize = sizeof(BITMAPINFOHEADER), .biHeight = 1, .biPlanes = 1, .biBitCount = 24};
    EXPECT_FALSE(EncodePng(PackedDib(noWidth)));
    EXPECT_EQ(console.Text(), Bytes());
}

TEST(WholeFile, AWriteThatBreaksOffIsAFailure)
{
    const std::wstring name = L"\\\\.\\pipe\\folvane-" + std::to_wstring(GetCurrentProcessId());
    // The pipe exists before the writer opens it and buffers only about 16 bytes. The reader takes
    // one byte and closes its end, so a write of 1 MiB breaks off after it has begun.
    const HANDLE pipe = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE, 1, 0, 16, 0, nullptr);
    std::jthread reader([pipe] {
        BYTE first;
        DWORD count;
        ConnectNamedPipe(pipe, nullptr);
        ReadFile(pipe, &first, 1, &count, nullptr);
        CloseHandle(pipe);
    });
    const HRESULT result = WriteWholeFile(name, Bytes(1 << 20));
    EXPECT_TRUE(FAILED(result));
    // E_ACCESSDENIED is what a file in a missing folder gives. Any other failure shows that the
    // pipe was opened and the writing itself failed.
    EXPECT_NE(result, E_ACCESSDENIED);
}

TEST(Dib, AFailedStretchLeavesThePicture)
{
    CDib dib = Load(TwoColorBitmap(500, 100, kRed, kBlue));
    // A zero side, a negative side and 400 million pixels are all refused. An empty CDib, in
    // contrast, accepts a stretch because there is nothing to do.
    for (const SIZE size : {SIZE{0, 10}, SIZE{10, -10}, SIZE{20'000, 20'000}})
        EXPECT_FALSE(dib.StretchTo(size));
    EXPECT_EQ(dib.GetSize(), (SIZE{500, 100}));
    EXPECT_TRUE(CDib().StretchTo({1, 1}));
}

TEST(Dib, ReadsSectionsOfEitherRowOrderButNoDeviceBitmap)
{
    for (const LONG height : {2, -2}) {
        CDC dc = CDC::CreateCompatibleDC();
        const CBitmap section(
            CreateDIBSection(dc.Get(), TrueColorFormat({1, height}).Info(), DIB_RGB_COLORS, nullptr, nullptr, 0));
        // The selection ends with this statement, so the section is no longer selected when it is
        // read.
        if (const Selection selection(dc, section); selection)
            SetPixel(dc.Get(), 0, 0, kBlue);
        CDib dib;
        ASSERT_EQ(dib.CreateFromBitmap(section), S_OK);
        // Pixels are stored blue first, so byte 0 of the top row is the blue just drawn, whichever
        // way the rows are stored. Detach hands the picture over, which leaves the size at zero.
        EXPECT_EQ(dib.Detach()->RowFromTop(0)[0], 255);
        EXPECT_EQ(dib.GetSize(), SIZE{});
    }
    EXPECT_EQ(CDib().CreateFromBitmap(CBitmap(CreateBitmap(1, 1, 1, 1, nullptr))), E_FAIL);
}

TEST(Dib, ConvertsOnlyToTheFormatsThatGdiWrites)
{
    const PackedDib source = *ReadPackedDib(TwoColorBitmap(2, 1, kBlack, kWhite));
    for (const int bitCount : {0, 1, 4, 8, 24}) {
        const std::optional<PackedDib> result = CDib::ConvertToBitCount(source, bitCount, BI_RGB);
        ASSERT_TRUE(result) << bitCount;
        // A bit count of 0 asks for the default, which is 24.
        EXPECT_EQ(result->BitCount(), bitCount ? bitCount : 24);
        EXPECT_EQ(ColorAt(*result, 0, 0), kBlack);
        EXPECT_EQ(ColorAt(*result, 1, 0), kWhite);
    }
    for (const auto& [bitCount, compression] : {std::pair{16, BI_RGB}, {32, BI_RGB}, {0, BI_RLE8}, {8, BI_RLE4}})
        EXPECT_FALSE(CDib::ConvertToBitCount(source, bitCount, compression)) << bitCount;
}

TEST(Dib, DrawLeavesTheContextAsItWas)
{
    Canvas canvas;
    // A mode other than the default, so that a context reset to its defaults would not pass as
    // restored.
    SetStretchBltMode(canvas.dc.Get(), WHITEONBLACK);
    EXPECT_TRUE(Load(TwoColorBitmap(8, 8, kRed, kBlue)).Draw(canvas.dc, {10, 10, 50, 20}, 24));
    EXPECT_THAT((std::array{canvas.At(9, 15), canvas.At(12, 15), canvas.At(47, 15), canvas.At(50, 15)}),
                ElementsAre(kWhite, kRed, kBlue, kWhite));
    EXPECT_EQ(GetStretchBltMode(canvas.dc.Get()), WHITEONBLACK);
}

TEST(Dib, Windows9xShrinksThroughACopyThatIsKeptForItsWidthAndPicture)
{
    Canvas canvas;
    CDib dib(true);
    // Black above red. Drawn one pixel high it is a mix, which is stretched while the copy is in use.
    ASSERT_TRUE(dib.SetDib(*ReadPackedDib(RedScaleBitmap(4, 2, {255, 255, 255, 255, 0, 0, 0, 0}))));
    ASSERT_TRUE(dib.DrawScaled(canvas.dc, {0, 0, 2, 1}));
    const COLORREF mix = canvas.At(0, 0);
    EXPECT_THAT(GetRValue(mix), testing::AllOf(testing::Gt(200), testing::Lt(255)));
    // The width is still 2, so the copy made for a height of 1 is used again and the top pixel
    // stays mixed. At a width of 40 the picture itself is drawn and the top is black. A new
    // picture must discard the copy, or the blue check below would see the old colors.
    ASSERT_TRUE(dib.DrawScaled(canvas.dc, {0, 0, 2, 20}));
    EXPECT_EQ(canvas.At(0, 0), mix);
    ASSERT_TRUE(dib.DrawScaled(canvas.dc, {0, 0, 40, 20}));
    EXPECT_EQ(canvas.At(0, 0), kBlack);

    ASSERT_TRUE(dib.SetDib(*ReadPackedDib(TwoColorBitmap(4, 2, kBlue, kBlue))));
    ASSERT_TRUE(dib.DrawScaled(canvas.dc, {0, 0, 2, 1}));
    EXPECT_GT(GetBValue(canvas.At(0, 0)), 250);
    EXPECT_FALSE(CDib().DrawScaled(canvas.dc, {0, 0, 2, 1}));
}

TEST(Dib, Windows9xTakesARunLengthPictureForDisplayUnpacked)
{
    const std::vector<BitmapForm> forms = BitmapForms();
    const BitmapForm& rle8 = *std::ranges::find(forms, "RLE8", &BitmapForm::name);
    for (const bool isWin9x : {false, true}) {
        CDib dib(isWin9x);
        ASSERT_TRUE(dib.SetDib(*ReadPackedDib(rle8.bytes)));
        Canvas canvas;
        ASSERT_TRUE(dib.DrawScaled(canvas.dc, {0, 0, 3, 2}));
        EXPECT_EQ((std::vector{canvas.At(0, 0), canvas.At(1, 0), canvas.At(2, 0), canvas.At(0, 1), canvas.At(1, 1),
                               canvas.At(2, 1)}),
                  rle8.pixels);
        // Both settings draw the same pixels, so only the held picture shows the difference:
        // run-length data at 8 bits, or unpacked at 24.
        const PackedDib held = *dib.Detach();
        EXPECT_EQ(held.IsCompressed(), !isWin9x);
        EXPECT_EQ(held.BitCount(), isWin9x ? 24 : 8);
    }
}

TEST(Resampler, WeighsTheNearestPixelMost)
{
    // From (-0.5, -0.5) the weights are 0.6206, 0.0188 twice and 0.0022: (124 + 1 + 0 + 0) / 0.6604.
    const PackedDib source = *ReadPackedDib(Concatenate(
        {BytesOf(BitmapHeader(2, 2, 32)), BytesOf(std::array<DWORD, 4>{200 << 16, 100 << 16, 50 << 16, 255 << 16})}));
    // Each product is cut to a whole number before adding: 1.88 counts as 1, while 0.94 and 0.56
    // count as 0. 125 / 0.6604 = 189.3 gives 189; with the fractions kept it would be 193.
    EXPECT_EQ(ColorAt(ResampleDib({1, 1}, source, {10.5f, 0.25f}).value(), 0, 0), RGB(189, 0, 0));
}

TEST(Resampler, KeepsTheBrightnessOfSixteenBitsAndStaysInsideASinglePixel)
{
    const PackedDib source = *ReadPackedDib(Concatenate({BytesOf(BitmapHeader(1, 1, 16)), {0x00, 0x7C, 0, 0}}));
    const PackedDib result = ResampleDib({3, 2}, source, {10.5f, 0.25f}).value();
    EXPECT_EQ(result.Size(), (SIZE{3, 2}));
    // 0x7C00 is full red in five bits and must widen to nearly 255. Pixels outside the source must
    // not darken the result. Red is the low byte of a COLORREF, so the tolerance of 2 leaves no
    // room for any green or blue.
    EXPECT_NEAR(ColorAt(result, 2, 1), kRed, 2);
    EXPECT_FALSE(ResampleDib({0, 2}, source, {10.5f, 0.25f}));
}

TEST(Rle8, EncodesRunsAndLiteralsAndOnlyWhenThatIsSmaller)
{
    const auto encode = [](const Bytes& row) {
        CDib dib = Load(RedScaleBitmap(row.size(), 1, row));
        EXPECT_EQ(dib.CompressRle8(), S_OK);
        const PackedDib result = *dib.Detach();
        return result.IsCompressed() ? Bytes(result.Bits().begin(), result.Bits().end()) : Bytes();
    };
    // One run holds at most 255 pixels, so 300 become 255 + 45. The pairs 0, 0 and 0, 1 end the
    // row and the bitmap.
    EXPECT_EQ(encode(Bytes(300, 7)), (Bytes{255, 7, 45, 7, 0, 0, 0, 1}));
    // A literal needs at least three pixels, because 0, 1 and 0, 2 have other meanings. The single
    // 9 therefore borrows two pixels from the run before it, 18 + 3 = 21, and a zero pads the
    // literal to an even length.
    EXPECT_EQ(encode(Concatenate({Bytes(20, 7), {9}})), (Bytes{18, 7, 0, 3, 7, 7, 9, 0, 0, 0, 0, 1}));
    // As a literal these eight bytes would take 2 + 8, plus 4 for the end marks, so the picture
    // stays uncompressed and the call still succeeds.
    EXPECT_EQ(encode({1, 2, 3, 4, 5, 6, 7, 8}), Bytes());
    EXPECT_EQ(Load(TwoColorBitmap(8, 8, kRed, kRed)).CompressRle8(), E_FAIL);
}

TEST_F(DibFiles, GdiDecodesRle8ToTheSamePixels)
{
    std::mt19937 random(8);
    for (const LONG height : {20, -20}) {
        // The first row ends in a literal that is too short for the format.
        Bytes rows(256);
        // 256 different values exceed the longest literal, 255, by one pixel.
        std::iota(rows.begin(), rows.end(), 0);
        while (rows.size() < 256 * 20)
            rows.insert(rows.end(), random() % 3 ? 1 + random() % 2 : random() % 90, random());
        // The last run may overshoot the picture and is cut off here.
        rows.resize(256 * 20);
        CDib dib = Load(RedScaleBitmap(256, height, rows));
        const DecodedPng plain = ThroughPng(dib);
        ASSERT_EQ(dib.CompressRle8(), S_OK);
        EXPECT_EQ(ThroughPng(dib).pixels, plain.pixels);

        Canvas canvas({256, 20});
        ASSERT_TRUE(dib.Draw(canvas.dc, {0, 0, 256, 20}, 8));
        for (size_t i = 0; i < plain.pixels.size(); ++i)
            ASSERT_EQ(canvas.At(i % 256, i / 256), plain.pixels[i]) << i;
        // Without compression the comparisons above would prove nothing.
        EXPECT_TRUE(dib.Detach()->IsCompressed());
    }
}

TEST_F(DibFiles, RunLengthDataMayHoldTheLongestLiteralMovesAndExcess)
{
    const Bytes table{0, 0, 255, 0, 255, 0, 0, 0};
    // The bottom row is a literal of 255 red pixels, then a run of nine blue ones of which only
    // one fits. After the end of that row, 0, 2, 3, 1 moves three pixels right and one row up, to
    // the top row, where one blue pixel is set at (3, 0). The final run lies beyond the last row
    // and is ignored. Skipped pixels are black, not color 0, which is red here.
    const Bytes data = Concatenate({{0, 255}, Bytes(256), {9, 1, 0, 0}, {0, 2, 3, 1, 1, 1, 0, 0}, {5, 1}});
    const DecodedPng png = ThroughPng(Load(Concatenate({BytesOf(BitmapHeader(256, 3, 8, BI_RLE8, 2)), table, data})));
    EXPECT_THAT((std::array{png.At(254, 2), png.At(255, 2), png.At(0, 1), png.At(3, 0), png.At(4, 0)}),
                ElementsAre(kRed, kBlue, kBlack, kBlue, kBlack));
}

TEST(SysColorBitmap, TheColorOfTheFirstPixelBecomesTheButtonFace)
{
    // The first pixel has value 9, so that color is replaced by the button face, while value 255
    // keeps its red.
    const CBitmap bitmap = LoadSysColorBitmap(RedScaleBitmap(2, 1, {9, 255}));
    CDC dc = CDC::CreateCompatibleDC();
    const Selection selection(dc, bitmap);
    EXPECT_EQ(GetPixel(dc.Get(), 0, 0), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(GetPixel(dc.Get(), 1, 0), kRed);
    EXPECT_FALSE(LoadSysColorBitmap(nullptr, nullptr));
}

} // namespace
} // namespace folvane::test
