/*
 * Feeds truncated, contradictory and randomly changed bitmaps and metafiles to the readers and
 * players. GuardedMemory puts most of these inputs directly before a page without access, so that
 * reading too far faults at once. Mutated makes the random variants from fixed seeds, which makes
 * a failing run repeatable. Counts of GDI objects before and after the long loops show leaks, and
 * one test first proves that the count notices a single brush.
 */
#include "imaging/fixtures.h"
#include "imaging/metafile_player.h"
#include "support/resource_use.h"

#include <cstring>
#include <random>

namespace folvane::test {
namespace {

/// Memory that ends at a page without access, so that reading past a picture stops the test.
class GuardedMemory {
public:
    // The member initializer has already reserved both halves. Only the first is committed here,
    // so the second half stays without access.
    GuardedMemory() { VirtualAlloc(m_start, kSize, MEM_COMMIT, PAGE_READWRITE); }
    ~GuardedMemory() { VirtualFree(m_start, 0, MEM_RELEASE); }

    // Aligns the end of the copy, not its start, with the boundary: 100 bytes begin at offset
    // 65436. The bytes must fit in kSize, and the next call may overwrite what an earlier span
    // shows.
    std::span<const BYTE> Place(const Bytes& bytes)
    {
        const std::span place = std::span(m_start, kSize).last(bytes.size());
        std::ranges::copy(bytes, place.begin());
        return place;
    }

private:
    static constexpr size_t kSize = 0x10000;
    BYTE* m_start = static_cast<BYTE*>(VirtualAlloc(nullptr, 2 * kSize, MEM_RESERVE, PAGE_NOACCESS));
};

// Makes one to four changes and keeps the length. A change is either one random byte or an extreme
// value in an aligned 32-bit field; with 10 bytes the field offsets are 0 and 4, so the write
// stays inside. At least four bytes are needed.
Bytes Mutated(Bytes bytes, std::mt19937& random)
{
    constexpr DWORD kExtremes[] = {0, 1, 2, 3, 0xFF, 0xFFFF, 0x10000, 0x1000000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    for (int changes = 1 + random() % 4; changes > 0; --changes) {
        if (random() % 2)
            bytes[random() % bytes.size()] = random();
        else
            std::memcpy(&bytes[random() % (bytes.size() / 4) * 4], &kExtremes[random() % std::size(kExtremes)], 4);
    }
    return bytes;
}

std::vector<BYTE> Pixels(const Canvas& canvas)
{
    DIBSECTION section{};
    GetObjectW(canvas.bitmap.GetSafeHandle(), sizeof(section), &section);
    const auto* const bits = static_cast<const BYTE*>(section.dsBm.bmBits);
    return {bits, bits + DibImageSize(section.dsBmih)};
}

std::vector<BYTE> Played(std::span<const BYTE> metafile)
{
    Canvas canvas;
    PlayMetafileBytes(canvas.dc, metafile, {0, 0, 100, 100});
    return Pixels(canvas);
}

TEST(DamagedInput, TheObjectCountSeesALeak)
{
    const size_t before = GdiObjectCount();
    const CBrush brush(kRed);
    EXPECT_EQ(GdiObjectCount(), before + 1);
}

TEST(DamagedInput, ATruncatedBitmapIsRefused)
{
    GuardedMemory memory;
    for (BitmapForm& form : BitmapForms()) {
        // Cut short by its repeated masks, this one is a complete bitmap again.
        if (form.name == "V5, masks repeated")
            continue;
        // The byte is removed before the check, so the complete form is not tried but the empty
        // input is.
        while (!form.bytes.empty()) {
            form.bytes.pop_back();
            EXPECT_FALSE(ReadPackedDib(memory.Place(form.bytes))) << form.name << " of " << form.bytes.size();
        }
    }
}

TEST(DamagedInput, ALyingHeaderIsRefused)
{
    // Several sizes are chosen to wrap in 32 bits: 0x8000000 pixels of 32 bits are 2^32 bits,
    // 0x10000 rows of 0x10000 bytes are 2^32 bytes, and 0x40000000 colors of 4 bytes are 2^32
    // bytes. INT32_MIN has no positive counterpart as a height.
    const BITMAPINFOHEADER headers[] = {
        BitmapHeader(0, 1, 24),
        BitmapHeader(-1, 1, 24),
        BitmapHeader(1, INT32_MIN, 24),
        BitmapHeader(1, 1, 7),
        BitmapHeader(1, 1, 24, BI_PNG),
        BitmapHeader(1, 1, 24, BI_RLE8),
        BitmapHeader(1, 1, 32, BI_BITFIELDS),
        BitmapHeader(1, 1, 8, BI_RGB, 0x40000000),
        BitmapHeader(0x8000000, 1, 32),
        BitmapHeader(0x10000, 0x10000, 8),
        BitmapHeader(INT32_MAX, INT32_MAX, 32),
        BitmapHeader(30'000, 30'000, 8, BI_RLE8),
        BitmapHeader(1, -1, 8, BI_RLE8),
    };
    // The 2000 zero bytes are ample for the one-pixel headers, so those are not refused merely for
    // missing data. They also make the color masks of the BI_BITFIELDS header zero.
    for (const BITMAPINFOHEADER& header : headers)
        EXPECT_FALSE(ReadPackedDib(Concatenate({BytesOf(header), Bytes(2000)}))) << &header - headers;
}

TEST(DamagedInput, AMutatedBitmapIsRefusedOrWritten)
{
    const TemporaryFolder folder;
    GuardedMemory memory;
    std::mt19937 random(1);
    const auto convert = [&](const Bytes& bytes) {
        CDib dib;
        if (FAILED(dib.CreateFromPackedDib(memory.Place(bytes))))
            return;
        // The result is ignored because a refused stretch leaves the picture, which must still be
        // writable.
        if (random() % 2)
            dib.StretchTo({2, 5});
        EXPECT_EQ(dib.WritePng(folder.PathOf(L"a.png")), S_OK) << testing::PrintToString(bytes);
    };
    const std::vector<BitmapForm> forms = BitmapForms();
    for (const BitmapForm& form : forms)
        convert(form.bytes);

    // Counted after each sound form has been converted, so that objects created on first use and
    // then kept do not look like leaks.
    const size_t objects = GdiObjectCount();
    for (size_t i = 0; i < 1000; ++i)
        convert(Mutated(forms[i % forms.size()].bytes, random));
    EXPECT_EQ(GdiObjectCount(), objects);
}

TEST(Metafile, ASoundOneLooksAsGdiPlaysIt)
{
    const Bytes bytes = VariedMetafile();
    Canvas canvas;
    const HENHMETAFILE metafile = SetEnhMetaFileBits(bytes.size(), bytes.data());
    const RECT frame{0, 0, 100, 100};
    ASSERT_TRUE(PlayEnhMetaFile(canvas.dc.Get(), metafile, &frame));
    DeleteEnhMetaFile(metafile);
    // Without this check, two blank canvases would also compare equal.
    EXPECT_EQ(canvas.At(5, 5), kRed);
    EXPECT_TRUE(Played(bytes) == Pixels(canvas));
}

TEST(DamagedInput, ATruncatedMetafileDrawsNothing)
{
    GuardedMemory memory;
    const std::vector<BYTE> blank = Pixels(Canvas());
    for (Bytes bytes = VariedMetafile(); !bytes.empty();) {
        bytes.pop_back();
        // Even the records before the cut must leave no trace, so a metafile cannot be drawn while
        // it is still being checked.
        ASSERT_TRUE(Played(memory.Place(bytes)) == blank) << bytes.size();
    }
}

TEST(DamagedInput, AMutatedMetafileNeitherCrashesNorLeaks)
{
    GuardedMemory memory;
    std::mt19937 random(2);
    const Bytes sound = VariedMetafile();
    Played(sound);

    const size_t objects = GdiObjectCount();
    for (int i = 0; i < 5000; ++i)
        Played(memory.Place(Mutated(sound, random)));
    EXPECT_EQ(GdiObjectCount(), objects);
}

} // namespace
} // namespace folvane::test
