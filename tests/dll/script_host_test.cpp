// A server page in VBScript or JScript: the server hands it the engine's content and routes events to its functions.

#include "support/event_sink.h"

#include <activscp.h>

namespace folvane::test {
namespace {

/// Serves the script its `WScript` object, when the host has one.
class ScriptSite : public IActiveScriptSite {
public:
    using InterfaceMap = Interfaces<IActiveScriptSite>;

    explicit ScriptSite(IDispatch* wscript) : m_wscript(wscript) {}

    // E_NOTIMPL tells the engine to use the system's default locale.
    HRESULT GetLCID(LCID*) override { return E_NOTIMPL; }
    HRESULT GetItemInfo(LPCOLESTR name, DWORD mask, IUnknown** item, ITypeInfo**) override
    {
        // The engine asks here for the object behind a name given to `AddNamedItem`. A request for
        // type information alone is refused, as is one for another name.
        if (!m_wscript || std::wstring_view(name) != L"WScript" || !(mask & SCRIPTINFO_IUNKNOWN))
            return TYPE_E_ELEMENTNOTFOUND;
        return m_wscript->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(item));
    }
    HRESULT GetDocVersionString(BSTR*) override { return E_NOTIMPL; }
    HRESULT OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
    HRESULT OnStateChange(SCRIPTSTATE) override { return S_OK; }
    // Nothing is kept of the error here. A function that fails while called shows in the HRESULT
    // that `Script::Call` expects to be S_OK.
    HRESULT OnScriptError(IActiveScriptError*) override { return S_FALSE; }
    HRESULT OnEnterScript() override { return S_OK; }
    HRESULT OnLeaveScript() override { return S_OK; }

private:
    ComPtr<IDispatch> m_wscript;
};

// One engine running one script: the constructor loads and starts the text, `Call` runs its
// functions by name, and the destructor closes the engine.
class Script {
public:
    Script(const wchar_t* language, const wchar_t* text, IDispatch* wscript = nullptr)
    {
        CLSID clsid;
        CheckHResult(CLSIDFromProgID(language, &clsid));
        m_engine = Create<IActiveScript>(clsid);
        const auto parser = Require<IActiveScriptParse>(m_engine);
        // The engine needs both `InitNew` and a site before it counts as initialized, and named
        // items and text come after that.
        CheckHResult(parser->InitNew());
        CheckHResult(m_engine->SetScriptSite(MakeObject<ScriptSite>(wscript).Get()));
        // The engine gets only the name here. It fetches the object through the site's
        // `GetItemInfo`, so the site must already be set.
        if (wscript)
            CheckHResult(m_engine->AddNamedItem(L"WScript", SCRIPTITEM_ISVISIBLE));
        // The engine is not started yet, so the text is parsed but its top-level statements wait.
        // They run on the change to the connected state below, which is when `opened = 0` in the
        // tree test takes effect.
        CheckHResult(parser->ParseScriptText(text, nullptr, nullptr, nullptr, 0, 0, 0, nullptr, nullptr));
        CheckHResult(m_engine->SetScriptState(SCRIPTSTATE_CONNECTED));
        // The null item name asks for the script's global functions.
        m_functions = Get(m_engine, &IActiveScript::GetScriptDispatch, nullptr);
    }

    // The engine holds the site, the site holds the `WScript` object, and that may hold the
    // script's functions. `Close` makes the engine drop its references to other objects, which
    // breaks this ring; releasing the pointers alone would not.
    ~Script() { m_engine->Close(); }

    IDispatch& Functions() const { return *m_functions; }

