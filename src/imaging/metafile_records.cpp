/*
 * Decides which bytes may reach GDI as an enhanced metafile, in two stages. HasSoundRecordChain
 * walks the whole metafile once and tests only that the records follow each other up to an end
 * record. IsPlayableRecord then looks at one record at a time: a switch on the record type picks
 * the tests for its counts, offsets, object indices and drawn size. The size tests read the
 * transform, pen and font that the device context has at that moment, so each record must be
 * tested after the ones before it were played and just before its own turn.
 */
#include "imaging/metafile_records.h"

#include "imaging/dib_reader.h"
#include "imaging/untrusted_bytes.h"

#include <cmath>

namespace folvane {

namespace {

/// The header without the fields that later versions added.
constexpr size_t kMinHeaderSize = offsetof(ENHMETAHEADER, cbPixelFormat);
/// GDI walks the outline of a shape pixel by pixel, also where it lies outside the picture.
constexpr double kMaxShapePixels = 1 << 17;
// Compared with sizes in device pixels, so a thin pen under a large transform can exceed it too.
constexpr double kMaxPenOrFontPixels = 1 << 12;

// Tests a single record. It borrows the record's bytes and the device context, so both must
// outlive it, and it changes neither.
class RecordCheck {
public:
    RecordCheck(std::span<const BYTE> record, size_t handleCount, HDC dc) noexcept
        : m_record(record), m_handleCount(handleCount), m_dc(dc)
    {
    }

    bool IsPlayable() const noexcept;

private:
    template <class Record>
    Record As() const noexcept
    {
        return ReadAt<Record>(m_record);
    }
    template <class Record>
    bool Has() const noexcept
    {
        return m_record.size() >= sizeof(Record);
    }
    // The 64-bit parameters widen the record's 32-bit offsets and counts before any arithmetic is
    // done on them.
    bool Has(std::uint64_t offset, std::uint64_t count, size_t itemSize = 1) const noexcept
    {
        return Holds(m_record, offset, count, itemSize);
    }

    /// Slot 0 of the table belongs to the metafile itself.
    bool IsSlot(DWORD index) const noexcept { return index > 0 && index < m_handleCount; }
    // The XOR removes the mark of a stock object: 0x80000007 becomes 7, which is in range. An
    // unmarked 7 gains the mark instead and is far above STOCK_LAST, so it passes only as a slot
    // of the table.
    bool IsObject(DWORD index) const noexcept { return IsSlot(index) || (index ^ ENHMETA_STOCK_OBJECT) <= STOCK_LAST; }
    /// All records that create, select or change an object name it first.
    DWORD FirstIndex() const noexcept { return As<EMRSELECTOBJECT>().ihObject; }

    // The point is a copy, which LPtoDP converts in place. The distance is measured from the
    // device origin, and a failed conversion counts as too far.
    bool IsNear(POINT point) const noexcept
    {
        return LPtoDP(m_dc, &point, 1) && std::hypot(point.x, point.y) <= kMaxShapePixels;
    }

    // The longer of the two transformed axes decides, so a turned picture is measured rightly:
    // eM11 = 3 and eM12 = 4 stretch a length of 100 to 500. Multiplying by 1.0 first gives even
    // the lowest LONG a magnitude.
    double Pixels(LONG length) const noexcept
    {
        XFORM toDevice{};
        GetWorldTransform(m_dc, &toDevice);
        return std::abs(1.0 * length) *
               std::max(std::hypot(toDevice.eM11, toDevice.eM12), std::hypot(toDevice.eM21, toDevice.eM22));
    }

