/*
 * Builds uncompressed bitmaps in memory, keeps a temporary folder for the files of a test, and
 * decodes PNG files into COLORREF pixels. ReadFileBytes serves both TakeFiles and ReadPng. A file
 * that cannot be deleted and a PNG that cannot be decoded become test failures, and the call still
 * returns.
 */
#include "support/image_files.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fstream>

namespace folvane::test {

Bytes Concatenate(std::initializer_list<Bytes> pieces)
{
    Bytes all;
    for (const Bytes& piece : pieces)
        all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

BITMAPINFOHEADER BitmapHeader(LONG width, LONG height, WORD bitCount, DWORD compression, DWORD colorsUsed)
{
    return {sizeof(BITMAPINFOHEADER), width, height, 1, bitCount, compression, 0, 0, 0, colorsUsed};
}

Bytes TwoColorBitmap(LONG width, LONG height, COLORREF left, COLORREF right)
{
    Bytes dib = BytesOf(BitmapHeader(width, height, 24));
    for (LONG y = 0; y < height; ++y) {
        for (LONG x = 0; x < width; ++x) {
            // With an odd width the middle column goes to the right: for a width of 5, columns 0
            // and 1 are left and 2 to 4 are right.
            const COLORREF color = x < width / 2 ? left : right;
            // A 24-bit bitmap stores its pixels as blue, green, red.
            dib.insert(dib.end(), {GetBValue(color), GetGValue(color), GetRValue(color)});
        }
        // Rows end on a 4-byte boundary. Rounding the whole size is enough because the header has
        // 40 bytes: a first row of 3 pixels brings it to 49, which becomes 52, so the row takes 12
        // bytes.
        dib.resize((dib.size() + 3) / 4 * 4);
    }
    return dib;
}

TemporaryFolder::TemporaryFolder()
{
    GUID guid;
    CoCreateGuid(&guid);
    m_path = std::filesystem::temp_directory_path() / (L"Bilder-\u00e4\u56fe-" + std::to_wstring(guid.Data1));
    EXPECT_TRUE(std::filesystem::create_directory(m_path));
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::wstring> TemporaryFolder::FileNames() const
{
    std::vector<std::wstring> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.push_back(entry.path().filename());
    return names;
}

std::multiset<Bytes> TemporaryFolder::TakeFiles() const
{
    std::multiset<Bytes> files;
    // The names are collected before the first deletion, so the folder does not change while it is
    // being listed.
    for (const std::wstring& name : FileNames()) {
        files.insert(ReadFileBytes(PathOf(name)));
        EXPECT_TRUE(DeleteFileW(PathOf(name).c_str())) << "a file is still open";
    }
    return files;
}

Bytes ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

DecodedPng ReadPng(const std::filesystem::path& path)
{
    const Bytes file = ReadFileBytes(path);
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        ADD_FAILURE() << image.message;
        return {};
    }
    // These bytes, read as a little-endian COLORREF, put red lowest and alpha highest: opaque red
    // is 0xFF0000FF, and the XOR below turns it into 0x000000FF.
    image.format = PNG_FORMAT_RGBA;
    DecodedPng png{LONG(image.width), LONG(image.height), std::vector<COLORREF>(image.width * image.height)};
    png_image_finish_read(&image, nullptr, png.pixels.data(), 0, nullptr);
    EXPECT_EQ(image.warning_or_error, 0u) << image.message;
    // Only an opaque pixel equals its colour.
    for (COLORREF& pixel : png.pixels)
        pixel ^= 0xFF000000;
    return png;
}

} // namespace folvane::test