    // Arguments come last first, as DISPPARAMS wants them. An unknown function name fails at the
    // lookup, while a failure inside the function is recorded as a failed expectation and the call
    // still returns `result`.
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

// The reference taken by value moves into the variant, which then owns it. With VT_DISPATCH the
// same pointer is read as an IDispatch pointer without a query, so it must already be a valid one.
Variant Argument(ComPtr<IUnknown> object, VARTYPE type)
{
    Variant argument;
    argument.vt = type;
    argument.punkVal = object.Detach();
    return argument;
}

struct ScriptResult {
    // What `RenderPage` returned, or empty if that was not a string; `kept` follows the same rule.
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
    // Declared after `script`, so the sink is gone before the script that it calls. The event's
    // arguments are already last first and pass on unchanged.
    const EventSink sink(renderer, [&](const Event& event) {
        if (event.id == EventId::BeforeRenderObject)
            script.Call(L"BeforeRenderObject", event.reversedArguments);
    });

    const auto page = MakePage({.sections = {{.objects = {Field({.text = L"Sales"})}}}});
    const Variant owned[] = {Argument(page, VT_UNKNOWN), Argument(MakeDevice(BrowserIE6Up), VT_DISPATCH),
                             Argument(renderer, VT_DISPATCH)};
    // Plain copies that own no reference, so `owned` must outlive the call. The order content,
    // device, renderer is `RenderPage(renderer, device, content)` reversed.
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
        // The handler was set by the script during the event, so finding it here shows that the
        // renderer reads the context back after its sinks ran.
        EXPECT_THAT(markup, HasSubstr(R"html(<div class="ad1-0" onclick="picked()" )html"));
        EXPECT_THAT(markup, HasSubstr(">Sales<"));
        // The renderer that filled it is gone, but the script's reference keeps it.
        EXPECT_EQ(kept, "picked()");
    }
}

/// What `WScript.ConnectObject` does in a script host: routes each event of an object's `_IFolvaneEvents` to the
/// script's function of the prefix and the event's name, found in the object's type library, when it has one.
class WScript : public IDispatch {
public:
    using InterfaceMap = Interfaces<IDispatch>;

    // The script needs this object while it is built, and its functions exist only afterwards, so
    // they are handed over in a second step. This must precede the first `ConnectObject`, which
    // dereferences them.
    void Serve(IDispatch& functions) { m_functions = &functions; }
    /// The script engine keeps its named items to the end, so the sinks let go of the script here.
    void DisconnectAll() { m_connections.clear(); }

    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        // The comparison heeds case, and a request that also names arguments has a count above one
        // and is refused.
        const bool known = count == 1 && std::wstring_view(names[0]) == L"ConnectObject";
        *ids = known ? kConnectObject : DISPID_UNKNOWN;
        return known ? S_OK : DISP_E_UNKNOWNNAME;
    }
    HRESULT Invoke(DISPID id, REFIID, LCID language, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*, UINT*) override
    {
        if (id != kConnectObject || parameters->cArgs != 2)
            return DISP_E_BADPARAMCOUNT;
        return ComBoundary(language, [&] {
            // A script may pass its variables by reference.
            Variant object, prefix;
            // Arguments arrive last first: for `ConnectObject tree, "tree_"`, element 1 is the
            // tree and element 0 the prefix.
            CheckHResult(VariantCopyInd(&object, &parameters->rgvarg[1]));
            CheckHResult(VariantCopyInd(&prefix, &parameters->rgvarg[0]));
            if (object.vt != VT_DISPATCH || !object.pdispVal || prefix.vt != VT_BSTR)
                return DISP_E_TYPEMISMATCH;
            const auto sink = MakeObject<Router>(EventTypes(*object.pdispVal), *m_functions, prefix.bstrVal);
            // Kept until `DisconnectAll`, so the events go on reaching the script after this call
            // returns.
            m_connections.emplace_back(std::make_unique<HostConnection>(*object.pdispVal, *sink));
            return S_OK;
        });
    }

private:
    // Zero would be DISPID_VALUE, the object's default member.
    static constexpr DISPID kConnectObject = 1;

    // Turns an event's id into its name and calls the script's function of that name behind the
    // prefix: with "tree_", `BeforeRender` reaches `tree_BeforeRender`.
    class Router : public DispatchSink {
    public:
        Router(ComPtr<ITypeInfo> events, IDispatch& functions, std::wstring prefix)
            : m_events(std::move(events)), m_functions(&functions), m_prefix(std::move(prefix))
        {
        }

