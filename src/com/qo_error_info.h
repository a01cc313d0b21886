#pragma once

#include <windows.h>

#include <oaidl.h>

/// Error information with a source position and an inner error. Its class, `QoErrorInfo`, is installed
/// separately and also answers IErrorInfo and ICreateErrorInfo; the library works without it.
struct IQoErrorInfo : IUnknown {
    virtual HRESULT Reserved1() = 0;
    virtual HRESULT Reserved2() = 0;
    virtual HRESULT Reserved3() = 0;
    virtual HRESULT Reserved4() = 0;
    virtual HRESULT get_HResult(HRESULT* code) = 0;
    virtual HRESULT put_HResult(HRESULT code) = 0;
    virtual HRESULT Reserved5() = 0;
    virtual HRESULT Reserved6() = 0;
    virtual HRESULT get_Source(BSTR* source) = 0;
    virtual HRESULT put_Source(BSTR source) = 0;
    virtual HRESULT get_Description(BSTR* description) = 0;
    virtual HRESULT put_Description(BSTR description) = 0;
    virtual HRESULT get_File(BSTR* file) = 0;
    virtual HRESULT put_File(BSTR file) = 0;
    virtual HRESULT get_Line(long* line) = 0;
    virtual HRESULT put_Line(long line) = 0;
    virtual HRESULT get_InnerError(IQoErrorInfo** inner) = 0;
    virtual HRESULT put_InnerError(IQoErrorInfo* inner) = 0;
};
__CRT_UUID_DECL(IQoErrorInfo, 0xE51F4753, 0x4443, 0x11D3, 0x9D, 0x7F, 0x00, 0x90, 0x27, 0x41, 0xEE, 0x80)

inline constexpr CLSID CLSID_QoErrorInfo = {
    0xC41BC192, 0xD73F, 0x48F3, {0x89, 0xA8, 0x1A, 0x36, 0x98, 0xBA, 0x2D, 0x2B}};
