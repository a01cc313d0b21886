// The style sheet manager and its registries while they call the host's code: the host lets go of its last
// reference to them from inside an engine getter, a style's getter or its writer, or adds styles to the registry
// whose rules its writer is given; and a host's registry that stands in front of the library's.

#include "dll/host_code.h"
#include "support/host_objects.h"
#include "support/rich_errors.h"
#include "support/wrapping.h"

#include "styles/style_sheet_manager.h"

#include <functional>
#include <optional>

namespace folvane::test {
namespace {

ComPtr<IReportPageContent> StyledPage()
{
    return PageOf({
        Field({.text = L"North", .font = {.bold = true}, .border = {.all = ReportLineStyle_Single}}),
        Text({.text = L"South", .font = {.family = L"Verdana", .italic = true}}),
        Field({.text = L"East", .font = {.color = RGB(255, 0, 0)}, .border = {.background = RGB(0, 0, 255)}}),
    });
}

ComPtr<IStyleSheetManager> MakeManager()
{
    return Create<IStyleSheetManager>(CLSID_StyleSheetManager);
}

/// Where a call of the library reaches the host's code: the engine's objects, or the host's writer that it writes
/// into.
enum class Place { Engine, Writer };

/// The host's code for one call. At its n-th call it runs the host's action; with n = 0 it only counts the calls.
class HostsCode {
public:
    HostsCode(Place place, size_t at, std::function<void()> action) : m_place(place)
    {
        if (place == Place::Writer)
            m_writer->action = [at, action](size_t call) {
                if (call == at)
                    action();
            };
        else if (at == 0)
            m_counted.emplace();
        else
            m_atCall.emplace(at, std::move(action));
    }

    ITavirelHTMLTextWriter* Writer() const { return m_writer.Get(); }

