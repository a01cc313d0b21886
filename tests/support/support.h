#pragma once

// What every test uses. COM creates the classes of the checked code linked into the test program, and a test fails
// when it leaves an engine object or one of the library's objects alive.

#include "engine/sample_engine.h"
#include "host/hosting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace folvane::test {

using namespace folvane::sample;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Set before `main` by the tests that want the registered DLL in place of the linked code.
inline bool g_useRegisteredLibrary = false;

/// The test program's resource library serves this locale with the texts of tests/localization/resource_dll.
constexpr LCID kGerman = 0x0407;

/// UTF-8, so that expectations read well as raw strings, and with the time stem taken out of generated class
/// names: "fc1ilq3k1x9f0a-0" becomes "fc1-0".
std::string Readable(std::wstring_view markup);

/// Readable markup with "GUID" for the unique part of file names and "MAP" for map names.
std::string Stable(std::string markup);

/// The same for every render of one content: stable, and without the running numbers of alternate texts.
std::string Comparable(std::wstring_view markup);

/// The readable markup of a render that must succeed.
inline std::string Rendered(const ComPtr<IReportRenderBase>& renderer, const ComPtr<IUnknown>& content)
{
    return Readable(Render(renderer, content));
}

/// The markup behind the script and style blocks.
inline std::string RenderedContent(const ComPtr<IReportRenderBase>& renderer, const ComPtr<IUnknown>& content)
{
    constexpr std::string_view kStyleEnd = "</style>";
    const std::string markup = Rendered(renderer, content);
    const size_t styleEnd = markup.find(kStyleEnd);
    return styleEnd == markup.npos ? markup : markup.substr(styleEnd + kStyleEnd.size());
}

/// The readable text that a writer holds.
std::string TextOf(ITavirelHTMLTextWriter& writer);

struct Failure {
    HRESULT code;
    std::string description;

    bool operator==(const Failure&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Failure& failure)
    {
        return out << std::hex << failure.code << " \"" << failure.description << '"';
    }
};

/// A call's result with the description that it left on the thread.
Failure FailureOf(HRESULT code);

/// Also expects that no markup comes back.
Failure RenderFailure(const ComPtr<IReportRenderBase>& renderer, const ComPtr<IUnknown>& content);

} // namespace folvane::test
