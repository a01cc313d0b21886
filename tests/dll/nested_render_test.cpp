// A host's code that renders a renderer from inside that renderer's own render, on the same thread: a sink, an engine
// object, the host's writer or its device. A renderer has one writer, one set of style registries and one page state,
// so the inner render is refused and the outer one goes on as if it had not been asked.

#include "dll/host_code.h"

#include "host/dialogs.h"
#include "support/event_sink.h"
#include "support/host_objects.h"

#include <functional>

namespace folvane::test {
namespace {

/// E_ILLEGAL_METHOD_CALL, the platform's code for a call at a wrong moment, which MinGW's headers lack.
constexpr HRESULT kIllegalMethodCall = static_cast<HRESULT>(0x8000000E);

const Failure kRefused = {kIllegalMethodCall,
                          "The renderer was asked to render while its own render on this thread is still running"};

/// Through `IReportRenderBase`, or through `IPromptInfoRenderer` for a prompt form.
HRESULT RenderOnce(IUnknown& renderer, IUnknown* content, Bstr& markup)
{
    if (const auto base = Query<IReportRenderBase>(&renderer))
        return base->Render(content, markup.Put());
    return Require<IPromptInfoRenderer>(&renderer)->Render(content, markup.Put());
}

/// A render's answer, as the host reads it.
struct Answer {
    Failure failure;
    std::string markup;

