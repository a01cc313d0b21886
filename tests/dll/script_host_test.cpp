// A server page in VBScript or JScript: the server hands it the engine's content and routes events to its functions.

#include "support/event_sink.h"

#include <activscp.h>

namespace folvane::test {
namespace {

class ScriptSite : public IActiveScriptSite {
public:
    using InterfaceMap = Interfaces<IActiveScriptSite>;

    HRESULT GetLCID(LCID*) override { return E_NOTIMPL; }
    HRESULT GetItemInfo(LPCOLESTR, DWORD, IUnknown**, ITypeInfo**) override { return TYPE_E_ELEMENTNOTFOUND; }
    HRESULT GetDocVersionString(BSTR*) override { return E_NOTIMPL; }
    HRESULT OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
    HRESULT OnStateChange(SCRIPTSTATE) override { return S_OK; }
    HRESULT OnScriptError(IActiveScriptError*) override { return S_FALSE; }
    HRESULT OnEnterScript() override { return S_OK; }
    HRESULT OnLeaveScript() override { return S_OK; }
};

class Script {
public:
    Script(const wchar_t* language, const wchar_t* text)
    {
        CLSID clsid;
        CheckHResult(CLSIDFromProgID(language, &clsid));
        m_engine = Create<IActiveScript>(clsid);
        const auto parser = Require<IActiveScriptParse>(m_engine);
        CheckHResult(parser->InitNew());
        CheckHResult(m_engine->SetScriptSite(MakeObject<ScriptSite>().Get()));
        CheckHResult(parser->ParseScriptText(text, nullptr, nullptr, nullptr, 0, 0, 0, nullptr, nullptr));
        CheckHResult(m_engine->SetScriptState(SCRIPTSTATE_CONNECTED));
        m_functions = Get(m_engine, &IActiveScript::GetScriptDispatch, nullptr);
    }

    ~Script() { m_engine->Close(); }

    Variant Call(const wchar_t* function, std::span<const VARIANT> reversedArguments)
    {
        DISPID id = DISPID_UNKNOWN;
        CheckHResult(m_functions->GetIDsOfNames(IID_NULL, Bstr(function).Address(), 1, 0, &id));
        DISPPARAMS parameters{.rgvarg = const_cast<VARIANT*>(reversedArguments.data()),
                              .cArgs = static_cast<UINT>(reversedArguments.size())};
        Variant result;
        EXPECT_EQ(m_functions->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, &result, nullptr, nullptr), S_OK);
        return result;
    }

private:
    ComPtr<IActiveScript> m_engine;
    ComPtr<IDispatch> m_functions;
};

Variant Argument(ComPtr<IUnknown> object, VARTYPE type)
{
    Variant argument;
    argument.vt = type;
    argument.punkVal = object.Detach();
    return argument;
}

struct ScriptResult {
    std::string markup;
    /// What the script reads afterwards from the last event-property object that it kept.
    std::string kept;
};

/// Calls the script's `RenderPage(renderer, device, content)`, with its `BeforeRenderObject` as a sink, and then its
/// `KeptHandler()`. The objects are made here, since Wine's script engines never release a class object that they
/// have used.
ScriptResult RenderedByScript(const wchar_t* language, const wchar_t* text)
{
    Script script(language, text);
    const auto renderer = Create<IReportRenderBase>(CLSID_ReportPageRenderer);
    const EventSink sink(renderer, [&](const Event& event) {
        if (event.id == EventId::BeforeRenderObject)
            script.Call(L"BeforeRenderObject", event.reversedArguments);
    });

    const auto page = MakePage({.sections = {{.objects = {Field({.text = L"Sales"})}}}});
    const Variant owned[] = {Argument(page, VT_UNKNOWN), Argument(MakeDevice(BrowserIE6Up), VT_DISPATCH),
                             Argument(renderer, VT_DISPATCH)};
    const VARIANT reversedArguments[] = {owned[0], owned[1], owned[2]};
    const Variant markup = script.Call(L"RenderPage", reversedArguments);
    const Variant kept = script.Call(L"KeptHandler", {});
    const auto readable = [](const Variant& value) { return value.vt == VT_BSTR ? Readable(value.bstrVal) : ""; };
    return {readable(markup), readable(kept)};
}

TEST(ScriptHost, SetsADeviceRendersAPageAndHandlesAndKeepsItsEvents)
{
    const std::pair<const wchar_t*, const wchar_t*> scripts[] = {
        {L"VBScript", LR"vbs(
            Dim kept

            Sub BeforeRenderObject(context)
                context.OnClickHandler = "picked()"
                Set kept = context
            End Sub

            Function KeptHandler()
                KeptHandler = kept.OnClickHandler
            End Function

            Function RenderPage(renderer, device, content)
                Set renderer.Device = device
                RenderPage = renderer.Render(content)
            End Function
        )vbs"},
        {L"JScript", LR"js(
            var kept;
            function BeforeRenderObject(context) { context.OnClickHandler = "picked()"; kept = context; }
            function KeptHandler() { return kept.OnClickHandler; }

            function RenderPage(renderer, device, content) {
                renderer.Device = device;
                return renderer.Render(content);
            }
        )js"},
    };
    for (const auto& [language, text] : scripts) {
        SCOPED_TRACE(ToUtf8(language));
        const auto [markup, kept] = RenderedByScript(language, text);
        // Only an identified browser gets the scoped rules.
        EXPECT_THAT(markup, StartsWith("<style>    div.tavirelstyle div {"));
        EXPECT_THAT(markup, HasSubstr(R"html(<div class="ad1-0" onclick="picked()" )html"));
        EXPECT_THAT(markup, HasSubstr(">Sales<"));
        // The renderer that filled it is gone, but the script's reference keeps it.
        EXPECT_EQ(kept, "picked()");
    }
}

} // namespace
} // namespace folvane::test
