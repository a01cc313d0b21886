/*
 * Turns a picture's stream into a file, either as PNG or byte for byte. Each public function reads
 * the stream in place through LockedStream, which works only for streams on global memory. Bitmaps
 * and metafiles both become a CDib that SaveDibAsPng writes; a metafile is already drawn at the
 * wanted size, so scaling concerns bitmaps.
 */
#include "objects/pictures/picture_file_writers.h"

#include "com/error.h"
#include "imaging/dib.h"
#include "imaging/dib_conversion.h"
#include "imaging/metafile_player.h"
#include "imaging/whole_file.h"
#include "text/number_text.h"

namespace folvane {

namespace {

/// The bytes of a stream on global memory, locked in place.
class LockedStream {
public:
    explicit LockedStream(IStream& stream)
    {
        // Any stream that is not on global memory fails here. The handle still belongs to the
        // stream, so this class unlocks it but does not free it.
        if (FAILED(GetHGlobalFromStream(&stream, &m_block)))
            ThrowHResult(E_NOTIMPL);
        STATSTG status{};
        CheckHResult(stream.Stat(&status, STATFLAG_NONAME));
        // The block is often larger than the stream, and what lies behind the picture is not ours to publish.
        const size_t size = std::min<size_t>(status.cbSize.QuadPart, GlobalSize(m_block));
        // Nothing is locked for an empty stream, and the empty span tells the destructor so.
        if (size == 0)
            return;
        const void* const start = GlobalLock(m_block);
        if (!start)
            ThrowHResult(E_UNEXPECTED);
        m_bytes = {static_cast<const BYTE*>(start), size};
    }
    // A copy would unlock the block a second time.
    LockedStream(const LockedStream&) = delete;
    LockedStream& operator=(const LockedStream&) = delete;
    ~LockedStream()
    {
        if (!m_bytes.empty())
            GlobalUnlock(m_block);
    }

    // Valid only while this object lives. A temporary, as in the calls below, holds the lock until
    // its full expression ends.
    std::span<const BYTE> Bytes() const noexcept { return m_bytes; }

private:
    HGLOBAL m_block = nullptr;
    std::span<const BYTE> m_bytes;
};

// One side over the limit is enough, and proportions are not kept: 800 by 300 with a limit of 400
// by 400 becomes 400 by 400.
void SaveDibAsPng(SIZE maxSize, CDib& dib, TerminatedText path)
{
    // A bitmap that cannot be scaled is written at its own size, and the browser fits it in.
    if (const SIZE size = dib.GetSize(); size.cx > maxSize.cx || size.cy > maxSize.cy)
        dib.StretchTo(maxSize);
    CheckHResultWithText(dib.WritePng(path), path.c_str());
}

CDib RenderMetafileToDib(SIZE size, std::span<const BYTE> metafile, COLORREF background)
{
    CDC memory = CDC::CreateCompatibleDC();
    const CBitmap section = CreateDibSection(memory, TrueColorFormat(size));
    {
        // The enclosing block ends the selection before the bitmap is read into the CDib, since
        // GDI wants a bitmap out of its device context for that.
        const Selection drawingOn(memory, section);
        if (!drawingOn)
            ThrowHResult(E_OUTOFMEMORY);
        memory.PatBlt(0, 0, size.cx, size.cy, WHITENESS);
        if (IsColor(background)) {
            // Declared before its selection, so that it is deselected before it is deleted.
            const CBrush brush(background);
            const Selection fillingWith(memory, brush);
            memory.PatBlt(0, 0, size.cx, size.cy, PATCOPY);
        }
        PlayMetafileBytes(memory, metafile, {0, 0, size.cx, size.cy});
    }
    CDib dib;
    if (const HRESULT result = dib.CreateFromBitmap(section); FAILED(result))
        ThrowHResult(result);
    return dib;
}

} // namespace

void SaveDibStreamAsPng(SIZE maxSize, TerminatedText path, IStream& stream)
{
    CDib dib;
    // Only a failed conversion is passed over; an error in locking the stream still raises.
    if (SUCCEEDED(dib.CreateFromPackedDib(LockedStream(stream).Bytes())))
        SaveDibAsPng(maxSize, dib, path);
}

void SaveMetafileStreamAsPng(SIZE size, TerminatedText path, IStream& stream, COLORREF background)
{
    CDib dib = RenderMetafileToDib(size, LockedStream(stream).Bytes(), background);
    SaveDibAsPng(size, dib, path);
}

void SaveStreamToFile(TerminatedText path, IStream& stream)
{
    CheckHResultWithText(WriteWholeFile(path, LockedStream(stream).Bytes()), path.c_str());
}

} // namespace folvane
