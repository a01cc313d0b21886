#pragma once

// Making bitmaps, and reading back the files that the library writes.

#include <windows.h>

#include <filesystem>
#include <set>
#include <span>
#include <vector>

namespace folvane::test {

using Bytes = std::vector<BYTE>;

template <class Value>
Bytes BytesOf(const Value& value)
{
    const auto* const start = reinterpret_cast<const BYTE*>(&value);
    return {start, start + sizeof(value)};
}

Bytes Concatenate(std::initializer_list<Bytes> pieces);

BITMAPINFOHEADER BitmapHeader(LONG width, LONG height, WORD bitCount, DWORD compression = BI_RGB, DWORD colorsUsed = 0);

/// A packed 24-bit bitmap whose left half has one colour and whose right half has another.
Bytes TwoColorBitmap(LONG width, LONG height, COLORREF left, COLORREF right);

/// A new, empty folder with a name outside ASCII, removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::wstring Path() const { return m_path; }
    std::wstring PathOf(std::wstring_view name) const { return m_path / name; }
    std::vector<std::wstring> FileNames() const;
    /// Reads and deletes the files.
    std::multiset<Bytes> TakeFiles() const;

private:
    std::filesystem::path m_path;
};

Bytes ReadFileBytes(const std::filesystem::path& path);

struct DecodedPng {
    LONG width = 0;
    LONG height = 0;
    /// Row by row from the top.
    std::vector<COLORREF> pixels;

    COLORREF At(LONG x, LONG y) const { return pixels.at(y * width + x); }
};

/// Fails the test when the file is no PNG.
DecodedPng ReadPng(const std::filesystem::path& path);

} // namespace folvane::test