    // Measures the selected pen and font, since a few nearby points still cost much time with a
    // huge pen.
    bool HasSaneTools() const noexcept
    {
        // GetObjectW writes the dash entries of an extended pen behind its fixed part, hence the
        // extra room. Only one of the two pen structures is filled; the other stays zero and
        // cannot win the maximum below.
        struct {
            EXTLOGPEN pen;
            DWORD dashes[16];
        } extended{};
        LOGPEN simple{};
        LOGFONTW font{};
        const HGDIOBJ pen = GetCurrentObject(m_dc, OBJ_PEN);
        if (GetObjectType(pen) == OBJ_EXTPEN)
            GetObjectW(pen, sizeof(extended), &extended);
        else
            GetObjectW(pen, sizeof(simple), &simple);
        GetObjectW(GetCurrentObject(m_dc, OBJ_FONT), sizeof(font), &font);
        return std::max({Pixels(extended.pen.elpWidth), Pixels(simple.lopnWidth.x), Pixels(font.lfHeight),
                         Pixels(font.lfWidth)}) <= kMaxPenOrFontPixels;
    }

    // The whole array is tested against the record before the loop, so a huge count fails at once
    // instead of reading past the end. With no points, only the tools are left to decide.
    template <class Point>
    bool HasPoints(std::uint64_t offset, DWORD count) const noexcept
    {
        if (!Has(offset, count, sizeof(Point)))
            return false;
        for (size_t i = 0; i < count; ++i) {
            const auto point = ReadAt<Point>(m_record, offset + i * sizeof(Point));
            if (!IsNear({point.x, point.y}))
                return false;
        }
        return HasSaneTools();
    }

    /// For the records that hold nothing but coordinates.
    template <class Record>
    bool HasShape() const noexcept
    {
        // What follows the common header is taken as points: 16 bytes make two for an ellipse, 32
        // bytes make four for an arc.
        return HasPoints<POINTL>(sizeof(EMR), (sizeof(Record) - sizeof(EMR)) / sizeof(POINTL));
    }

    // The 32-bit and 16-bit records share the layout up to the points. The drawing records add one
    // type byte for each point behind the array, so 10 POINTL points need 10 × (8 + 1) = 90 bytes.
    template <class Point>
    bool HasPolyline(size_t typeBytesPerPoint = 0) const noexcept
    {
        constexpr size_t kStart = offsetof(EMRPOLYLINE, aptl);
        const DWORD count = As<EMRPOLYLINE>().cptl;
        return Has(kStart, count, sizeof(Point) + typeBytesPerPoint) && HasPoints<Point>(kStart, count);
    }

    template <class Point>
    bool HasPolylines() const noexcept
    {
        constexpr size_t kStart = offsetof(EMRPOLYPOLYLINE, aPolyCounts);
        const auto record = As<EMRPOLYPOLYLINE>();
        if (!Has(kStart, record.nPolys, sizeof(DWORD)))
            return false;
        // Summed in 64 bits because two counts of 0x80000000 would add up to 0 in 32 bits and
        // pass.
        std::uint64_t total = 0;
        for (size_t i = 0; i < record.nPolys; ++i)
            total += ReadAt<DWORD>(m_record, kStart + i * sizeof(DWORD));
        // The counts of the single figures may use no more points than the record declares: 3 and
        // 4 fit into 7, 3 and 5 do not. The points start right behind the counts.
        return total <= record.cptl && HasPoints<Point>(kStart + record.nPolys * sizeof(DWORD), record.cptl);
    }

    // `offset` is where the text description lies, but the offsets inside it count from the start
    // of the record, so both are tested against the whole record.
    bool HasText(size_t offset, size_t characterSize) const noexcept
    {
        const auto text = ReadAt<EMRTEXT>(m_record, offset);
        // With ETO_PDY every character has a horizontal and a vertical distance, so 10 characters
        // need 80 bytes instead of 40.
        const size_t advanceSize = (text.fOptions & ETO_PDY ? 2 : 1) * sizeof(INT);
        return Has(offset, sizeof(text)) && Has(text.offString, text.nChars, characterSize) &&
               (!text.offDx || Has(text.offDx, text.nChars, advanceSize)) && HasSaneTools();
    }

    bool HasTexts(size_t characterSize) const noexcept
    {
        const DWORD count = As<EMRPOLYTEXTOUTW>().cStrings;
        // The count needs no limit of its own: the loop ends at the first description that does
        // not fit into the record.
        for (size_t i = 0; i < count; ++i) {
            if (!HasText(offsetof(EMRPOLYTEXTOUTW, aemrtext) + i * sizeof(EMRTEXT), characterSize))
                return false;
        }
        // With a count of zero the loop tests nothing, so the fixed part is tested here.
        return Has<EMRPOLYTEXTOUTW>();
    }