    bool operator==(const Answer&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Answer& answer)
    {
        return out << answer.failure << ", markup \"" << answer.markup << '"';
    }
};

Answer AnswerOf(IUnknown& renderer, IUnknown* content)
{
    Bstr markup;
    const Failure failure = FailureOf(RenderOnce(renderer, content, markup));
    return {failure.code == S_OK ? Failure{S_OK} : failure, Comparable(markup)};
}

const Answer kRefusedAnswer = {kRefused, ""};

/// Where the host's code runs.
enum class Place { Sink, Engine, Writer, Device };

std::string NameOf(Place place)
{
    constexpr const char* kNames[] = {"sink", "engine", "writer", "device"};
    return kNames[static_cast<int>(place)];
}

using Make = std::function<ComPtr<IUnknown>()>;

struct Case {
    const char* name;
    Make makeRenderer;
    Make makeContent;
    /// What the host's code renders from inside.
    Make makeOtherContent;
    std::vector<Place> places;
    /// What the library's own renders inside the render write, if any.
    const char* shows = nullptr;
};

template <class Interface>
ComPtr<IUnknown> Linking(REFCLSID clsid)
{
    return ComPtr<IUnknown>(CreateRendererFor<Interface>(clsid, BrowserIE6Up));
}

ComPtr<IUnknown> PageRenderer(TavirelHtmlOutputSchema schema)
{
    const auto renderer = CreateRendererFor<IReportPageRenderer>(CLSID_ReportPageRenderer, BrowserIE6Up);
    CheckHResult(renderer->put_OutputSchema(schema));
    return ComPtr<IUnknown>(renderer);
}

/// Two fields with styles of their own and an in-place subreport, which the renderer writes itself.
ComPtr<IUnknown> Page()
{
    const auto subreport = PageOf({Field({.text = L"Detail", .font = {.italic = true}})});
    return ComPtr<IUnknown>(MakePage({.sections = {{.height = 1500,
                                                    .objects = {
                                                        Field({.text = L"North", .font = {.bold = true}}),
                                                        Field({.at = {.left = 2000}, .text = L"South"}),
                                                        InPlaceSubreport({.at = {.top = 400, .height = 600}},
                                                                         {.name = L"Detail", .content = subreport}),
                                                    }}}}));
}

ComPtr<IUnknown> OtherPage()
{
    return ComPtr<IUnknown>(PageOf({Field({.text = L"Inner", .font = {.underline = true}})}));
}

ComPtr<IUnknown> Tree(std::wstring_view first)
{
    return ComPtr<IUnknown>(
        MakeGroupTree({.groups = {{.name = std::wstring(first), .children = {{L"Cities"}}}, {L"Europe"}}}));
}

/// With the selected group, which a render carries from row to row.
ComPtr<IUnknown> MenuTreeRenderer()
{
    const auto renderer = CreateRendererFor<IReportGroupTreeRenderer>(CLSID_ReportGroupTreeRenderer, BrowserIE6Up);
    CheckHResult(renderer->put_IsMenuFormat(VARIANT_TRUE));
    Put(renderer, &IReportGroupTreeRenderer::put_GroupPathToDisplay, L"0-0");
    return ComPtr<IUnknown>(renderer);
}

ComPtr<IUnknown> Results(std::wstring_view region)
{
    return ComPtr<IUnknown>(MakeSearchResults({.captions = {L"Region"}, .rows = {{std::wstring(region)}, {L"South"}}}));
}

ComPtr<IUnknown> Toolbar(std::wstring_view caption)
{
    return ComPtr<IUnknown>(
        MakeToolbar({.name = L"Tools",
                     .items = {ToolbarButton({.command = L"print", .caption = std::wstring(caption)}),
                               ToolbarButton({.command = L"next", .caption = L"Next"})}}));
}

ComPtr<IUnknown> Parameters(std::wstring_view name)
{
    return ComPtr<IUnknown>(MakeParameterPrompt({{.name = std::wstring(name), .promptText = L"Which?"}}));
}

std::vector<Case> AllCases()
{
    const std::vector<Place> everywhere = {Place::Sink, Place::Engine, Place::Writer, Place::Device};
    return {
        // The in-place subreport's content.
        {"HTML 4.0 page", [] { return PageRenderer(TavirelHtmlOutputSchema_Html40); }, Page, OtherPage, everywhere,
         R"(<span class="fc1-2">Detail</span>)"},
        // The same, in a cell that the row's own sink gave its attributes.
        {"HTML 3.2 page", [] { return PageRenderer(TavirelHtmlOutputSchema_Html32); }, Page, OtherPage, everywhere,
         R"(<td nowrap="true"><table cellpadding="0" cellspacing="0" border="0" width="100%"><tr><td><span>)"
         R"(<font face="Arial" color="#000000" size="2"><i>Detail</i>)"},
        // A part that the part row's own sink took the position from.
        {"parts", [] { return Linking<IReportPartsRenderer>(CLSID_ReportPartsRenderer); }, Page, OtherPage, everywhere,
         R"(<td class="ad1-0" style="z-index:25;"><div style="position:relative;"><span class="fc1-0">North</span>)"},
        {"menu group tree", MenuTreeRenderer, [] { return Tree(L"Asia"); }, [] { return Tree(L"Africa"); }, everywhere},
        {"grid",
         [] { return Linking<ITVGridRenderer>(CLSID_TVGridRenderer); },
         [] { return Results(L"North"); },
         [] { return Results(L"West"); },
         {Place::Sink, Place::Engine, Place::Writer}},
        {"toolbar",
         [] { return Linking<IToolbarRenderer>(CLSID_ToolbarRenderer); },
         [] { return Toolbar(L"Print"); },
         [] { return Toolbar(L"Export"); },
         {Place::Sink, Place::Engine, Place::Device}},
        {"parameter form",
         [] {
             const auto renderer = Create<IPromptInfoRenderer>(CLSID_ParameterFieldsRenderer);
             SendCommandsToScript(renderer);
             return ComPtr<IUnknown>(renderer);
         },
         [] { return Parameters(L"Region"); },
         [] { return Parameters(L"Year"); },
         {Place::Engine}},
        {"export dialog",
         [] {
             const auto dialog = CreateViewerDialog(CLSID_ExportDialogRenderer, L"viewer");
             OfferFormats(dialog, {{.name = L"PDF"}, {.name = L"RecordToMSExcel"}});
             return ComPtr<IUnknown>(dialog);
         },
         [] { return ComPtr<IUnknown>(); },
         [] { return ComPtr<IUnknown>(); },
         {Place::Engine}},
    };
}

/// One render of a case, in which the host's code at one place renders the same renderer with the other content at
/// its `at`-th call there; with `at` 0 it only counts the calls.
struct NestedRender {
    Answer outer;
    size_t calls = 0;
    std::vector<Answer> inner;
};

NestedRender RenderNested(const Case& each, Place place, size_t at)
{
    const auto renderer = each.makeRenderer();
    const auto content = each.makeContent();
    const auto other = each.makeOtherContent();
    NestedRender render;
    const auto atCall = [&](size_t call) {
        if (call == at)
            render.inner.push_back(AnswerOf(*renderer, other.Get()));
    };

    const auto base = Query<IReportRenderBase>(renderer);
    std::optional<EventSink> sink;
    ComObjectPtr<HostsWriter> writer;
    ComObjectPtr<HostsDevice> device;
    if (place == Place::Sink) {
        sink.emplace(base, [&](const Event&) { atCall(++render.calls); });
    } else if (place == Place::Writer) {
        writer = MakeObject<HostsWriter>();
        CheckHResult(writer->put_OutputSchema(Get(base, &IReportRenderBase::get_OutputSchema)));
        writer->action = atCall;
        CheckHResult(base->put_HTMLTextWriter(writer.Get()));
    } else if (place == Place::Device) {
        device = CopyOfDevice(*base);
        device->action = atCall;
        CheckHResult(base->put_Device(device.Get()));
    }
    std::optional<CountCalls> engineCalls;
    std::optional<RunAtCall> atEngineCall;
    if (place == Place::Engine && at == 0)
        engineCalls.emplace();
    else if (place == Place::Engine)
        atEngineCall.emplace(at, [&] { atCall(at); });

    render.outer = AnswerOf(*renderer, content.Get());
    if (writer)
        render.calls = writer->calls;
    else if (device)
        render.calls = device->calls;
    else if (engineCalls)
        render.calls = engineCalls->Hits();
    return render;
}

/// At the first call of the host's code at `place`, one in the middle and the last.
void ExpectRefusedAtEveryStage(const Case& each, Place place)
{
    const NestedRender undisturbed = RenderNested(each, place, 0);
    ASSERT_EQ(undisturbed.outer.failure, Failure{S_OK});
    ASSERT_GT(undisturbed.calls, 0U);
    if (each.shows) {
        EXPECT_THAT(undisturbed.outer.markup, HasSubstr(each.shows));
    }
    for (const size_t at : {size_t{1}, (undisturbed.calls + 1) / 2, undisturbed.calls}) {
        const std::string call = "call " + std::to_string(at) + " of " + std::to_string(undisturbed.calls);
        const CrashCase crashCase(call);
        SCOPED_TRACE(call);
        const NestedRender nested = RenderNested(each, place, at);
        EXPECT_THAT(nested.inner, ElementsAre(kRefusedAnswer));
        EXPECT_EQ(nested.outer, undisturbed.outer);
    }
}

TEST(NestedRender, IsRefusedAndLeavesTheOuterRenderAsItWas)
{
    for (const Case& each : AllCases()) {
        for (const Place place : each.places) {
            const std::string name = each.name + (", " + NameOf(place));
            const CrashCase crashCase(name);
            SCOPED_TRACE(name);
            ExpectRefusedAtEveryStage(each, place);
        }
    }
}

/// The undisturbed render of `content`, with a sink that does nothing, as the renders beside it have one.
std::string RenderedAlone(const Make& makeRenderer, const ComPtr<IUnknown>& content)
{
    const auto renderer = Require<IReportRenderBase>(makeRenderer());
    const EventSink idle(renderer);
    return Comparable(Render(renderer, content));
}

TEST(NestedRender, OfAnotherRendererWorksFromInsideButNotOfOneAlreadyRendering)
{
    const Make makePage = [] { return PageRenderer(TavirelHtmlOutputSchema_Html40); };
    const auto page = Page();
    const auto otherPage = OtherPage();
    const auto tree = Tree(L"Asia");

    const auto outer = Require<IReportRenderBase>(makePage());
    const auto inner = Require<IReportRenderBase>(makePage());
    const auto treeRenderer = Require<IReportRenderBase>(MenuTreeRenderer());
    std::vector<Answer> answers;
    // Rendered from inside the outer render, the other page renderer asks for the outer one at its first object.
    const EventSink innerSink(inner, [&](const Event& event) {
        if (event.id == EventId::BeforeRenderObject && answers.size() == 2)
            answers.push_back(AnswerOf(*outer, otherPage.Get()));
    });
    int objects = 0;
    const EventSink outerSink(outer, [&](const Event& event) {
        if (event.id != EventId::BeforeRenderObject || ++objects != 2)
            return;
        answers.push_back(AnswerOf(*outer, otherPage.Get()));
        answers.push_back(AnswerOf(*treeRenderer, tree.Get()));
        answers.push_back(AnswerOf(*inner, otherPage.Get()));
    });
    EXPECT_EQ(Comparable(Render(outer, page)), RenderedAlone(makePage, page));
    EXPECT_THAT(answers,
                ElementsAre(kRefusedAnswer,
                            Answer{{S_OK}, Comparable(Render(Require<IReportRenderBase>(MenuTreeRenderer()), tree))},
                            kRefusedAnswer, Answer{{S_OK}, RenderedAlone(makePage, otherPage)}));
}

} // namespace
} // namespace folvane::test