    /// What a call answered and gave, with what it wrote into the host's writer. Called once the call has returned,
    /// it also takes the number of calls that it made into the host's code.
    std::string Answer(HRESULT code, const std::string& given = {})
    {
        m_calls = m_place == Place::Writer ? m_writer->calls : m_counted ? m_counted->Hits() : 0;
        std::string answer = (SUCCEEDED(code) ? "S_OK " : "failed ") + given;
        if (m_place == Place::Writer)
            answer += TextOf(*m_writer);
        return answer;
    }
    size_t Calls() const { return m_calls; }

private:
    const Place m_place;
    const ComObjectPtr<HostsWriter> m_writer = MakeObject<HostsWriter>();
    std::optional<CountCalls> m_counted;
    std::optional<RunAtCall> m_atCall;
    size_t m_calls = 0;
};

template <class Interface>
using CallOf = std::string (*)(Interface& object, HostsCode& host);

/// Makes the call once to count its calls into the host's code at `place`, then once for each of them, where the host
/// lets go of its only reference to the library's object, and its next allocations take the freed memory back. Each
/// call must answer as the first did, and hold the object until it returns.
template <class Interface>
void ExpectToOutliveTheHostsReference(const char* name, Place place, ComPtr<Interface> (*make)(),
                                      CallOf<Interface> call)
{
    const CrashCase named(name);
    SCOPED_TRACE(name);
    std::string answer;
    size_t calls = 0;
    {
        const auto kept = make();
        HostsCode host(place, 0, nullptr);
        answer = call(*kept, host);
        calls = host.Calls();
    }
    ASSERT_THAT(answer, StartsWith("S_OK "));
    ASSERT_GT(calls, 0U);
    for (size_t at = 1; at <= calls; ++at) {
        const CrashCase crash("host's call " + std::to_string(at));
        SCOPED_TRACE(at);
        ComPtr<Interface> only = make();
        Interface& called = *only;
        std::optional<TakenBack> takenBack;
        HRESULT unloadable = E_UNEXPECTED;
        HostsCode host(place, at, [&] {
            only = nullptr;
            takenBack.emplace();
            unloadable = CanUnloadNow();
        });
        EXPECT_EQ(call(called, host), answer);
        EXPECT_EQ(unloadable, S_FALSE) << "unloadable while the call ran";
        takenBack.reset();
        EXPECT_EQ(CanUnloadNow(), S_OK);
    }
}

TEST(StyleRegistries, AManagerThatTheHostLetsGoOfFinishesItsCall)
{
    ExpectToOutliveTheHostsReference<IStyleSheetManager>(
        "BuildStyleSheet", Place::Engine, MakeManager, [](IStyleSheetManager& manager, HostsCode& host) {
            return host.Answer(manager.BuildStyleSheet(StyledPage().Get()));
        });
    ExpectToOutliveTheHostsReference<IStyleSheetManager>(
        "RenderStyleSheet", Place::Writer,
        [] {
            auto manager = MakeManager();
            CheckHResult(manager->BuildStyleSheet(StyledPage().Get()));
            return manager;
        },
        [](IStyleSheetManager& manager, HostsCode& host) {
            return host.Answer(manager.RenderStyleSheet(host.Writer()));
        });
}

/// What tells the two registries apart.
struct FontRegistry {
    using Interface = IOTVFontColorManager;
    using Style = IOTVRuntimeFontColor;
    static constexpr auto kGet = &IStyleSheetManager::getFontColorManager;
    static constexpr auto kAdd = &IOTVFontColorManager::AddFontColor;
    static ComPtr<Style> MakeStyle() { return MakeFont({.bold = true}); }
};

struct AdornmentRegistry {
    using Interface = IOTVAdornmentManager;
    using Style = IOTVRuntimeBorder;
    static constexpr auto kGet = &IStyleSheetManager::getAdornmentManager;
    static constexpr auto kAdd = &IOTVAdornmentManager::AddAdornment;
    static ComPtr<Style> MakeStyle() { return MakeBorder({.all = ReportLineStyle_Double}); }
};

/// A registry that only the host holds, with the style added when asked.
template <class Kind>
ComPtr<typename Kind::Interface> HostsRegistry(typename Kind::Style* style)
{
    const auto registry = Get(MakeManager(), Kind::kGet);
    if (style)
        CheckHResult((registry.Get()->*Kind::kAdd)(style));
    return registry;
}

template <class Kind>
void ExpectEachCallToOutliveItsRegistry()
{
    using Registry = typename Kind::Interface;
    const auto withStyle = [] { return HostsRegistry<Kind>(Kind::MakeStyle().Get()); };
    ExpectToOutliveTheHostsReference<Registry>(
        "RenderStyleSheet", Place::Writer, withStyle,
        [](Registry& registry, HostsCode& host) { return host.Answer(registry.RenderStyleSheet(host.Writer())); });
    ExpectToOutliveTheHostsReference<Registry>(
        "GetCSSClassName", Place::Engine, withStyle, [](Registry& registry, HostsCode& host) {
            // Each new style object of the same values is the same style.
            Bstr name;
            const HRESULT answer = registry.GetCSSClassName(Kind::MakeStyle().Get(), name.Put());
            return host.Answer(answer, Readable(name));
        });
    ExpectToOutliveTheHostsReference<Registry>(
        "adding", Place::Engine, [] { return HostsRegistry<Kind>(nullptr); },
        [](Registry& registry, HostsCode& host) {
            return host.Answer((registry.*Kind::kAdd)(Kind::MakeStyle().Get()));
        });
}

TEST(StyleRegistries, ARegistryThatTheHostLetsGoOfFinishesItsCall)
{
    {
        const CrashCase kind("font registry");
        ExpectEachCallToOutliveItsRegistry<FontRegistry>();
    }
    const CrashCase kind("adornment registry");
    ExpectEachCallToOutliveItsRegistry<AdornmentRegistry>();
}

/// The number of rules in a sheet.
size_t RulesIn(const std::string& sheet)
{
    size_t rules = 0;
    for (size_t at = sheet.find(" {"); at != std::string::npos; at = sheet.find(" {", at + 1))
        ++rules;
    return rules;
}

std::string ClassOf(IOTVFontColorManager& registry, IOTVRuntimeFontColor& font)
{
    return Readable(Get(registry, &IOTVFontColorManager::GetCSSClassName, &font));
}

TEST(StyleRegistries, WriteTheRuleOfAStyleThatTheWriterAddsWhileTheListGrows)
{
    // The pending list and the styles grow at this size.
    constexpr OLE_COLOR kStyles = 65'536;
    const auto registry = HostsRegistry<FontRegistry>(nullptr);
    for (OLE_COLOR color = 0; color < kStyles; ++color)
        CheckHResult(registry->AddFontColor(MakeFont({.color = color}).Get()));
    const auto added = MakeFont({.color = kStyles});
    const auto writer = MakeObject<HostsWriter>();
    writer->action = [&](size_t call) {
        if (call == 1)
            CheckHResult(registry->AddFontColor(added.Get()));
    };
    const CrashCase crash("a style added at the first write");
    EXPECT_EQ(registry->RenderStyleSheet(writer.Get()), S_OK);
    const std::string sheet = TextOf(*writer);
    EXPECT_EQ(RulesIn(sheet), kStyles + 1);
    EXPECT_TRUE(sheet.find("    .fc0-65536 {") != std::string::npos);
    EXPECT_EQ(ClassOf(*registry, *added), "fc0-65536");
}

TEST(StyleRegistries, HaveARuleForAStyleThatTheWriterAddsWhileTheSheetIsWritten)
{
    constexpr OLE_COLOR kStyles = 1'000;
    using Change = void (*)(IOTVFontColorManager & registry);
    const std::pair<const char*, Change> changes[] = {
        {"nothing", [](IOTVFontColorManager&) {}},
        {"Reset", [](IOTVFontColorManager& registry) { CheckHResult(registry.Reset()); }},
        {"the page number", [](IOTVFontColorManager& registry) { CheckHResult(registry.put_PageNumber(2)); }},
    };
    for (const auto& [changed, change] : changes) {
        const CrashCase crash(std::string("a style added after changing ") + changed);
        SCOPED_TRACE(changed);
        const auto registry = HostsRegistry<FontRegistry>(nullptr);
        for (OLE_COLOR color = 0; color < kStyles; ++color)
            CheckHResult(registry->AddFontColor(MakeFont({.color = color}).Get()));
        const auto added = MakeFont({.color = kStyles});
        const auto writer = MakeObject<HostsWriter>();
        writer->action = [&](size_t call) {
            if (call == 1) {
                change(*registry);
                CheckHResult(registry->AddFontColor(added.Get()));
            }
        };
        EXPECT_EQ(registry->RenderStyleSheet(writer.Get()), S_OK);
        const std::string first = TextOf(*writer);

        // The next content brings the style again.
        CheckHResult(registry->Reset());
        CheckHResult(registry->AddFontColor(added.Get()));
        const auto next = MakeObject<HostsWriter>();
        CheckHResult(registry->RenderStyleSheet(next.Get()));
        const std::string name = ClassOf(*registry, *added);
        ASSERT_THAT(name, StartsWith("fc"));
        const std::string rule = "    ." + name + " {";
        EXPECT_TRUE((first + TextOf(*next)).find(rule) != std::string::npos) << "no sheet has " << rule;
    }
}

TEST(StyleRegistries, WriteARuleAgainInTheSheetAfterAResetThatCameWhileItWasWritten)
{
    const auto registry = HostsRegistry<FontRegistry>(nullptr);
    const auto font = MakeFont({.bold = true});
    CheckHResult(registry->AddFontColor(font.Get()));
    const auto writer = MakeObject<HostsWriter>();
    writer->action = [&](size_t call) {
        if (call == 1)
            CheckHResult(registry->Reset());
    };
    EXPECT_EQ(registry->RenderStyleSheet(writer.Get()), S_OK);

    // The reset began the sheet of another content, which brings the style again.
    CheckHResult(registry->AddFontColor(font.Get()));
    const auto next = MakeObject<HostsWriter>();
    CheckHResult(registry->RenderStyleSheet(next.Get()));
    const std::string name = ClassOf(*registry, *font);
    ASSERT_THAT(name, StartsWith("fc"));
    EXPECT_THAT(TextOf(*next), HasSubstr("    ." + name + " {"));
}

/// A host's font registry that names its own classes, or refuses to with its own reason.
class HostsFontClasses : public Dual<IOTVFontColorManager> {
public:
    using InterfaceMap = Interfaces<IOTVFontColorManager>;

