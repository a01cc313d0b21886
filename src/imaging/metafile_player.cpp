#include "imaging/metafile_player.h"

#include "imaging/metafile_records.h"
#include "imaging/untrusted_bytes.h"

namespace folvane {

namespace {

bool CreatesObject(DWORD type) noexcept
{
    return type == EMR_CREATEPEN || type == EMR_EXTCREATEPEN || type == EMR_CREATEBRUSHINDIRECT ||
           type == EMR_CREATEDIBPATTERNBRUSHPT || type == EMR_CREATEMONOBRUSH || type == EMR_EXTCREATEFONTINDIRECTW ||
           type == EMR_CREATEPALETTE;
}

/// One run through a metafile. It sees to it that the server loses no GDI handle, however the records treat them.
class Playback {
public:
    static int CALLBACK OnRecord(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int handleCount,
                                 LPARAM playback) noexcept
    {
        if (record->iType == EMR_EOF)
            return FALSE;
        reinterpret_cast<Playback*>(playback)->Play(dc, table, record, handleCount);
        return TRUE;
    }

private:
    void Play(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int handleCount) noexcept
    {
        const std::span bytes(reinterpret_cast<const BYTE*>(record), record->nSize);
        if (!IsPlayableRecord(bytes, handleCount, dc) || !TrackSavedStates(bytes))
            return;
        // GDI would forget an object whose slot is used again.
        HGDIOBJ* const slots = table->objectHandle;
        if (record->iType == EMR_DELETEOBJECT || CreatesObject(record->iType))
            Retire(dc, CGdiObject<>(std::exchange(slots[record->dParm[0]], nullptr)));
        if (record->iType != EMR_DELETEOBJECT)
            PlayEnhMetaFileRecord(dc, table, record, handleCount);
    }

    /// False for a record that would restore a state which the metafile has not saved.
    bool TrackSavedStates(std::span<const BYTE> record) noexcept
    {
        const auto [header, relative] = ReadAt<EMRRESTOREDC>(record);
        if (header.iType == EMR_SAVEDC)
            ++m_savedStates;
        if (header.iType != EMR_RESTOREDC)
            return true;
        if (relative >= 0 || relative < -m_savedStates)
            return false;
        m_savedStates += relative;
        return true;
    }

    /// To underline text GDI swaps in a pen and a brush of its own, and keeps them if ours are gone by then.
    void Retire(HDC dc, CGdiObject<> object) noexcept
    {
        if (object.GetSafeHandle() == GetCurrentObject(dc, OBJ_PEN))
            m_retiredPen = std::move(object);
        else if (object.GetSafeHandle() == GetCurrentObject(dc, OBJ_BRUSH))
            m_retiredBrush = std::move(object);
    }

    int m_savedStates = 0;
    CGdiObject<> m_retiredPen;
    CGdiObject<> m_retiredBrush;
};

} // namespace

void PlayMetafileBytes(CDC& dc, std::span<const BYTE> bytes, const RECT& frame) noexcept
{
    if (!HasSoundRecordChain(bytes))
        return;
    const HENHMETAFILE metafile = SetEnhMetaFileBits(ReadAt<ENHMETAHEADER>(bytes).nBytes, bytes.data());
    if (!metafile)
        return;
    Playback playback;
    const int state = dc.SaveDC();
    EnumEnhMetaFile(dc.Get(), metafile, Playback::OnRecord, &playback, &frame);
    dc.RestoreDC(state);
    DeleteEnhMetaFile(metafile);
}

} // namespace folvane
