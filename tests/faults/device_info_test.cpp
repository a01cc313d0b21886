// A device description that runs out of memory while it takes a new MIME type.

#include "faults/allocation_guard.h"
#include "support/support.h"

namespace folvane::test {
namespace {

TEST(DeviceInfo, KeepsItsWholeDescriptionWhenItCannotCopyANewMimeType)
{
    using Device = ITavirelReportDeviceInfo;
    const auto device = MakeDevice(BrowserIE6Up);
    const Bstr wml(L"text/vnd.wap.wml");
    {
        const AllocationGuard copyRefused({.first = 1, .last = 1});
        EXPECT_EQ(device->InitWithoutRequest(BrowserNetscape6, wml.Get(), VARIANT_FALSE, VARIANT_TRUE), E_OUTOFMEMORY);
    }
    EXPECT_EQ(Get(device, &Device::get_BrowserType), BrowserIE6Up);
    EXPECT_EQ(Get(device, &Device::get_IsHTMLClient), VARIANT_TRUE);
    EXPECT_EQ(Get(device, &Device::get_IsHtmlUpLevel), VARIANT_TRUE);
    EXPECT_EQ(Get(device, &Device::get_IsPDAClient), VARIANT_FALSE);
}

} // namespace
} // namespace folvane::test
