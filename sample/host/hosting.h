#pragma once

// What any host does with the library, through COM alone. Failures are thrown as `_com_error`.

#include "com/get.h"

#include <folvane.h>

#include <string>

namespace folvane::sample {

template <class Interface>
ComPtr<Interface> Create(REFCLSID clsid)
{
    ComPtr<Interface> object;
    CheckHResult(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(Interface), object.PutVoid()));
    return object;
}

/// A real host derives these from the request's headers.
inline ComPtr<ITavirelReportDeviceInfo> MakeDevice(BrowserType browser, const wchar_t* mimeType = L"text/html",
                                                   bool isPda = false)
{
    // The class of "TavirelReports.TavirelReportDeviceInfo", which the type library does not name.
    constexpr CLSID kDeviceClass = {0xE39B03F4, 0xF9B9, 0x4975, {0x8C, 0xEA, 0x7B, 0xC1, 0x42, 0x56, 0x45, 0x6E}};
    auto device = Create<ITavirelReportDeviceInfo>(kDeviceClass);
    CheckHResult(device->InitWithoutRequest(browser, Bstr(mimeType).Get(), VARIANT_TRUE, ToVariantBool(isPda)));
    return device;
}

/// Sets a text property: `Put(renderer, &IReportRenderBase::put_ImagePrefix, L"images/")`.
template <class Object, class Interface>
void Put(const Object& object, HRESULT (Interface::*setter)(BSTR), std::wstring_view text)
{
    CheckHResult((RawPointer(object)->*setter)(Bstr(text).Get()));
}

/// Makes every command a call of `sendCommand`, which assets/viewer.js defines.
template <class Interface>
void SendCommandsToScript(const ComPtr<Interface>& renderer)
{
    Put(renderer, &Interface::put_CommandPrefix, L"javascript:sendCommand('");
    Put(renderer, &Interface::put_CommandSuffix, L"')");
}

/// A renderer for one request of a known browser, with its commands going to the script.
template <class Interface>
ComPtr<Interface> CreateRendererFor(REFCLSID clsid, BrowserType browser = BrowserMozilla1_4Up)
{
    auto renderer = Create<Interface>(clsid);
    CheckHResult(renderer->put_Device(MakeDevice(browser).Get()));
    SendCommandsToScript(renderer);
    return renderer;
}

inline std::wstring Render(const ComPtr<IReportRenderBase>& renderer, const ComPtr<IUnknown>& content)
{
    return Get(renderer, &IReportRenderBase::Render, content.Get()).c_str();
}

inline std::wstring RenderPrompt(const ComPtr<IPromptInfoRenderer>& renderer, const ComPtr<IUnknown>& promptInfo)
{
    return Get(renderer, &IPromptInfoRenderer::Render, promptInfo.Get()).c_str();
}

inline std::string ToUtf8(std::wstring_view text)
{
    const int length = static_cast<int>(text.size());
    std::string bytes(WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                        nullptr);
    return bytes;
}

} // namespace folvane::sample
