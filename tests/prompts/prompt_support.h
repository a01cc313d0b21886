/*
 * Creates a prompt renderer by class id and runs a render for the tests, which get either the
 * markup as UTF-8 or the bare result.
 */
#pragma once

#include "support/support.h"

namespace folvane::test {

inline ComPtr<IPromptInfoRenderer> NewRenderer(REFCLSID clsid)
{
    return Create<IPromptInfoRenderer>(clsid);
}

inline std::string Form(const ComPtr<IPromptInfoRenderer>& renderer, const ComPtr<IUnknown>& promptInfo)
{
    return ToUtf8(RenderPrompt(renderer, promptInfo));
}

// Stray markup fails the test, yet the result still reaches the caller.
inline HRESULT ResultWithoutMarkup(REFCLSID clsid, const ComPtr<IUnknown>& promptInfo)
{
    Bstr markup;
    const HRESULT result = NewRenderer(clsid)->Render(promptInfo.Get(), markup.Put());
    EXPECT_EQ(markup.Get(), nullptr);
    return result;
}

} // namespace folvane::test
