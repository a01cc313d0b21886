// A host's code that lets go of a renderer's connection point, of an enumeration of its connections or of its event
// helper from inside a call to it; and a host's sink that takes the slot of a sink of the library's own.

#include "dll/host_code.h"

#include "framework/event_helper.h"
#include "support/event_sink.h"

namespace folvane::test {
namespace {

/// A host's sink that counts its own references, so that the host's code runs where the library asks it for the
/// events' interface, takes a reference to it or lets go of one. Each hook runs once, at the next such call.
class CountedSink final : public IDispatch {
public:
    static ComPtr<CountedSink> Make(bool& gone) { return ComPtr<CountedSink>::Adopt(new CountedSink(gone)); }

    std::function<void()> atQuery, atAddRef, atRelease;

    HRESULT QueryInterface(REFIID iid, void** out) noexcept override
    {
        if (iid == DIID__IFolvaneEvents)
            Run(atQuery);
        // Compared after the hook, as any sink may that calls the host first.
        const bool answers = iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID__IFolvaneEvents;
        *out = answers ? static_cast<IDispatch*>(this) : nullptr;
        if (!answers)
            return E_NOINTERFACE;
        ++m_references;
        return S_OK;
    }
    ULONG AddRef() noexcept override
    {
        const ULONG references = ++m_references;
        Run(atAddRef);
        return references;
    }
    ULONG Release() noexcept override
    {
        const ULONG references = --m_references;
        if (references == 0) {
            m_gone = true;
            delete this;
            return 0;
        }
        Run(atRelease);
        return references;
    }
    HRESULT GetTypeInfoCount(UINT*) noexcept override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) noexcept override
    {
        return S_OK;
    }

private:
    explicit CountedSink(bool& gone) noexcept : m_gone(gone) {}

    static void Run(std::function<void()>& hook)
    {
        if (hook)
            std::exchange(hook, nullptr)();
    }

