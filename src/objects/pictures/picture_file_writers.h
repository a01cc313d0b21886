#pragma once

// From a picture's stream to a file. Sizes are in pixels. A file that cannot be written raises an error that names
// its path, and nothing of it stays.

#include "text/strings.h"

#include <windows.h>

#include <objidl.h>

namespace folvane {

/// A bitmap that exceeds `maxSize` on either side is scaled to exactly that size. A damaged one gives no file.
void SaveDibStreamAsPng(SIZE maxSize, TerminatedText path, IStream& stream);

/// A metafile that cannot be played gives a blank picture. `background` may be `kNoColor`, for white.
void SaveMetafileStreamAsPng(SIZE size, TerminatedText path, IStream& stream, COLORREF background);

/// The stream's bytes as they are.
void SaveStreamToFile(TerminatedText path, IStream& stream);

} // namespace folvane