    // The rectangles must fit into the size that the record declares for the region, not merely
    // into the record. Three rectangles need 32 + 3 × 16 = 80 bytes. The first test must stay
    // first, since taking the subspan is valid only within the record.
    bool HasRegion(size_t offset, DWORD size) const noexcept
    {
        const DWORD rectangles = ReadAt<RGNDATAHEADER>(m_record, offset).nCount;
        return Has(offset, size) &&
               Holds(m_record.subspan(offset, size), sizeof(RGNDATAHEADER), rectangles, sizeof(RECT));
    }

    /// With `rows`, the record holds only that many rows of the bitmap.
    bool HasBitmap(DWORD infoOffset, DWORD bitsOffset, DWORD bitsSize, DWORD usage,
                   DWORD rows = MAXDWORD) const noexcept
    {
        // Must come before the header is read, because the subspan below needs an offset inside
        // the record.
        if (!Has(infoOffset, sizeof(BITMAPCOREHEADER)) || !Has(bitsOffset, bitsSize))
            return false;
        const std::optional<BITMAPINFOHEADER> header = ReadDibHeader(m_record.subspan(infoOffset));
        if (!header)
            return false;
        // A colour table entry is a 16-bit palette index, a three-byte colour behind the old core
        // header, or a four-byte colour otherwise.
        const size_t entrySize = usage == DIB_PAL_COLORS                      ? sizeof(WORD)
                                 : header->biSize == sizeof(BITMAPCOREHEADER) ? sizeof(RGBTRIPLE)
                                                                              : sizeof(RGBQUAD);
        // Run-length rows have no fixed length, so the size field counts. Otherwise 24-bit rows of
        // 10 pixels take 32 bytes each, and 5 rows out of a height of 100 need 160 bytes.
        const size_t needed = DibIsRunLengthEncoded(*header)
                                  ? header->biSizeImage
                                  : DibRowStride(*header) * std::min<size_t>(rows, std::abs(header->biHeight));
        // The one usage value above DIB_PAL_COLORS is also let through and needs no colour table.
        // The sum is widened first so that a large offset cannot wrap round to a small one.
        return usage <= DIB_PAL_COLORS + 1 && needed <= bitsSize &&
               Has(std::uint64_t{infoOffset} + header->biSize, usage > DIB_PAL_COLORS ? 0 : DibColorCount(*header),
                   entrySize);
    }

    template <class Record>
    bool HasSource(DWORD rows = MAXDWORD) const noexcept
    {
        const auto record = As<Record>();
        return Has<Record>() &&
               HasBitmap(record.offBmiSrc, record.offBitsSrc, record.cbBitsSrc, record.iUsageSrc, rows);
    }

    /// GDI divides by the sides of the source rectangle, which a wild transform makes overflow to zero.
    template <class Record>
    bool HasSaneSourceArea() const noexcept
    {
        // Records differ in their fields: without a source transform the identity stands in, and
        // without a source size the destination size does.
        const auto record = As<Record>();
        XFORM transform{1, 0, 0, 1};
        SIZE size{record.cxDest, record.cyDest};
        if constexpr (requires { record.xformSrc; })
            transform = record.xformSrc;
        if constexpr (requires { record.cxSrc; })
            size = {record.cxSrc, record.cySrc};
        // Adding the magnitudes covers both ends of the side whatever the signs: start 100, length
        // -200, scale 2 and shift 50 give 650. In doubles none of this overflows.
        const auto isNear = [](double start, double length, double scale, double shift) {
            return (std::abs(start) + std::abs(length)) * std::abs(scale) + std::abs(shift) <= kMaxShapePixels;
        };
        // A source transform that turns or shears is refused, which lets each axis be tested
        // alone.
        return transform.eM12 == 0 && transform.eM21 == 0 &&
               isNear(record.xSrc, size.cx, transform.eM11, transform.eDx) &&
               isNear(record.ySrc, size.cy, transform.eM22, transform.eDy);
    }

