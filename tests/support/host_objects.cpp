/*
 * Makes a host's device that answers like the renderer's own, by reading that device's properties
 * and passing them to an initialisation that needs no request.
 */
#include "support/host_objects.h"

namespace folvane::test {

namespace {

// Turns the client flags back into a MIME type. The first flag set wins, and a device with none of
// the three counts as plain HTML.
const wchar_t* MimeTypeOf(ITavirelReportDeviceInfo& device)
{
    if (Get(device, &ITavirelReportDeviceInfo::get_IsCHTMLClient))
        return L"text/chtml";
    if (Get(device, &ITavirelReportDeviceInfo::get_IsWMLClient))
        return L"text/vnd.wap.wml";
    if (Get(device, &ITavirelReportDeviceInfo::get_IsSmartTagClient))
        return L"text/tvsmarttag";
    return L"text/html";
}

} // namespace

ComObjectPtr<HostsDevice> CopyOfDevice(IReportRenderBase& renderer)
{
    const auto current = Get(renderer, &IReportRenderBase::get_Device);
    auto device = MakeObject<HostsDevice>();
    CheckHResult(device->InitWithoutRequest(Get(current, &ITavirelReportDeviceInfo::get_BrowserType),
                                            Bstr(MimeTypeOf(*current)).Get(),
                                            Get(current, &ITavirelReportDeviceInfo::get_IsHtmlUpLevel),
                                            Get(current, &ITavirelReportDeviceInfo::get_IsPDAClient)));
    return device;
}

} // namespace folvane::test
