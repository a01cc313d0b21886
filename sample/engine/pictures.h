#pragma once

#include "engine/report_object.h"

#include <span>

namespace folvane::sample {

struct PictureSpec {
    PictureFormat format = PictureFormat_Dib;
    ComPtr<IStream> stream; // see MemoryStream
};

struct FlashSpec {
    std::wstring url;
    ComPtr<IStream> stream; // the embedded movie
    std::vector<std::wstring> variableNames;
    std::vector<std::wstring> variableValues;
    std::optional<Flag> isMovieEmbedded; // what IFlashObject says; by default, when there is a stream
    std::optional<Flag> isEmbedded;      // what IFlashMovie says; by default the same
};

// A copy of the bytes, in global memory.
ComPtr<IStream> MemoryStream(std::span<const BYTE> bytes);

// Closes a context made by CreateEnhMetaFile and gives the bytes of what was drawn on it.
std::vector<BYTE> FinishMetafile(HDC recorder);

ObjectPtr Picture(ObjectSpec object = {}, PictureSpec picture = {});
ObjectPtr Graph(ObjectSpec object = {}, PictureSpec picture = {});
ObjectPtr Flash(ObjectSpec object = {}, FlashSpec flash = {});

} // namespace folvane::sample
