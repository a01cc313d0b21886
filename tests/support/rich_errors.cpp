/*
 * Registers a factory for CLSID_QoErrorInfo while a RichErrors object lives, so that creating this
 * class in the process yields a simple holder of an error's code, texts, position and inner error.
 * Chain then takes the error object from the thread and turns it and its inner errors into plain
 * values that a test can compare.
 */
#include "support/rich_errors.h"

#include "com/class_factory.h"
#include "com/property.h"
#include "com/qo_error_info.h"

namespace folvane::test {

namespace {

class StandInErrorInfo : public IQoErrorInfo, public IErrorInfo, public ICreateErrorInfo {
public:
    using InterfaceMap = Interfaces<IQoErrorInfo, IErrorInfo, ICreateErrorInfo>;

    HRESULT Reserved1() override { return E_NOTIMPL; }
    HRESULT Reserved2() override { return E_NOTIMPL; }
    HRESULT Reserved3() override { return E_NOTIMPL; }
    HRESULT Reserved4() override { return E_NOTIMPL; }
    HRESULT Reserved5() override { return E_NOTIMPL; }
    HRESULT Reserved6() override { return E_NOTIMPL; }
    FOLVANE_PROPERTY(HResult, HRESULT, m_code)
    FOLVANE_PROPERTY(Source, BSTR, m_source)
    FOLVANE_PROPERTY(Description, BSTR, m_description)
    FOLVANE_PROPERTY(File, BSTR, m_file)
    FOLVANE_PROPERTY(Line, long, m_line)
    FOLVANE_PROPERTY(InnerError, IQoErrorInfo*, m_inner)

    HRESULT GetGUID(GUID* out) override { return CopyOut(GUID_NULL, out); }
    // Both interfaces read the same fields, so a caller that knows only IErrorInfo gets the texts
    // that IQoErrorInfo reports.
    HRESULT GetSource(BSTR* out) override { return get_Source(out); }
    HRESULT GetDescription(BSTR* out) override { return get_Description(out); }
    HRESULT GetHelpFile(BSTR* out) override { return CopyOut(Bstr(), out); }
    HRESULT GetHelpContext(DWORD* out) override { return CopyOut(0UL, out); }
    // The setters of ICreateErrorInfo report success but drop the value: a text passed to
    // SetDescription does not appear in GetDescription, which reads m_description.
    HRESULT SetGUID(REFGUID) override { return S_OK; }
    HRESULT SetSource(LPOLESTR) override { return S_OK; }
    HRESULT SetDescription(LPOLESTR) override { return S_OK; }
    HRESULT SetHelpFile(LPOLESTR) override { return S_OK; }
    HRESULT SetHelpContext(DWORD) override { return S_OK; }

private:
    HRESULT m_code = S_OK;
    Bstr m_source;
    Bstr m_description;
    Bstr m_file;
    long m_line = 0;
    ComPtr<IQoErrorInfo> m_inner;
};

// Has static storage because COM keeps a pointer to it while it is registered, which can be longer
// than any one function runs.
constinit ClassFactory g_factory(CreateInstance<StandInErrorInfo>);

} // namespace

RichErrors::RichErrors()
{
    CheckHResult(
        CoRegisterClassObject(CLSID_QoErrorInfo, &g_factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &m_cookie));
}

RichErrors::~RichErrors()
{
    CoRevokeClassObject(m_cookie);
}

std::vector<ErrorLink> RichErrors::Chain()
{
    ComPtr<IErrorInfo> info;
    // GetErrorInfo also clears the thread's error object, so a second call of Chain without a new
    // error in between does not see the same one again.
    GetErrorInfo(0, info.Put());
    std::vector<ErrorLink> chain;
    // Stops at the first link without an inner error: an error A caused by B gives two entries, A
    // and then B.
    for (auto link = Query<IQoErrorInfo>(info); link; link = Get(link, &IQoErrorInfo::get_InnerError)) {
        chain.push_back({{Get(link, &IQoErrorInfo::get_HResult), ToUtf8(Get(link, &IQoErrorInfo::get_Description))},
                         ToUtf8(Get(link, &IQoErrorInfo::get_Source)),
                         ToUtf8(Get(link, &IQoErrorInfo::get_File)),
                         Get(link, &IQoErrorInfo::get_Line)});
    }
    return chain;
}

} // namespace folvane::test
