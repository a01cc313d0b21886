/*
 * Drives a report renderer through its steps of script, style, content and debug, with a subclass
 * that gives each step a bracketed label, so that the output string shows what ran and in which
 * order. Event sinks change the result through the by-reference arguments of the events, and
 * writers of the test's own make chosen writes fail. The fixture's renderer lives for one test,
 * and its writer and properties carry over from one render to the next within that test. The last
 * tests leave the steps aside and check connection cookies, a sink released during destruction and
 * the encoding of viewer URLs.
 */
#include "support/event_sink.h"
#include "support/rich_errors.h"
#include "support/wrapping.h"

#include "framework/object_events.h"
#include "framework/render_base_impl.h"
#include "framework/viewer_command_url.h"
#include "markup/html_text_writer_object.h"

#include <map>

namespace folvane::test {
namespace {

class LabelledSteps : public IReportRenderBaseImpl<IReportRenderBase> {
public:
    using InterfaceMap = Interfaces<IReportRenderBase, IConnectionPointContainer>;

    LabelledSteps() { AcceptSinks(); }

    // Runs inside the style step before its text is returned. A test puts a throwing function here
    // to start an exception in the middle of a render.
    std::function<void()> inStyleStep = [] {};

private:
    Bstr AddOnScript() override { return Bstr(L"[script]"); }
    Bstr AddOnStyle(IUnknown&) override
    {
        inStyleStep();
        return Bstr(L"[style]");
    }
    void RenderContent(IUnknown&, Markup& out) override { out.Write(L"[content]"); }
    void RenderDebugInfo(IUnknown&, Markup& out) override { out.Write(L"[debug]"); }
};

class Pipeline : public testing::Test {
protected:
    std::string Output() { return Rendered(m_renderer, m_content); }

    // Replaces the string that a by-reference argument points to. SysReAllocString copies `text`,
    // so callers may pass the buffer of a temporary. The assertion leaves only this helper, so an
    // argument of another type stays untouched and the handler goes on.
    static void Answer(const Event& event, size_t argument, const wchar_t* text)
    {
        ASSERT_EQ(event.Argument(argument).vt, VT_BYREF | VT_BSTR);
        SysReAllocString(event.Argument(argument).pbstrVal, text);
    }