    private:
        HRESULT OnEvent(const Event& event) override
        {
            Bstr name;
            CheckHResult(m_events->GetDocumentation(DISPID(event.id), name.Put(), nullptr, nullptr, nullptr));
            Bstr function(m_prefix + std::wstring(name.View()));
            DISPID id = DISPID_UNKNOWN;
            // A script need not handle every event, so a missing function counts as success.
            if (FAILED(m_functions->GetIDsOfNames(IID_NULL, function.Address(), 1, 0, &id)))
                return S_OK;
            DISPPARAMS parameters{.rgvarg = const_cast<VARIANT*>(event.reversedArguments.data()),
                                  .cArgs = UINT(event.reversedArguments.size())};
            return m_functions->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr);
        }

        ComPtr<ITypeInfo> m_events;
        ComPtr<IDispatch> m_functions;
        std::wstring m_prefix;
    };

    // Goes from the object's own type information to the library that contains it, and there looks
    // up the event interface by its GUID. An object without type information fails here, and so
    // does `ConnectObject`.
    static ComPtr<ITypeInfo> EventTypes(IDispatch& object)
    {
        ComPtr<ITypeInfo> type;
        CheckHResult(object.GetTypeInfo(0, 0, type.Put()));
        ComPtr<ITypeLib> library;
        UINT index = 0;
        CheckHResult(type->GetContainingTypeLib(library.Put(), &index));
        return Get(library, &ITypeLib::GetTypeInfoOfGuid, DIID__IFolvaneEvents);
    }

    ComPtr<IDispatch> m_functions;
    std::vector<std::unique_ptr<HostConnection>> m_connections;
};

TEST(ScriptHost, ConnectsToTheGroupTreeAndCountsItsRowsEvents)
{
    // Declared first, so that the script engine lets go of it before it is released.
    const auto wscript = MakeObject<WScript>();
    Script script(L"VBScript", LR"vbs(
        Dim opened, closed, started
        opened = 0
        closed = 0
        started = 0

        Sub tree_BeforeRender(writer, needHtmlTag, addAtBeginning)
            started = started + 1
        End Sub

        Sub tree_BeforeRenderObject(context)
            opened = opened + 1
        End Sub

        Sub tree_AfterRenderObject(context)
            closed = closed + 1
        End Sub

        Function RenderTree(tree, content)
            WScript.ConnectObject tree, "tree_"
            tree.CanUseScript = False
            RenderTree = opened & " " & closed & " " & tree.Render(content)
            RenderTree = RenderTree & " " & started & " " & opened & " " & closed
        End Function
    )vbs",
                  wscript.Get());
    // Early enough, since the script's top-level code only sets counters and `ConnectObject` is
    // first called within `RenderTree`.
    wscript->Serve(script.Functions());
    const auto tree = MakeGroupTree({.groups = {{L"Asia"}, {L"Europe"}, {L"Oceania"}}});
    // The script's `tree` parameter is the renderer, and the C++ `tree` is its `content`; the
    // latter stands first because the order is reversed.
    const Variant owned[] = {Argument(tree, VT_UNKNOWN),
                             Argument(Create<IReportGroupTreeRenderer>(CLSID_ReportGroupTreeRenderer), VT_DISPATCH)};
    const VARIANT reversedArguments[] = {owned[0], owned[1]};
    const Variant result = script.Call(L"RenderTree", reversedArguments);
    // Done before the assertion below, which would leave the test early on failure.
    wscript->DisconnectAll();
    ASSERT_EQ(result.vt, VT_BSTR);
    const std::string text = Readable(result.bstrVal);
    // VBScript joins from left to right, so both counters are read before `tree.Render` runs and
    // are still 0.
    EXPECT_THAT(text, StartsWith("0 0 <style>"));
    // The second statement reads the counters after the render: one start, then three rows opened
    // and three closed, one for each of the groups.
    EXPECT_THAT(text, EndsWith("</div>\r\n 1 3 3"));
}

} // namespace
} // namespace folvane::test
