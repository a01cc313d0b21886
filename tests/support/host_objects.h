#pragma once

// A host's writer and device, built on the library's code, that count the calls that the library makes into them and
// can run the host's code at any of them; and any host object whose QueryInterface, AddRef and Release count too.

#include "markup/device_info.h"
#include "markup/html_text_writer_object.h"
#include "support/support.h"

#include <functional>

namespace folvane::test {

/// Counts the calls of a host's object, and hands each count to the host's action. The host's object notices when
/// the action frees it: a caller must hold a reference to the object that it calls.
class CallCounter {
public:
    CallCounter() = default;
    CallCounter(const CallCounter&) = delete;
    CallCounter& operator=(const CallCounter&) = delete;
    ~CallCounter()
    {
        if (m_answering > 0)
            ++t_freedWhileAnswering;
    }

    /// False when the action freed a host's object that was answering: the call then touches nothing more.
    [[nodiscard]] bool Call()
    {
        ++calls;
        if (!action)
            return true;
        const size_t freedBefore = t_freedWhileAnswering;
        ++m_answering;
        action(calls);
        if (t_freedWhileAnswering != freedBefore)
            return false;
        --m_answering;
        return true;
    }

    /// How many host objects of this thread were freed while one of their methods ran.
    static size_t FreedWhileAnswering() noexcept { return t_freedWhileAnswering; }

    size_t calls = 0;
    std::function<void(size_t call)> action;

private:
    static inline thread_local size_t t_freedWhileAnswering = 0;
    int m_answering = 0;
};

/// A host's writer, built on the library's but not passing for it.
class HostsWriter : public CTavirelHTMLTextWriter, public CallCounter {
public:
    using InterfaceMap = Interfaces<ITavirelHTMLTextWriter, ITavirelHTMLTextWriterPort, ISupportErrorInfo>;

    // clang-format off
#define FOLVANE_COUNTED(name, parameters, arguments) \
    HRESULT name parameters noexcept override \
        { return Call() ? CTavirelHTMLTextWriter::name arguments : RPC_E_DISCONNECTED; }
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
    HRESULT name(Type* out) noexcept override \
        { return Call() ? CTavirelReportDeviceInfo::name(out) : RPC_E_DISCONNECTED; }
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

/// A host's object of `Class` whose QueryInterface, AddRef and Release count as calls too.
template <class Class>
class CountedObject final : private ModuleLock, public Class {
public:
    ~CountedObject()
    {
        if constexpr (requires { this->FinalRelease(); })
            this->FinalRelease();
    }

    using Default = typename Class::InterfaceMap::DefaultInterface;

    /// The object's identity, and with a dual interface its IDispatch.
    Default* Identity() noexcept { return this; }

    /// Runs in the last Release while the object is still whole: the host's code there may call what held it.
    std::function<void()> lastRelease;

    HRESULT QueryInterface(REFIID iid, void** out) noexcept override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (!this->Call())
            return E_NOINTERFACE;
        *out = iid == __uuidof(IUnknown) ? Identity() : Class::InterfaceMap::Find(this, iid);
        if (!*out)
            return E_NOINTERFACE;
        ++m_references;
        return S_OK;
    }
    /// A careful host counts the reference before its code runs, and lets go of it after.
    ULONG AddRef() noexcept override
    {
        const ULONG references = ++m_references;
        return this->Call() ? references : 0;
    }
    ULONG Release() noexcept override
    {
        if (!this->Call())
            return 0;
        if (m_references == 1 && lastRelease)
            std::exchange(lastRelease, nullptr)();
        const ULONG remaining = --m_references;
        if (remaining == 0)
            delete this;
        return remaining;
    }

private:
    ULONG m_references = 1;
};

/// Made as the library makes its own objects, with one reference for the caller.
template <class Class>
ComPtr<CountedObject<Class>> MakeCounted()
{
    auto object = ComPtr<CountedObject<Class>>::Adopt(new CountedObject<Class>);
    if constexpr (requires { object->FinalConstruct(); })
        CheckHResult(object->FinalConstruct());
    return object;
}

} // namespace folvane::test