    const ComObjectPtr<LabelledSteps> m_renderer = MakeObject<LabelledSteps>();
    const ComPtr<IUnknown> m_content = MakePage();
};

TEST_F(Pipeline, RunsItsStepsInOrderAndKeepsTheWritersEarlierText)
{
    // Null content is refused before a writer is made, which the next line confirms.
    EXPECT_EQ(RenderFailure(m_renderer, nullptr).code, E_POINTER);
    EXPECT_FALSE(m_renderer->Properties().writer);
    EXPECT_EQ(Output(), "[script][style][content][debug]");
    m_renderer->put_RenderHTMLTag(VARIANT_TRUE);
    m_renderer->put_RenderBodyTag(VARIANT_TRUE);
    // The first render's text comes out again in front, because the writer made then is kept and
    // appended to.
    EXPECT_EQ(Output(), "[script][style][content][debug]<html><body>[script][style][content][debug]</body></html>");
    EXPECT_EQ(m_renderer->Render(m_content.Get(), nullptr), E_POINTER);
}

TEST_F(Pipeline, LetsASinkAddReplaceAndSuppressMarkup)
{
    const EventSink sink(m_renderer, [](const Event& event) {
        EXPECT_TRUE(event.Context<ITavirelHTMLTextWriter>());
        switch (event.id) {
        case EventId::BeforeRender:
        case EventId::BeforeRenderContent:
            *event.Argument(1).pboolVal = VARIANT_TRUE;
            return Answer(event, 2, L"<before>");
        // Argument 2 suppresses the step and argument 3 would replace its text. Neither "[script]"
        // nor "unused" reaches the output, so suppression wins, and 1 is enough for it, although
        // the tag flags need VARIANT_TRUE.
        case EventId::OnRenderScript:
            *event.Argument(2).pboolVal = 1;
            return Answer(event, 3, L"unused");
        case EventId::OnRenderStyle:
            // Argument 1 carries the step's own text. An answer in argument 3 takes its place, so
            // the handler has to repeat the text to keep it.
            return Answer(event, 3, Join(L"own ", event.Argument(1).bstrVal).c_str());
        default:
            return Answer(event, 1, L"<after>");
        }
    });
    // Each tag asked for by an event opens ahead of that event's text: <html> before the first
    // <before>, <body> before the second. The closing side mirrors this, with each <after> in
    // front of the end tag.
    EXPECT_EQ(Output(), "<html><before>own [style]\r\n<body><before>[content][debug]<after></body><after></html>");
    // Numbers pin the values of the ids as well as their order: 102, the event after the render,
    // comes last.
    EXPECT_THAT(sink.Events(),
                ElementsAre(EventId(101), EventId(103), EventId(104), EventId(105), EventId(106), EventId(102)));

    m_renderer->put_HTMLTextWriter(nullptr);
    // The new writer starts without earlier text. Both tags now open together at the start, as
    // they do when the two properties are set, so what the sink asked for in the first render is
    // still in force.
    EXPECT_EQ(Output(), "<html><body><before>own [style]<before>[content][debug]<after></body><after></html>");
}

TEST_F(Pipeline, AsksForATagOnlyWithVariantTrue)
{
    // VARIANT_TRUE is -1, so a handler that stores 1 asks for nothing, and the two properties stay
    // false as well.
    const EventSink sink(m_renderer, [](const Event& event) {
        if (event.id == EventId::BeforeRender || event.id == EventId::BeforeRenderContent)
            *event.Argument(1).pboolVal = 1;
    });
    EXPECT_EQ(Output(), "[script][style][content][debug]");
    EXPECT_EQ(Get(m_renderer, &IReportRenderBase::get_RenderHTMLTag), VARIANT_FALSE);
    EXPECT_EQ(Get(m_renderer, &IReportRenderBase::get_RenderBodyTag), VARIANT_FALSE);
}

TEST_F(Pipeline, HasEventSinksEverAfterTheFirstConnects)
{
    const auto hasSinks = [&] {
        bool answer = false;
        EXPECT_EQ(m_renderer->HasEventSinks(&answer), S_OK);
        return answer;
    };
    ObjectEvents askedFirst(*m_renderer);
    EXPECT_FALSE(hasSinks());
    // This first question fixes the object's answer at false, and the connection made below no
    // longer changes it.
    EXPECT_FALSE(askedFirst.HasEventSinks());
    // Connects and disconnects within one statement. No sink is left, yet the renderer goes on
    // answering that it has sinks.
    EventSink(m_renderer).Disconnect();
    EXPECT_TRUE(hasSinks());
    EXPECT_TRUE(ObjectEvents(*m_renderer).HasEventSinks());
    // Each drawing object asks once.
    EXPECT_FALSE(askedFirst.HasEventSinks());
    EXPECT_EQ(Output(), "[script][style][content][debug]");
}

TEST_F(Pipeline, CallsLaterSinksWhateverEarlierOnesDo)
{
    // The handler refers to the variable being initialised, which is sound because it runs only
    // during the render, after construction. Its text is still used although it disconnects first.
    EventSink leaving(m_renderer, [&](const Event& event) {
        leaving.Disconnect();
        Answer(event, 2, L"first");
    });
    const EventSink failing(m_renderer, nullptr, E_FAIL);
    // Sees the text as the earlier sinks left it, "first", and extends it to "first, last". That
    // shows that neither the disconnection nor the failure before it ended the walk.
    const EventSink last(m_renderer, [](const Event& event) {
        if (event.id == EventId::BeforeRender)
            Answer(event, 2, Join(*event.Argument(2).pbstrVal, L", last").c_str());
    });
    EXPECT_EQ(Output(), "first, last[script][style][content][debug]");
    EXPECT_EQ(leaving.Events().size(), 1U);
    // All six events of a render arrive, so E_FAIL from a sink neither stops the render nor drops
    // the sink.
    EXPECT_EQ(failing.Events().size(), 6U);
}

TEST_F(Pipeline, LetsASinkThatConnectsDuringAnEventHearItOnlyWithinTheTableAsItWas)
{
    // Optional, because a sink connects on construction and these two must do so in the middle of
    // an event. They are declared before `first`, whose handler refers to them, and so outlive it.
    std::optional<EventSink> joined, late;
    const EventSink first(m_renderer, [&](const Event& event) {
        if (event.id != EventId::BeforeRender)
            return;
        // At most one sink connects per render: `joined` in the first, `late` in the second.
        if (!joined)
            joined.emplace(m_renderer);
        else if (!late)
            late.emplace(m_renderer);
    });
    Output();
    // The sink landed in a slot that the walk under way still reaches, so it hears the very event
    // during which it connected.
    EXPECT_EQ(joined->Events().front(), EventId::BeforeRender);

    // The table is full, so the next sink lands beyond the slots that the walk counted.
    const EventSink third(m_renderer), fourth(m_renderer);
    Output();
    // With four sinks connected, `late` is the fifth. It misses the BeforeRender under way and
    // starts with the next event.
    EXPECT_EQ(late->Events().front(), EventId::OnRenderScript);
    EXPECT_EQ(third.Events().front(), EventId::BeforeRender);
}

TEST_F(Pipeline, NamesTheStepInWhichTheHostsWriterFailedAndStopsThere)
{
    // Fails to write `failOn`, or the html end tag for "</html>".
    struct FullWriter : CTavirelHTMLTextWriter {
        HRESULT Write(LPWSTR text) noexcept override
        {
            // Compares the characters, not the pointers, since one side is a string view.
            return failOn == text ? STG_E_MEDIUMFULL : CTavirelHTMLTextWriter::Write(text);
        }
        HRESULT RenderEndTag() noexcept override
        {
            // The count advances only in the "</html>" row, because && stops early in the others.
            // The first end tag closes the body and the second closes html, so the second is the
            // one to fail.
            return failOn == L"</html>" && ++endTags == 2 ? STG_E_MEDIUMFULL : CTavirelHTMLTextWriter::RenderEndTag();
        }
        // Owns nothing. It points at the literals in the table of rows, which outlive each writer.
        std::wstring_view failOn;
        int endTags = 0;
    };
    struct Row {
        const wchar_t* failOn;
        const char* step; // Empty where the step's failure goes out unwrapped.
        // What the writer holds after the failure. Open tags stay open: a failure at "<a>" leaves
        // "<html><body>" without end tags.
        const char* written;
    };
    const Row rows[] = {
        {L"<a>", "OnBeforeRender failed", "<html><body>"},
        {L"[script]", "RenderScript failed", "<html><body><a>"},
        {L"[style]", "RenderStyle failed", "<html><body><a>[script]"},
        {L"<c>", "OnBeforeRenderContent failed", "<html><body><a>[script][style]"},
        {L"[content]", "", "<html><body><a>[script][style]<c>"},
        {L"[debug]", "", "<html><body><a>[script][style]<c>[content]"},
        {L"<d>", "OnAfterRenderContent failed", "<html><body><a>[script][style]<c>[content][debug]"},
        {L"<e>", "OnAfterRender failed", "<html><body><a>[script][style]<c>[content][debug]<d></body>"},
        {L"</html>", "OnAfterRender failed", "<html><body><a>[script][style]<c>[content][debug]<d></body><e>"},
    };
    const EventSink sink(m_renderer, [](const Event& event) {
        // Maps an event to the argument that takes its added text: 2 for the events before a step,
        // where argument 1 is the tag flag, and 1 for those after. Script and style are not
        // listed, so their own text stands.
        const auto addition =
            std::map<EventId, std::pair<size_t, const wchar_t*>>{{EventId::BeforeRender, {2, L"<a>"}},
                                                                 {EventId::BeforeRenderContent, {2, L"<c>"}},
                                                                 {EventId::AfterRenderContent, {1, L"<d>"}},
                                                                 {EventId::AfterRender, {1, L"<e>"}}};
        if (const auto found = addition.find(event.id); found != addition.end())
            Answer(event, found->second.first, found->second.second);
    });
    m_renderer->put_RenderHTMLTag(VARIANT_TRUE);
    m_renderer->put_RenderBodyTag(VARIANT_TRUE);
    const RichErrors rich;
    for (const Row& row : rows) {
        SCOPED_TRACE(ToUtf8(row.failOn));
        const auto writer = MakeObject<FullWriter>();
        writer->failOn = row.failOn;
        // A fresh writer for each row keeps the text of the row before out of `written`.
        m_renderer->put_HTMLTextWriter(writer.Get());

        Bstr markup;
        const HRESULT code = m_renderer->Render(m_content.Get(), markup.Put());
        EXPECT_EQ(markup.Get(), nullptr);
        const std::vector<ErrorLink> chain = RichErrors::Chain();
        // A wrapped failure has two links, the step's E_FAIL in front of the writer's own code.
        // The content and debug steps write to the markup themselves, and their failure goes out
        // as the single link.
        ASSERT_EQ(chain.size(), *row.step ? 2U : 1U);
        EXPECT_EQ(code, *row.step ? E_FAIL : STG_E_MEDIUMFULL);
        if (*row.step) {
            EXPECT_EQ(chain.front().failure.description, row.step);
        }
        EXPECT_EQ(chain.back().failure.code, STG_E_MEDIUMFULL);
        EXPECT_EQ(TextOf(*writer), row.written);
    }
}

/// Not the library's own writer, though it is built on it. It cannot write "<a>", for a reason of its own.
struct HostWriter : CTavirelHTMLTextWriter {
    using InterfaceMap = Interfaces<ITavirelHTMLTextWriter, ITavirelHTMLTextWriterPort, ISupportErrorInfo>;
    HRESULT Write(LPWSTR text) noexcept override
    {
        // Everything but "<a>" goes to the library's implementation, so the render gets as far as
        // the sink's addition before it fails.
        if (std::wstring_view(text) != L"<a>")
            return CTavirelHTMLTextWriter::Write(text);
        return ComBoundary(LOCALE_USER_DEFAULT, [] {
            ThrowHResultMessageAt(LOCALE_USER_DEFAULT, E_UNEXPECTED, L"The host's page is full");
        });
    }
};

TEST_F(Pipeline, TakesTheUnexpectedFailureOfAHostsWriterAsAFailureOfTheStep)
{
    const EventSink sink(m_renderer, [](const Event& event) {
        if (event.id == EventId::BeforeRender)
            Answer(event, 2, L"<a>");
    });
    const RichErrors rich;
    // The same failing writer in three forms: by itself, as a host's wrapper and as a host's
    // aggregate. E_UNEXPECTED must end up under the step's E_FAIL in each.
    const std::pair<const char*, ComPtr<ITavirelHTMLTextWriter>> writers[] = {
        {"plain", MakeObject<HostWriter>()},
        {"wrapping", MakeObject<WrappingHost<HostWriter, CTavirelHTMLTextWriter>>()},
        {"aggregating", MakeAggregating<HostWriter, CTavirelHTMLTextWriter>()},
    };
    for (const auto& [form, writer] : writers) {
        SCOPED_TRACE(form);
        m_renderer->put_HTMLTextWriter(writer.Get());
        Bstr markup;
        EXPECT_EQ(m_renderer->Render(m_content.Get(), markup.Put()), E_FAIL);
        const std::vector<ErrorLink> chain = RichErrors::Chain();
        // Only the two ends of the chain are compared, so a form may put further links between
        // them.
        ASSERT_GE(chain.size(), 2U);
        EXPECT_EQ(chain.front().failure, (Failure{E_FAIL, "OnBeforeRender failed"}));
        EXPECT_EQ(chain.back().failure, (Failure{E_UNEXPECTED, "The host's page is full"}));
    }
}

TEST_F(Pipeline, FailsWithoutMarkupOnAStandardException)
{
    m_renderer->inStyleStep = [] { throw std::bad_alloc(); };
    const Failure failure = RenderFailure(m_renderer, m_content);
    // The code is E_UNEXPECTED even for std::bad_alloc, not E_OUTOFMEMORY. The description need
    // only be non-empty, since the text of a standard exception depends on the implementation.
    EXPECT_EQ(failure.code, E_UNEXPECTED);
    EXPECT_NE(failure.description, "");
}

TEST_F(Pipeline, SetsUpOnlyTheWriterAndDeviceThatItMakesItself)
{
    m_renderer->put_OutputSchema(TavirelHtmlOutputSchema_Wml);
    m_renderer->put_ScreenResolution(120);
    const auto writer = Get(m_renderer, &IReportRenderBase::get_HTMLTextWriter);
    // Comes after the writer was handed out. Neither this change nor the render below reaches it,
    // so it still reports Wml.
    m_renderer->put_OutputSchema(TavirelHtmlOutputSchema_Html32);
    Output();
    EXPECT_TRUE(Get(m_renderer, &IReportRenderBase::get_HTMLTextWriter) == writer);
    EXPECT_EQ(Get(writer, &ITavirelHTMLTextWriter::get_OutputSchema), TavirelHtmlOutputSchema_Wml);
    // An inch is 1440 twips, so at the resolution of 120 set above it measures 120 pixels.
    EXPECT_EQ(Markup(*writer).TwipsToPixels(1440), 120);

    // Made before the out-pointer is looked at.
    EXPECT_EQ(m_renderer->get_Device(nullptr), E_POINTER);
    const auto device = Get(m_renderer, &IReportRenderBase::get_Device);
    EXPECT_TRUE(device == m_renderer->Properties().device);
    EXPECT_EQ(Get(device, &ITavirelReportDeviceInfo::get_BrowserType), BrowserUnidentified);
    EXPECT_TRUE(Get(device, &ITavirelReportDeviceInfo::get_IsHTMLClient));
    EXPECT_TRUE(Get(device, &ITavirelReportDeviceInfo::get_IsHtmlUpLevel));

    const auto hosts = MakeDevice(BrowserIE3);
    m_renderer->put_Device(hosts.Get());
    EXPECT_TRUE(Get(m_renderer, &IReportRenderBase::get_Device) == hosts);
    // The device keeps the browser that the host gave it, whereas the one that the renderer made
    // reported BrowserUnidentified.
    EXPECT_EQ(Get(hosts, &ITavirelReportDeviceInfo::get_BrowserType), BrowserIE3);
}

TEST_F(Pipeline, TellsAnUnsetTextFromAnEmptyOneAndCutsATextAtItsFirstNul)
{
    const auto suffix = [&] { return Get(m_renderer, &IReportRenderBase::get_CommandSuffix); };
    EXPECT_EQ(suffix().Get(), nullptr);
    // Four characters, the first of them NUL. The cut leaves a string of length 0 that is still a
    // BSTR of its own, unlike the null pointer of a text that was not set.
    Put(m_renderer, &IReportRenderBase::put_CommandSuffix, std::wstring_view(L"\0cut", 4));
    EXPECT_NE(suffix().Get(), nullptr);
    EXPECT_EQ(SysStringLen(suffix().Get()), 0U);
    EXPECT_EQ(m_renderer->get_CommandSuffix(nullptr), E_POINTER);
}

TEST_F(Pipeline, GivesEachSinkTheLowestFreeSlot)
{
    struct Deaf : DispatchSink {
        HRESULT OnEvent(const Event&) override { return S_OK; }
    };
    ConnectionPoint& point = m_renderer->Events().Point();
    // The sink is a temporary, so after this call the connection's reference is what keeps it
    // alive.
    const auto connect = [&] { return Get(point, &IConnectionPoint::Advise, MakeObject<Deaf>().Get()); };
    for (DWORD cookie = 1; cookie <= 5; ++cookie)
        EXPECT_EQ(connect(), cookie);
    EXPECT_EQ(point.Unadvise(2), S_OK);
    // None of these names a connection: cookies start at 1, 2 was just given up, and 8 and 9 lie
    // beyond the five handed out.
    for (const DWORD unused : {0, 2, 8, 9})
        EXPECT_EQ(point.Unadvise(unused), CONNECT_E_NOCONNECTION);

    std::vector<DWORD> cookies;
    const auto connections = Get(point, &IConnectionPoint::EnumConnections);
    // Next hands out a counted pointer, which the loop's last expression releases once the cookie
    // is stored.
    for (CONNECTDATA connection; connections->Next(1, &connection, nullptr) == S_OK; connection.pUnk->Release())
        cookies.push_back(connection.dwCookie);
    EXPECT_THAT(cookies, ElementsAre(1, 3, 4, 5));
    // The freed 2 is given out again, not 6, so a cookie identifies a sink only while that sink is
    // connected.
    EXPECT_EQ(connect(), 2U);

    DWORD cookie = 0;
    EXPECT_EQ(point.Advise(MakeDevice(BrowserIE3).Get(), &cookie), CONNECT_E_CANNOTCONNECT);
}

TEST(Renderer, LetsASinkDisconnectWhileTheRendererIsDestroyed)
{
    // A counted pointer back to the renderer would keep both alive for ever.
    struct Tidy : DispatchSink {
        Tidy(IConnectionPoint& point, HRESULT& answer) : point(point), answer(answer) {}
        // Runs while the renderer is going away and calls back into its connection point, which
        // must still be able to answer then.
        ~Tidy() { answer = ComPtr(&point)->Unadvise(1); }
        HRESULT OnEvent(const Event&) override { return S_OK; }

        IConnectionPoint& point;
        HRESULT& answer;
    };
    // A starting value different from the expected answer, so the check fails if the sink's
    // destructor does not run.
    HRESULT answer = E_PENDING;
    {
        const auto renderer = MakeObject<LabelledSteps>();
        ConnectionPoint& point = renderer->Events().Point();
        Get(point, &IConnectionPoint::Advise, MakeObject<Tidy>(point, answer).Get());
    }
    // The connection has already left the table when its sink is released, so cookie 1 is unknown
    // by then.
    EXPECT_EQ(answer, CONNECT_E_NOCONNECTION);
}

TEST(ViewerCommandUrl, ScriptEscapesEveryValueOnlyBehindAScriptPrefix)
{
    const auto url = [](const wchar_t* prefix, BrowserType browser) {
        return ToUtf8(ViewerCommandUrl(prefix, L"!", browser)
                          .Add(L"c", L"'", ValueEncoding::Context)
                          .Add(L"uc", L"'", ValueEncoding::UrlThenContext)
                          .Add(L"cc", L"'", ValueEncoding::ContextTwice)
                          .Url());
    };
    EXPECT_EQ(url(L"v?", BrowserSafari1), "v?c=%27&uc=%2527&cc=%2527!");
    // Context encoding turns the quote into \' and then %5C%27, and a second round gives
    // %255C%2527. With the URL encoding first, no quote is left to escape, hence %2527.
    EXPECT_EQ(url(L"v?", BrowserIE6Up), "v?c=%5C%27&uc=%2527&cc=%255C%2527!");
    // The prefix counts as script despite its leading blank and capitals. The quote in `c` is now
    // escaped for Safari too. In `cc` the first round has already made it %27, so the second finds
    // no quote.
    EXPECT_EQ(url(L" JavaScript:f('", BrowserSafari1), " JavaScript:f('c=%5C%27&uc=%2527&cc=%2527!");
}

} // namespace
} // namespace folvane::test