    HRESULT GetCSSClassName(IOTVRuntimeFontColor*, BSTR* name) noexcept override
    {
        return ComBoundary(LOCALE_USER_DEFAULT, [&] {
            if (refuses)
                ThrowHResultMessageAt(LOCALE_USER_DEFAULT, E_ACCESSDENIED, L"The host's classes are locked");
            *name = Bstr(L"hostsFont").Detach();
        });
    }
    HRESULT AddFontColor(IOTVRuntimeFontColor*) noexcept override { return S_OK; }
    HRESULT RenderStyleSheet(ITavirelHTMLTextWriter*) noexcept override { return S_OK; }
    HRESULT Reset() noexcept override { return S_OK; }
    HRESULT get_PageNumber(long* number) noexcept override { return CopyOut(0L, number); }
    HRESULT put_PageNumber(long) noexcept override { return S_OK; }

    bool refuses = false;
};

/// A host's style sheet manager, built on the library's, that hands out the host's font registry.
struct HostsStyleSheetManager : CStyleSheetManager {
    using InterfaceMap = Interfaces<IStyleSheetManager, ISupportErrorInfo>;

    HRESULT getFontColorManager(IOTVFontColorManager** out) noexcept override { return CopyOut(fonts, out); }

    ComPtr<IOTVFontColorManager> fonts;
};

TEST(StyleRegistries, AskAHostsRegistryThatPassesTheRestOnToTheLibrarysForItsOwnClasses)
{
    const RichErrors rich;
    using MakeRegistry = ComPtr<HostsFontClasses> (*)();
    const std::pair<const char*, MakeRegistry> forms[] = {
        {"plain", [] { return ComPtr<HostsFontClasses>(MakeObject<HostsFontClasses>()); }},
        {"wrapping",
         [] { return ComPtr<HostsFontClasses>(MakeObject<WrappingHost<HostsFontClasses, COTVFontColorManager>>()); }},
    };
    for (const auto& [form, makeRegistry] : forms) {
        SCOPED_TRACE(form);
        const auto fonts = makeRegistry();
        const auto manager = MakeObject<HostsStyleSheetManager>();
        manager->fonts = fonts.Get();
        const auto renderer = Create<IReportRenderBase>(CLSID_ReportPageRenderer);
        CheckHResult(Require<IReportContentRenderer>(renderer)->put_StyleSheetManager(manager.Get()));
        const auto page = PageOf({Field({.text = L"North"})});
        EXPECT_THAT(Rendered(renderer, page), HasSubstr(R"(class="hostsFont")"));

        fonts->refuses = true;
        Bstr markup;
        EXPECT_EQ(renderer->Render(page.Get(), markup.Put()), E_FAIL);
        EXPECT_EQ(markup.Get(), nullptr);
        const std::vector<ErrorLink> chain = RichErrors::Chain();
        ASSERT_GE(chain.size(), 2U);
        EXPECT_EQ(chain.front().failure, (Failure{E_FAIL, "RenderContent failed"}));
        EXPECT_EQ(chain.back().failure, (Failure{E_ACCESSDENIED, "The host's classes are locked"}));
    }
}

} // namespace
} // namespace folvane::test
