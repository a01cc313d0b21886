#pragma once

// A host's writer and device, built on the library's code, that count the calls that a render makes into them and
// can run the host's code at any of them.

#include "markup/device_info.h"
#include "markup/html_text_writer_object.h"
#include "support/support.h"

#include <functional>

namespace folvane::test {

/// Counts the calls of a host's object, and hands each count to the host's action.
struct CallCounter {
    void Call()
    {
        if (action)
            action(++calls);
        else
            ++calls;
    }

    size_t calls = 0;
    std::function<void(size_t call)> action;
};

/// A host's writer, built on the library's but not passing for it.
class HostsWriter : public CTavirelHTMLTextWriter, public CallCounter {
public:
    using InterfaceMap = Interfaces<ITavirelHTMLTextWriter, ITavirelHTMLTextWriterPort, ISupportErrorInfo>;

    // clang-format off
#define FOLVANE_COUNTED(name, parameters, arguments) \
    HRESULT name parameters noexcept override { Call(); return CTavirelHTMLTextWriter::name arguments; }
    FOLVANE_COUNTED(ToString, (BSTR* text), (text))
    FOLVANE_COUNTED(Reset, (), ())
    FOLVANE_COUNTED(get_OutputSchema, (TavirelHtmlOutputSchema* schema), (schema))
    FOLVANE_COUNTED(WriteTwipsClipRect, (int top, int left, int bottom, int right), (top, left, bottom, right))
    FOLVANE_COUNTED(WriteTwipsPosition, (int top, int left), (top, left))
    FOLVANE_COUNTED(WriteTwipsSize, (int width, int height), (width, height))
    FOLVANE_COUNTED(WriteCoordsInPixels, (int left, int top, int right, int bottom), (left, top, right, bottom))
    FOLVANE_COUNTED(WriteAttributeInPixels, (AttributeKey key, int twips), (key, twips))
    FOLVANE_COUNTED(WriteStyleInPixels, (StyleKey key, int twips), (key, twips))
    FOLVANE_COUNTED(WriteStyleInPoints, (StyleKey key, int twips), (key, twips))
    FOLVANE_COUNTED(WriteFontSizeStyle, (LPWSTR name, int twips), (name, twips))
    FOLVANE_COUNTED(AddStyleAttribute, (StyleKey key, LPWSTR value), (key, value))
    FOLVANE_COUNTED(AddStyleAsStringAttribute, (LPWSTR name, LPWSTR value), (name, value))
    FOLVANE_COUNTED(AddAttribute, (AttributeKey key, LPWSTR value), (key, value))
    FOLVANE_COUNTED(Write, (LPWSTR text), (text))
    FOLVANE_COUNTED(WriteChar, (unsigned short ch), (ch))
    FOLVANE_COUNTED(WriteLine, (), ())
    FOLVANE_COUNTED(RenderBeginTag, (TagKey key), (key))
    FOLVANE_COUNTED(RenderEndTag, (), ())
    FOLVANE_COUNTED(RenderText, (LPWSTR text), (text))
    FOLVANE_COUNTED(RenderLinkText, (LPWSTR text, LPWSTR url), (text, url))
    FOLVANE_COUNTED(WriteAttribute, (LPWSTR name, LPWSTR value), (name, value))
    FOLVANE_COUNTED(WriteStyleAttribute, (LPWSTR name, LPWSTR value), (name, value))
    FOLVANE_COUNTED(WriteBeginTag, (LPWSTR name), (name))
    FOLVANE_COUNTED(WriteFullBeginTag, (LPWSTR name), (name))
    FOLVANE_COUNTED(WriteEndTag, (LPWSTR name), (name))
    FOLVANE_COUNTED(TwipSizeToPixelSize, (int* cx, int* cy), (cx, cy))
    FOLVANE_COUNTED(TwipsToPixels, (int* length), (length))
    FOLVANE_COUNTED(get_ZoomFactor, (double* zoomFactor), (zoomFactor))
    FOLVANE_COUNTED(put_ZoomFactor, (double zoomFactor), (zoomFactor))
#undef FOLVANE_COUNTED
    // clang-format on
};

/// A host's device.
class HostsDevice : public CTavirelReportDeviceInfo, public CallCounter {
public:
    // clang-format off
#define FOLVANE_COUNTED(name, Type) \
    HRESULT name(Type* out) noexcept override { Call(); return CTavirelReportDeviceInfo::name(out); }
    FOLVANE_COUNTED(get_BrowserType, BrowserType)
    FOLVANE_COUNTED(get_IsHtmlUpLevel, VARIANT_BOOL)
    FOLVANE_COUNTED(get_IsPDAClient, VARIANT_BOOL)
    FOLVANE_COUNTED(get_IsHTMLClient, VARIANT_BOOL)
    FOLVANE_COUNTED(get_IsCHTMLClient, VARIANT_BOOL)
    FOLVANE_COUNTED(get_IsSmartTagClient, VARIANT_BOOL)
    FOLVANE_COUNTED(get_IsWMLClient, VARIANT_BOOL)
    FOLVANE_COUNTED(get_IsIE, VARIANT_BOOL)
    FOLVANE_COUNTED(get_IsSupportCookie, VARIANT_BOOL)
    FOLVANE_COUNTED(get_IsWindows, VARIANT_BOOL)
    FOLVANE_COUNTED(get_UniqueRequestID, long)
#undef FOLVANE_COUNTED
    // clang-format on
};

/// Says what the renderer's device says, so that the render goes the same way.
ComObjectPtr<HostsDevice> CopyOfDevice(IReportRenderBase& renderer);

} // namespace folvane::test