    bool& m_gone;
    ULONG m_references = 1;
};

ComPtr<IConnectionPoint> PointOf(IUnknown& renderer)
{
    return Get(Require<IConnectionPointContainer>(&renderer), &IConnectionPointContainer::FindConnectionPoint,
               DIID__IFolvaneEvents);
}

/// A hook that lets go of the host's only reference, and notes what `DllCanUnloadNow` answers right after.
template <class Interface>
std::function<void()> LettingGoOf(ComPtr<Interface>& held, HRESULT& inside)
{
    return [&held, &inside] {
        held = nullptr;
        inside = CanUnloadNow();
    };
}

std::vector<DWORD> CookiesOf(IEnumConnections& connections)
{
    std::vector<DWORD> cookies;
    for (CONNECTDATA connection; connections.Next(1, &connection, nullptr) == S_OK; connection.pUnk->Release())
        cookies.push_back(connection.dwCookie);
    return cookies;
}

TEST(Connections, APointThatTheSinksAnswerLetsGoOfConnectsTheSinkAndThenLetsGoOfIt)
{
    const CrashCase crashCase("Advise");
    bool gone = false;
    auto point = PointOf(*Create<IUnknown>(CLSID_ReportPageRenderer));
    IConnectionPoint* const called = point.Get();
    HRESULT inside = E_PENDING;
    DWORD cookie = 0;
    {
        const auto sink = CountedSink::Make(gone);
        sink->atQuery = LettingGoOf(point, inside);
        EXPECT_EQ(called->Advise(sink.Get(), &cookie), S_OK);
    }
    EXPECT_EQ(cookie, 1U);
    EXPECT_EQ(inside, S_FALSE);
    // The renderer went with the point, and let go of the sink.
    EXPECT_TRUE(gone);
    EXPECT_EQ(CanUnloadNow(), S_OK);
}

TEST(Connections, APointThatTheSinksReleaseLetsGoOfOutlivesTheUnadvise)
{
    const CrashCase crashCase("Unadvise");
    bool gone = false;
    const auto sink = CountedSink::Make(gone);
    auto point = PointOf(*Create<IUnknown>(CLSID_ReportPageRenderer));
    IConnectionPoint* const called = point.Get();
    const DWORD cookie = Get(point, &IConnectionPoint::Advise, sink.Get());
    HRESULT inside = E_PENDING;
    sink->atRelease = LettingGoOf(point, inside);
    EXPECT_EQ(called->Unadvise(cookie), S_OK);
    EXPECT_EQ(inside, S_FALSE);
    EXPECT_EQ(CanUnloadNow(), S_OK);
}

TEST(Connections, AnEnumerationThatASinksAddRefLetsGoOfYieldsEveryConnection)
{
    // Each is called on the host's only reference, which the first sink's next AddRef lets go of.
    struct Case {
        const char* name;
        std::vector<DWORD> (*onPoint)(IConnectionPoint& point);
        std::vector<DWORD> (*onEnumeration)(IEnumConnections& connections);
    };
    const Case cases[] = {
        {"EnumConnections",
         [](IConnectionPoint& point) {
             ComPtr<IEnumConnections> connections;
             EXPECT_EQ(point.EnumConnections(connections.Put()), S_OK);
             return connections ? CookiesOf(*connections) : std::vector<DWORD>();
         },
         nullptr},
        {"Next", nullptr,
         [](IEnumConnections& connections) {
             CONNECTDATA fetched[2] = {};
             ULONG count = 0;
             EXPECT_EQ(connections.Next(2, fetched, &count), S_OK);
             std::vector<DWORD> cookies;
             for (const CONNECTDATA& connection : std::span(fetched, count)) {
                 cookies.push_back(connection.dwCookie);
                 connection.pUnk->Release();
             }
             return cookies;
         }},
        {"Clone", nullptr,
         [](IEnumConnections& connections) {
             ComPtr<IEnumConnections> copy;
             EXPECT_EQ(connections.Clone(copy.Put()), S_OK);
             return copy ? CookiesOf(*copy) : std::vector<DWORD>();
         }},
    };
    for (const Case& each : cases) {
        const CrashCase crashCase(each.name);
        SCOPED_TRACE(each.name);
        bool gone = false;
        const auto first = CountedSink::Make(gone), second = CountedSink::Make(gone);
        auto renderer = Create<IUnknown>(CLSID_ReportPageRenderer);
        Advise(*renderer, *first);
        Advise(*renderer, *second);
        auto point = PointOf(*renderer);
        renderer = nullptr;
        HRESULT inside = E_PENDING;
        std::vector<DWORD> cookies;
        if (each.onPoint) {
            IConnectionPoint& called = *point;
            first->atAddRef = LettingGoOf(point, inside);
            cookies = each.onPoint(called);
        } else {
            auto connections = Get(point, &IConnectionPoint::EnumConnections);
            point = nullptr;
            IEnumConnections& called = *connections;
            first->atAddRef = LettingGoOf(connections, inside);
            cookies = each.onEnumeration(called);
        }
        EXPECT_THAT(cookies, ElementsAre(1, 2));
        EXPECT_EQ(inside, S_FALSE);
        EXPECT_EQ(CanUnloadNow(), S_OK);
    }
}

TEST(Connections, AnEventHelperThatTheFirstSinkLetsGoOfCallsTheSecondSink)
{
    const CrashCase crashCase("FireBeforeRenderObject");
    std::vector<EventId> firstHeard, secondHeard;
    HRESULT inside = E_PENDING;
    ComPtr<IRenderObjectEventHelper> helper;
    {
        const auto renderer = Create<IUnknown>(CLSID_ReportPageRenderer);
        Advise(*renderer, *MakeObject<LettingGoSink>(firstHeard, LettingGoOf(helper, inside)));
        Advise(*renderer, *MakeObject<LettingGoSink>(secondHeard, nullptr));
        helper = Require<IRenderObjectEventHelper>(renderer);
    }
    IRenderObjectEventHelper* const called = helper.Get();
    EXPECT_EQ(called->FireBeforeRenderObject(nullptr), S_OK);
    EXPECT_THAT(firstHeard, ElementsAre(EventId::BeforeRenderObject));
    EXPECT_THAT(secondHeard, ElementsAre(EventId::BeforeRenderObject));
    EXPECT_EQ(inside, S_FALSE);
    EXPECT_EQ(CanUnloadNow(), S_OK);
}

TEST(Connections, AHostsSinkThatTakesTheSlotOfARowsOwnSinkHearsTheRestAndStaysConnected)
{
    struct Case {
        const char* name;
        ComPtr<IReportRenderBase> (*makeRenderer)();
    };
    const Case cases[] = {
        {"HTML 3.2 table row",
         [] {
             const auto renderer = Create<IReportRenderBase>(CLSID_ReportPageRenderer);
             CheckHResult(renderer->put_OutputSchema(TavirelHtmlOutputSchema_Html32));
             return renderer;
         }},
        {"report part row", [] { return Create<IReportRenderBase>(CLSID_ReportPartsRenderer); }},
    };
    const auto page = MakePage({.sections = {{.height = 300, .objects = {Field({.text = L"North"})}},
                                             {.height = 300, .objects = {Field({.text = L"South"})}}}});
    for (const Case& each : cases) {
        const CrashCase crashCase(each.name);
        SCOPED_TRACE(each.name);
        const auto renderer = each.makeRenderer();
        const auto point = PointOf(*renderer);
        std::vector<EventId> laterHeard;
        const auto later = MakeObject<LettingGoSink>(laterHeard, nullptr);
        DWORD laterCookie = 0;
        // Connected first, so its cookie is 1. At the first object's tag it drops the row's own sink and connects
        // another in its place.
        const EventSink first(renderer, [&](const Event& event) {
            if (event.id != EventId::BeforeRenderObjectTag || laterCookie)
                return;
            for (const DWORD cookie : CookiesOf(*Get(point, &IConnectionPoint::EnumConnections))) {
                if (cookie != 1)
                    CheckHResult(point->Unadvise(cookie));
            }
            laterCookie = Get(point, &IConnectionPoint::Advise, later.Get());
        });
        Render(renderer, page);

        const std::vector<EventId>& heard = first.Events();
        const auto tag = std::ranges::find(heard, EventId::BeforeRenderObjectTag);
        ASSERT_NE(tag, heard.end());
        // In a higher slot than the sink that connected it, it hears that event too.
        EXPECT_EQ(laterHeard, std::vector<EventId>(tag, heard.end()));
        EXPECT_EQ(laterCookie, 2U);
        EXPECT_THAT(CookiesOf(*Get(point, &IConnectionPoint::EnumConnections)), ElementsAre(1, 2));
    }
}

} // namespace
} // namespace folvane::test