    /// A transfer that only fills with the brush has no source.
    template <class Record>
    bool HasTransfer() const noexcept
    {
        // Near corner and limited sides together bound the filled area, which matters even when
        // there is no source.
        const auto record = As<Record>();
        return Has<Record>() && (!record.offBmiSrc || (HasSource<Record>() && HasSaneSourceArea<Record>())) &&
               IsNear({record.xDest, record.yDest}) && Pixels(record.cxDest) <= kMaxShapePixels &&
               Pixels(record.cyDest) <= kMaxShapePixels;
    }

    template <class Record>
    bool HasMaskedSource() const noexcept
    {
        // A mask offset of zero means no mask; otherwise the mask has to pass the same tests as
        // the picture.
        const auto record = As<Record>();
        return HasSource<Record>() && (!record.offBmiMask || HasBitmap(record.offBmiMask, record.offBitsMask,
                                                                       record.cbBitsMask, record.iUsageMask));
    }

    bool HasPatternBrush() const noexcept
    {
        const auto record = As<EMRCREATEDIBPATTERNBRUSHPT>();
        return IsSlot(record.ihBrush) && Has(record.offBmi, record.cbBmi) &&
               HasBitmap(record.offBmi, record.offBits, record.cbBits, record.iUsage);
    }

    /// The pattern styles take the hatch field as an address.
    static bool IsPlainBrush(UINT style) noexcept
    {
        return style == BS_SOLID || style == BS_NULL || style == BS_HATCHED;
    }

    // The brush style is limited as for plain brushes, and the dash entries at the end must lie
    // inside the record.
    bool HasExtendedPen() const noexcept
    {
        const auto record = As<EMREXTCREATEPEN>();
        return IsSlot(record.ihPen) && IsPlainBrush(record.elp.elpBrushStyle) &&
               Has(offsetof(EMREXTCREATEPEN, elp.elpStyleEntry), record.elp.elpNumEntries, sizeof(DWORD));
    }

    bool HasGradient() const noexcept
    {
        constexpr size_t kStart = offsetof(EMRGRADIENTFILL, Ver);
        const auto record = As<EMRGRADIENTFILL>();
        // A triangle names three vertices and a rectangle two, so an entry takes 12 or 8 bytes.
        // The entries come after the vertices.
        const size_t meshSize =
            record.ulMode == GRADIENT_FILL_TRIANGLE ? sizeof(GRADIENT_TRIANGLE) : sizeof(GRADIENT_RECT);
        return Has(kStart + record.nVer * sizeof(TRIVERTEX), record.nTri, meshSize);
    }

