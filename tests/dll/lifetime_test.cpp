// A host that lets go of its renderer while the renderer still calls the host's code: a sink's handler or an object
// of the host's drops the host's last reference, as a script does with `Set renderer = Nothing`.

#include "dll/host_code.h"

#include "host/dialogs.h"
#include "markup/device_info.h"

namespace folvane::test {
namespace {

// One renderer and the content it is given. The makers are plain function pointers, so a case can
// be written with a function or a lambda without captures. Each test calls makeRenderer twice:
// once for an undisturbed render to compare with, once for the renderer that is let go of.
struct Case {
    const char* name;
    HostsReference (*makeRenderer)();
    ComPtr<IUnknown> (*makeContent)();
};

// The class is a template argument, not a parameter, so that `Plain<...>` has the signature of
// `Case::makeRenderer`.
template <const CLSID& clsid>
HostsReference Plain()
{
    return Create<IDispatch>(clsid);
}

ComPtr<IUnknown> Page()
{
    return MakePage({.sections = {{.height = 300, .objects = {Field({.text = L"Sales"})}}}});
}
ComPtr<IUnknown> Tree()
{
    return MakeGroupTree({.groups = {{L"Asia"}, {L"Europe"}}});
}
ComPtr<IUnknown> Toolbar()
{
    return MakeToolbar({.name = L"Tools", .items = {ToolbarButton({.command = L"print", .caption = L"Print"})}});
}
ComPtr<IUnknown> Results()
{
    return MakeSearchResults({.captions = {L"Region"}, .rows = {{L"North"}, {L"South"}}});
}

// Renders the same content twice, first with a sink that only records and then with one that drops
// the host's reference at the first event. Markup and events must agree, so the renderer has to
// keep itself alive until its render ends.
TEST(Lifetime, ARendererThatASinkLetsGoOfFinishesItsRender)
{
    const Case cases[] = {
        {"page", Plain<CLSID_ReportPageRenderer>, Page},
        {"group tree", Plain<CLSID_ReportGroupTreeRenderer>, Tree},
        {"grid", Plain<CLSID_TVGridRenderer>, Results},
        {"toolbar", Plain<CLSID_ToolbarRenderer>, Toolbar},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto content = each.makeContent();
        std::vector<EventId> heardBefore, heard;
        std::string before;
        {
            // This renderer has to be gone by the end of the block: if it lived on, CanUnloadNow
            // below could not answer S_OK.
            HostsReference kept = each.makeRenderer();
            Advise(*kept, *MakeObject<LettingGoSink>(heardBefore, nullptr));
            before = RenderThrough(kept, content.Get());
        }
        HostsReference renderer = each.makeRenderer();
        // The lambda clears the very variable that RenderThrough is given by reference, so the
        // last host reference goes while Invoke is still running.
        Advise(*renderer, *MakeObject<LettingGoSink>(heard, [&] { renderer = nullptr; }));
        EXPECT_EQ(RenderThrough(renderer, content.Get()), before);
        EXPECT_FALSE(renderer);
        EXPECT_EQ(heard, heardBefore);
        // The reference goes at the first event, so a second one shows that the renderer went on
        // calling the sink afterwards.
        EXPECT_GT(heard.size(), 1U);
        // Gone once it has rendered.
        EXPECT_EQ(CanUnloadNow(), S_OK);
    }
}

/// Stands in front of an engine object. The first question that the renderer puts to it lets go of the host's
/// reference to the renderer; then it answers as the engine object does. It lives on the test's stack.
class LettingGoObject final : public IDispatch {
public:
    // Keeps a reference to the host's variable, not to the renderer. The variable may therefore
    // still be empty here and be filled later, as the export dialog's test does.
    LettingGoObject(ComPtr<IUnknown> inner, HostsReference& toLetGo) : m_inner(std::move(inner)), m_toLetGo(toLetGo) {}

