/*
 * Writes the current system time as a short word of digits and lower-case letters; two calls
 * within the same millisecond give the same word.
 */
#include "text/unique_stem.h"

#include <windows.h>

#include <charconv>

namespace folvane {

std::wstring StemFromFileTime(std::uint64_t fileTime)
{
    constexpr int kBase = 36;
    std::wstring stem;
    for (const std::uint64_t half : {fileTime >> 32, fileTime & 0xFFFFFFFF}) {
        // Eight characters suffice: the largest half, 0xFFFFFFFF, takes seven in base 36. to_chars
        // writes no NUL, so the end comes from ptr.
        char digits[8];
        stem.append(digits, std::to_chars(digits, std::end(digits), half, kBase).ptr);
    }
    return stem;
}

std::wstring MakeUniqueStem()
{
    SYSTEMTIME systemTime;
    FILETIME fileTime;
    GetSystemTime(&systemTime);
    SystemTimeToFileTime(&systemTime, &fileTime);
    return StemFromFileTime(std::uint64_t{fileTime.dwHighDateTime} << 32 | fileTime.dwLowDateTime);
}

} // namespace folvane