    std::span<const BYTE> m_record;
    size_t m_handleCount;
    HDC m_dc;
};

// Each case reads the record through a structure that fits its type, sometimes one shared by
// several types with the same layout. A type beyond the range of the default case is refused
// unless it has a case of its own.
bool RecordCheck::IsPlayable() const noexcept
{
    switch (As<EMR>().iType) {
    case EMR_POLYBEZIER:
    case EMR_POLYBEZIERTO:
    case EMR_POLYGON:
    case EMR_POLYLINE:
    case EMR_POLYLINETO:
        return HasPolyline<POINTL>();
    case EMR_POLYBEZIER16:
    case EMR_POLYBEZIERTO16:
    case EMR_POLYGON16:
    case EMR_POLYLINE16:
    case EMR_POLYLINETO16:
        return HasPolyline<POINTS>();
    case EMR_POLYDRAW:
        return HasPolyline<POINTL>(1);
    case EMR_POLYDRAW16:
        return HasPolyline<POINTS>(1);
    case EMR_POLYPOLYGON:
    case EMR_POLYPOLYLINE:
        return HasPolylines<POINTL>();
    case EMR_POLYPOLYGON16:
    case EMR_POLYPOLYLINE16:
        return HasPolylines<POINTS>();
    case EMR_MOVETOEX:
    case EMR_LINETO:
        return HasShape<EMRLINETO>();
    case EMR_ELLIPSE:
    case EMR_RECTANGLE:
        return HasShape<EMRELLIPSE>();
    case EMR_ROUNDRECT:
        // The whole record must be there, but only the two corners of the box are measured, not
        // the size of the rounding.
        return Has<EMRROUNDRECT>() && HasShape<EMRELLIPSE>();
    case EMR_ARC:
    case EMR_ARCTO:
    case EMR_CHORD:
    case EMR_PIE:
        return HasShape<EMRARC>();
    case EMR_ANGLEARC:
        // The centre is read as the single point of a line record, and the radius is measured as a
        // length.
        return Has<EMRANGLEARC>() && HasShape<EMRLINETO>() && Pixels(As<EMRANGLEARC>().nRadius) <= kMaxShapePixels;
    case EMR_STROKEPATH:
    case EMR_STROKEANDFILLPATH:
    case EMR_WIDENPATH:
        // These records bring no points; the earlier ones that built the path were tested. The pen
        // may have changed since, so it is measured now.
        return HasSaneTools();
    case EMR_GRADIENTFILL:
        return HasGradient();

    case EMR_EXTTEXTOUTA:
        return HasText(offsetof(EMREXTTEXTOUTA, emrtext), sizeof(char));
    case EMR_EXTTEXTOUTW:
        return HasText(offsetof(EMREXTTEXTOUTW, emrtext), sizeof(wchar_t));
    case EMR_POLYTEXTOUTA:
        return HasTexts(sizeof(char));
    case EMR_POLYTEXTOUTW:
        return HasTexts(sizeof(wchar_t));

    case EMR_BITBLT:
        return HasTransfer<EMRBITBLT>();
    case EMR_STRETCHBLT:
    case EMR_ALPHABLEND:
    case EMR_TRANSPARENTBLT:
        // The blending and transparent transfers share the field layout of EMRSTRETCHBLT.
        return HasTransfer<EMRSTRETCHBLT>();
    case EMR_STRETCHDIBITS:
        return HasTransfer<EMRSTRETCHDIBITS>();
    case EMR_SETDIBITSTODEVICE:
        // The record may carry just a band of the picture, so only its own number of scan lines
        // has to be present.
        return HasSource<EMRSETDIBITSTODEVICE>(As<EMRSETDIBITSTODEVICE>().cScans);
    case EMR_MASKBLT:
        return HasTransfer<EMRMASKBLT>() && HasMaskedSource<EMRMASKBLT>();
    case EMR_PLGBLT:
        return HasMaskedSource<EMRPLGBLT>();

    case EMR_EXTSELECTCLIPRGN: {
        const auto record = As<EMREXTSELECTCLIPRGN>();
        constexpr size_t kStart = offsetof(EMREXTSELECTCLIPRGN, RgnData);
        // A record that ends where the region would start is valid only if it declares no region
        // bytes.
        return m_record.size() == kStart ? record.cbRgnData == 0 : HasRegion(kStart, record.cbRgnData);
    }
    case EMR_FILLRGN:
        return IsSlot(As<EMRFILLRGN>().ihBrush) && HasRegion(offsetof(EMRFILLRGN, RgnData), As<EMRFILLRGN>().cbRgnData);
    case EMR_FRAMERGN:
        return IsSlot(As<EMRFRAMERGN>().ihBrush) &&
               HasRegion(offsetof(EMRFRAMERGN, RgnData), As<EMRFRAMERGN>().cbRgnData);
    case EMR_INVERTRGN:
    case EMR_PAINTRGN:
        return HasRegion(offsetof(EMRPAINTRGN, RgnData), As<EMRPAINTRGN>().cbRgnData);

    case EMR_SELECTOBJECT:
    case EMR_SELECTPALETTE:
        // Selecting may name a stock object. The cases that create, change or delete one demand a
        // slot of the table.
        return IsObject(FirstIndex());
    case EMR_DELETEOBJECT:
        // Playback uses this number as an index into its handle table right after the test, as it
        // does for the records that create objects.
        return IsSlot(FirstIndex());
    case EMR_CREATEPEN:
        return Has<EMRCREATEPEN>() && IsSlot(FirstIndex());
    case EMR_EXTCREATEPEN:
        return HasExtendedPen();
    case EMR_CREATEBRUSHINDIRECT:
        return Has<EMRCREATEBRUSHINDIRECT>() && IsSlot(FirstIndex()) &&
               IsPlainBrush(As<EMRCREATEBRUSHINDIRECT>().lb.lbStyle);
    case EMR_CREATEDIBPATTERNBRUSHPT:
    case EMR_CREATEMONOBRUSH:
        return HasPatternBrush();
    case EMR_EXTCREATEFONTINDIRECTW:
        // Only the LOGFONTW part is required, so records without the longer font description pass.
        return Has(offsetof(EMREXTCREATEFONTINDIRECTW, elfw), sizeof(LOGFONTW)) && IsSlot(FirstIndex());
    case EMR_CREATEPALETTE:
        return IsSlot(FirstIndex()) && Has(offsetof(EMRCREATEPALETTE, lgpl.palPalEntry),
                                           As<EMRCREATEPALETTE>().lgpl.palNumEntries, sizeof(PALETTEENTRY));
    case EMR_SETPALETTEENTRIES:
        return IsSlot(FirstIndex()) && Has(offsetof(EMRSETPALETTEENTRIES, aPalEntries),
                                           As<EMRSETPALETTEENTRIES>().cEntries, sizeof(PALETTEENTRY));
    case EMR_RESIZEPALETTE:
        return IsSlot(FirstIndex()) && Has<EMRRESIZEPALETTE>() && As<EMRRESIZEPALETTE>().cEntries <= MAXWORD;

    // A transform has six numbers, more than the default case allows for, so its full size is
    // tested.
    case EMR_SETWORLDTRANSFORM:
        return Has<EMRSETWORLDTRANSFORM>();
    case EMR_MODIFYWORLDTRANSFORM:
        return Has<EMRMODIFYWORLDTRANSFORM>();
    case EMR_SETCOLORADJUSTMENT:
        return Has<EMRSETCOLORADJUSTMENT>();
    case EMR_SETLAYOUT:
        return true;
    default:
        // What is left of the first generation of records is settings and path steps of at most four numbers, which
        // stay inside the metafile since its end record follows.
        return As<EMR>().iType < EMR_GDICOMMENT;
    }
}

} // namespace

bool HasSoundRecordChain(std::span<const BYTE> metafile) noexcept
{
    const auto header = ReadAt<ENHMETAHEADER>(metafile);
    // At least one handle is required because slot 0 is the metafile's own. Both declared sizes
    // are tested before the walk relies on them.
    if (header.iType != EMR_HEADER || header.dSignature != ENHMETA_SIGNATURE || header.nSize < kMinHeaderSize ||
        header.nHandles == 0 || header.nBytes > metafile.size())
        return false;

    // Bytes behind the declared size are ignored; PlayMetafileBytes passes on the same declared
    // size.
    metafile = metafile.first(header.nBytes);
    for (size_t offset = 0;;) {
        const auto record = ReadAt<EMR>(metafile, offset);
        // The minimum size also keeps the walk moving: a record of size 0 would repeat forever.
        if (record.nSize < sizeof(record) || record.nSize % sizeof(DWORD) || !Holds(metafile, offset, record.nSize))
            return false;
        offset += record.nSize;
        // The walk stops at the first end record or at the end of the bytes, and succeeds only on
        // an end record of full size. Records of 108, 24 and 20 bytes pass if the last is the end
        // record.
        if (offset == metafile.size() || record.iType == EMR_EOF)
            return record.iType == EMR_EOF && record.nSize >= sizeof(EMREOF);
    }
}

bool IsPlayableRecord(std::span<const BYTE> record, size_t handleCount, HDC dc) noexcept
{
    return RecordCheck(record, handleCount, dc).IsPlayable();
}

} // namespace folvane