    HRESULT QueryInterface(REFIID iid, void** out) noexcept override
    {
        // Dispatch may ask for the identity before it calls.
        if (iid != IID_IUnknown)
            m_toLetGo = nullptr;
        // The caller gets the engine object's own interface, so its later calls through that
        // pointer bypass this object. Further questions find `m_toLetGo` already empty and change
        // nothing.
        return m_inner->QueryInterface(iid, out);
    }
    // Fixed answers, as the stack owns this object: no Release may free it, and it has to outlive
    // the render instead.
    ULONG AddRef() noexcept override { return 2; }
    ULONG Release() noexcept override { return 1; }
    HRESULT GetTypeInfoCount(UINT*) noexcept override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) noexcept override
    {
        return E_NOTIMPL;
    }

private:
    ComPtr<IUnknown> m_inner;
    HostsReference& m_toLetGo;
};

// The same comparison without a sink: here the content's first QueryInterface drops the reference,
// before the renderer has read anything from it.
TEST(Lifetime, ARendererThatTheHostsContentLetsGoOfFinishesItsRender)
{
    const Case cases[] = {
        {"page", Plain<CLSID_ReportPageRenderer>, Page},
        {"parts", Plain<CLSID_ReportPartsRenderer>, Page},
        {"mobile",
         [] {
             // Schema and device are set through the typed interface first. That pointer is
             // released on return, which leaves the dispatch pointer as the host's only reference.
             const auto renderer = Create<IReportRenderBase>(CLSID_ReportMobileRenderer);
             renderer->put_OutputSchema(TavirelHtmlOutputSchema_Wml);
             renderer->put_Device(MakeDevice(BrowserUnidentified, L"text/vnd.wap.wml").Get());
             return HostsReference(Require<IDispatch>(renderer));
         },
         Page},
        {"group tree", Plain<CLSID_ReportGroupTreeRenderer>, Tree},
        {"grid", Plain<CLSID_TVGridRenderer>, Results},
        {"toolbar", Plain<CLSID_ToolbarRenderer>, Toolbar},
        {"menu toolbar", Plain<CLSID_MenuToolbarRenderer>, Toolbar},
        {"logon", Plain<CLSID_DatabaseLogonRenderer>,
         [] {
             return ComPtr<IUnknown>(MakeLogonPrompt({{.properties = {{L"Server Name", L"Main"}}}}));
         }},
        {"compact logon", Plain<CLSID_SimpleCHtmlDatabaseLogonRenderer>,
         [] {
             return ComPtr<IUnknown>(MakeLogonPrompt({{.properties = {{L"Server Name", L"Main"}}}}));
         }},
        {"parameters", Plain<CLSID_ParameterFieldsRenderer>,
         [] { return ComPtr<IUnknown>(MakeParameterPrompt({{.name = L"Region", .promptText = L"Which?"}})); }},
        {"compact parameters", Plain<CLSID_SimpleCHtmlParameterFieldsRenderer>,
         [] { return ComPtr<IUnknown>(MakeParameterPrompt({{.name = L"Region", .promptText = L"Which?"}})); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto content = each.makeContent();
        std::string before;
        {
            HostsReference kept = each.makeRenderer();
            before = RenderThrough(kept, content.Get());
        }
        HostsReference renderer = each.makeRenderer();
        LettingGoObject front(content, renderer);
        // Only `front` differs from the render before: it passes on to the same `content`, so the
        // markup has to be equal.
        EXPECT_EQ(RenderThrough(renderer, &front), before);
        EXPECT_FALSE(renderer);
        EXPECT_EQ(CanUnloadNow(), S_OK);
    }
}

// The object that lets go is here a property of the dialog, not the content, which is why both
// renders pass a null content.
TEST(Lifetime, AnExportDialogThatTheHostsFormatsLetGoOfFinishesItsPage)
{
    const auto formats = MakePropertyBag({{.name = L"PDF"}, {.name = L"RecordToMSExcel"}});
    const auto makeDialog = [](IDispatch* offered) {
        const auto dialog = CreateViewerDialog(CLSID_ExportDialogRenderer, L"viewer");
        CheckHResult(Require<IExportDialogRenderer>(dialog)->put_AvailableFormats(offered));
        return HostsReference(Require<IDispatch>(dialog));
    };
    std::string before;
    {
        HostsReference kept = makeDialog(Require<IDispatch>(formats).Get());
        before = RenderThrough(kept, nullptr);
    }
    // Declared empty first, since `front` needs the variable and the dialog needs `front`. A
    // question put to `front` while makeDialog runs finds nothing to let go of; the drop has to
    // come from one put during the render.
    HostsReference dialog;
    LettingGoObject front(formats, dialog);
    dialog = makeDialog(&front);
    EXPECT_EQ(RenderThrough(dialog, nullptr), before);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(CanUnloadNow(), S_OK);
}

/// A host's device that only the renderer holds. Its first answer replaces it with none, so that the renderer would
/// let go of it before the answer is given.
class ReplacedDevice : public CTavirelReportDeviceInfo {
public:
    // Runs with the flag still set if the renderer's reference was the last one when
    // get_BrowserType gave it up.
    ~ReplacedDevice() { EXPECT_FALSE(m_isAnswering) << "freed while it answered"; }

    HRESULT get_BrowserType(BrowserType* out) noexcept override
    {
        m_isAnswering = true;
        // The pointer is cleared before the call, so the replacement happens once, even if
        // put_Device leads back here. The lines after it still use this object, so the renderer
        // must hold a reference of its own for the length of the call.
        if (renderer)
            std::exchange(renderer, nullptr)->put_Device(nullptr);
        const HRESULT answer = CTavirelReportDeviceInfo::get_BrowserType(out);
        m_isAnswering = false;
        return answer;
    }

    // Not counted: the renderer holds this device, and a counted pointer back would make a cycle.
    IReportRenderBase* renderer = nullptr;

private:
    bool m_isAnswering = false;
};

TEST(Lifetime, ADeviceThatReplacesItselfOutlivesItsAnswer)
{
    const auto renderer = Create<IReportRenderBase>(CLSID_ReportPageRenderer);
    {
        // The block ends the test's own reference, so that put_Device(nullptr) takes away the last
        // one outside the running call.
        const auto device = MakeObject<ReplacedDevice>();
        CheckHResult(device->InitWithoutRequest(BrowserIE6Up, Bstr(L"text/html").Get(), VARIANT_TRUE, VARIANT_FALSE));
        device->renderer = renderer.Get();
        CheckHResult(renderer->put_Device(device.Get()));
    }
    EXPECT_THAT(Readable(Render(renderer, Page())), HasSubstr("Sales"));
    // The device set was BrowserIE6Up; reading BrowserUnidentified shows that the replacement took
    // effect and that the renderer still offers a device after being given none.
    EXPECT_EQ(Get(Get(renderer, &IReportRenderBase::get_Device), &ITavirelReportDeviceInfo::get_BrowserType),
              BrowserUnidentified);
}

} // namespace
} // namespace folvane::test
