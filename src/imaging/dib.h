#pragma once

#include "com/platform.h"
#include "imaging/device_context.h"
#include "imaging/packed_dib.h"
#include "text/strings.h"

#include <optional>

namespace folvane {

/// Holds one picture, scales and draws it, and writes it to a file. An operation that fails leaves it as it was.
class CDib {
public:
    explicit CDib(bool isWin9x = IsWin9xPlatform()) noexcept : m_isWin9x(isWin9x) {}

    void Free() noexcept;
    void Attach(PackedDib image) noexcept;
    std::optional<PackedDib> Detach() noexcept;

    /// E_FAIL for bytes that are no complete bitmap.
    HRESULT CreateFromPackedDib(std::span<const BYTE> bytes);
    /// E_FAIL unless the bitmap is a DIB section.
    HRESULT CreateFromBitmap(const CBitmap& bitmap);

    /// Zero when empty.
    SIZE GetSize() const noexcept { return m_image ? m_image->Size() : SIZE{}; }

    /// Stretches the whole picture into `destination`, on a device of `bitCount` bits.
    bool Draw(CDC& dc, const RECT& destination, int bitCount) const noexcept;
    /// Scales to exactly `size`, whatever the aspect ratio. Fails for a run-length picture.
    bool StretchTo(SIZE size);
    /// Encodes a plain 8-bit picture when that makes it smaller. E_FAIL for any other picture.
    HRESULT CompressRle8();

    /// E_FAIL when there is nothing that can be encoded; otherwise as `WriteWholeFile`.
    HRESULT WritePng(TerminatedText path) const;
    HRESULT WriteBmp(TerminatedText path) const;

    /// Converts through a bitmap in the screen's format. A bit count of 0 keeps that of `dib`.
    static std::optional<PackedDib> ConvertToBitCount(const PackedDib& dib, int bitCount, DWORD compression);

    /// Takes a copy for `DrawScaled`. True when it has a palette afterwards.
    bool SetDib(const PackedDib& dib);
    void CreatePalette();
    /// Of `source` only the right and the bottom count: the part that is drawn starts at the picture's origin.
    bool DrawScaled(CDC& dc, const RECT& destination, const RECT* source = nullptr, bool paletteInBackground = false);

private:
    const PackedDib* ResampledFor(SIZE size);

    std::optional<PackedDib> m_image;
    std::optional<PackedDib> m_resampled;
    CPalette m_palette;
    bool m_isWin9x;
};

} // namespace folvane
