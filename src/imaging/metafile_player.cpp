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

/// Follows the states that the metafile saves. False for a record that would restore one of the caller's.
bool TrackSavedStates(std::span<const BYTE> record, int& savedStates) noexcept
{
    const auto [header, relative] = ReadAt<EMRRESTOREDC>(record);
    if (header.iType == EMR_SAVEDC)
        ++savedStates;
    if (header.iType != EMR_RESTOREDC)
        return true;
    if (relative >= 0 || relative < -savedStates)
        return false;
    savedStates += relative;
    return true;
}

int CALLBACK PlayRecord(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int handleCount,
                        LPARAM savedStates) noexcept
{
    if (record->iType == EMR_EOF)
        return FALSE;
    const std::span bytes(reinterpret_cast<const BYTE*>(record), record->nSize);
    if (!IsPlayableRecord(bytes, handleCount, dc) || !TrackSavedStates(bytes, *reinterpret_cast<int*>(savedStates)))
        return TRUE;

    // GDI forgets an object whose slot is used again, and the server would lose that handle for good.
    HGDIOBJ* const slots = table->objectHandle;
    if (CreatesObject(record->iType) && slots[record->dParm[0]])
        DeleteObject(std::exchange(slots[record->dParm[0]], nullptr));
    PlayEnhMetaFileRecord(dc, table, record, handleCount);
    return TRUE;
}

} // namespace

void PlayMetafileBytes(CDC& dc, std::span<const BYTE> bytes, const RECT& frame) noexcept
{
    if (!HasSoundRecordChain(bytes))
        return;
    const HENHMETAFILE metafile = SetEnhMetaFileBits(ReadAt<ENHMETAHEADER>(bytes).nBytes, bytes.data());
    if (!metafile)
        return;
    const int state = dc.SaveDC();
    int savedStates = 0;
    EnumEnhMetaFile(dc.Get(), metafile, PlayRecord, &savedStates, &frame);
    dc.RestoreDC(state);
    DeleteEnhMetaFile(metafile);
}

} // namespace folvane
