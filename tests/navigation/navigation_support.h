#pragma once

#include "support/rich_errors.h"
#include "support/support.h"

#include <optional>

namespace folvane::test {

/// A renderer whose commands read "view?...#end" and whose images "img/...?v".
template <class Interface>
ComPtr<Interface> FramedRenderer(REFCLSID clsid, std::optional<BrowserType> browser = BrowserIE6Up)
{
    const auto renderer = Create<Interface>(clsid);
    if (browser)
        CheckHResult(renderer->put_Device(MakeDevice(*browser).Get()));
    Put(renderer, &Interface::put_CommandPrefix, L"view?");
    Put(renderer, &Interface::put_CommandSuffix, L"#end");
    Put(renderer, &Interface::put_ImagePrefix, L"img/");
    Put(renderer, &Interface::put_ImageSuffix, L"?v");
    return renderer;
}

/// A value of the type, from its text in United States English.
inline Variant ValueOf(VARTYPE type, const wchar_t* text)
{
    Variant value;
    VARIANT source = {.vt = VT_BSTR};
    const Bstr from(text);
    source.bstrVal = from.Get();
    CheckHResult(VariantChangeTypeEx(&value, &source, 0x0409, 0, type));
    return value;
}

/// Lets an expectation be written as a raw string: drops its first line feed and makes each other a line end.
inline std::string Lines(std::string_view text)
{
    std::string lines;
    for (const char ch : text.substr(1))
        lines += ch == '\n' ? "\r\n" : std::string(1, ch);
    return lines;
}

/// The steps that a failing render names, outermost first, without their " failed".
inline std::string FailedSteps(const ComPtr<IReportRenderBase>& renderer, const ComPtr<IUnknown>& content)
{
    const RichErrors richErrors;
    Bstr markup;
    EXPECT_EQ(renderer->Render(content.Get(), markup.Put()), E_FAIL);
    EXPECT_EQ(markup.Get(), nullptr);
    std::string steps;
    for (const ErrorLink& link : RichErrors::Chain()) {
        const std::string& text = link.failure.description;
        if (text.ends_with(" failed"))
            steps += (steps.empty() ? "" : " > ") + text.substr(0, text.find(' '));
    }
    return steps;
}

} // namespace folvane::test
