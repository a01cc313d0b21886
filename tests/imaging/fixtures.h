#pragma once

#include "imaging/dib.h"
#include "imaging/dib_conversion.h"
#include "imaging/dib_reader.h"
#include "imaging/geometry.h"
#include "support/image_files.h"

#include <string>

namespace folvane::test {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

/// A white memory surface.
struct Canvas {
    explicit Canvas(SIZE size = {100, 100}) : bitmap(CreateDibSection(dc, TrueColorFormat(size)))
    {
        dc.PatBlt(0, 0, size.cx, size.cy, WHITENESS);
    }
    COLORREF At(int x, int y) const { return GetPixel(dc.Get(), x, y); }

    CDC dc = CDC::CreateCompatibleDC();
    CBitmap bitmap;
    Selection<CBitmap> selection{dc, bitmap};
};

/// One picture of 3 × 2 pixels in one of the forms that a bitmap can have.
struct BitmapForm {
    std::string name;
    Bytes bytes;
    std::vector<COLORREF> pixels;
};
std::vector<BitmapForm> BitmapForms();

/// A metafile of 100 × 100 units with shapes, a path, text, a region and bitmaps.
Bytes VariedMetafile();

} // namespace folvane::test
