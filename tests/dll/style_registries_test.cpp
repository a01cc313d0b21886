// The style sheet manager and its registries while they call the host's code: the host lets go of its last
// reference to them from inside an engine getter, a style's getter or its writer, or adds styles to the registry
// whose rules its writer is given; and a host's registry that stands in front of the library's.

#include "dll/host_code.h"
#include "support/hosts_writer.h"
#include "support/rich_errors.h"
#include "support/wrapping.h"

#include "styles/style_sheet_manager.h"

#include <optional>

namespace folvane::test {
namespace {

/// The host's action at a call into its code: it lets go of its only reference to one of the library's objects, and
/// its next allocations take the freed memory back.
template <class Interface>
class LettingGo {
public:
    explicit LettingGo(ComPtr<Interface>& only) : m_only(only) {}

    void operator()()
    {
        m_only = nullptr;
        m_refilled.emplace();
        m_unloadable = CanUnloadNow();
    }

    /// What `DllCanUnloadNow` answered right after: S_FALSE while the call still runs.
    HRESULT Unloadable() const { return m_unloadable; }

private:
    ComPtr<Interface>& m_only;
    std::optional<RefilledHeap> m_refilled;
    HRESULT m_unloadable = E_UNEXPECTED;
};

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

TEST(StyleRegistries, AManagerThatTheEngineLetsGoOfFinishesItsWalk)
{
    const auto page = StyledPage();
    size_t calls = 0;
    {
        const auto kept = MakeManager();
        const CountCalls counted;
        CheckHResult(kept->BuildStyleSheet(page.Get()));
        calls = counted.Hits();
    }
    ASSERT_GT(calls, 6U);
    for (size_t at = 1; at <= calls; ++at) {
        const CrashCase crash("engine call " + std::to_string(at));
        SCOPED_TRACE(at);
        ComPtr<IStyleSheetManager> manager = MakeManager();
        IStyleSheetManager* const called = manager.Get();
        LettingGo letGo(manager);
        const RunAtCall atCall(at, [&] { letGo(); });
        EXPECT_EQ(called->BuildStyleSheet(page.Get()), S_OK);
        EXPECT_EQ(letGo.Unloadable(), S_FALSE);
        EXPECT_EQ(CanUnloadNow(), S_OK);
    }
}

TEST(StyleRegistries, AManagerThatItsWriterLetsGoOfWritesTheWholeSheet)
{
    const auto page = StyledPage();
    std::string sheet;
    size_t calls = 0;
    {
        const auto kept = MakeManager();
        CheckHResult(kept->BuildStyleSheet(page.Get()));
        const auto writer = MakeObject<HostsWriter>();
        CheckHResult(kept->RenderStyleSheet(writer.Get()));
        calls = writer->calls;
        sheet = TextOf(*writer);
    }
    ASSERT_THAT(sheet, HasSubstr(".ad1-2 {"));
    for (size_t at = 1; at <= calls; ++at) {
        const CrashCase crash("writer call " + std::to_string(at));
        SCOPED_TRACE(at);
        ComPtr<IStyleSheetManager> manager = MakeManager();
        CheckHResult(manager->BuildStyleSheet(page.Get()));
        IStyleSheetManager* const called = manager.Get();
        LettingGo letGo(manager);
        const auto writer = MakeObject<HostsWriter>();
        writer->action = [&](size_t call) {
            if (call == at)
                letGo();
        };
        EXPECT_EQ(called->RenderStyleSheet(writer.Get()), S_OK);
        EXPECT_EQ(letGo.Unloadable(), S_FALSE);
        EXPECT_EQ(CanUnloadNow(), S_OK);
        EXPECT_EQ(TextOf(*writer), sheet);
    }
}

/// What tells the two registries apart.
struct FontRegistry {
    using Interface = IOTVFontColorManager;
    using Style = IOTVRuntimeFontColor;
    static constexpr auto kGet = &IStyleSheetManager::getFontColorManager;
    static constexpr auto kAdd = &IOTVFontColorManager::AddFontColor;
    static ComPtr<Style> MakeStyle() { return MakeFont({.bold = true}); }
    static constexpr const char* kName = "font registry";
    static constexpr const char* kClass = "fc0-0";
};

struct AdornmentRegistry {
    using Interface = IOTVAdornmentManager;
    using Style = IOTVRuntimeBorder;
    static constexpr auto kGet = &IStyleSheetManager::getAdornmentManager;
    static constexpr auto kAdd = &IOTVAdornmentManager::AddAdornment;
    static ComPtr<Style> MakeStyle() { return MakeBorder({.all = ReportLineStyle_Double}); }
    static constexpr const char* kName = "adornment registry";
    static constexpr const char* kClass = "ad0-0";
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
    const auto style = Kind::MakeStyle();
    const CrashCase kind(Kind::kName);
    SCOPED_TRACE(Kind::kName);
    std::string sheet;
    {
        const auto writer = MakeObject<HostsWriter>();
        CheckHResult(HostsRegistry<Kind>(style.Get())->RenderStyleSheet(writer.Get()));
        sheet = TextOf(*writer);
    }
    ASSERT_THAT(sheet, StartsWith(std::string("    .") + Kind::kClass + " {"));

    {
        const CrashCase crash("RenderStyleSheet, at the writer's first call");
        ComPtr<Registry> registry = HostsRegistry<Kind>(style.Get());
        Registry* const called = registry.Get();
        LettingGo letGo(registry);
        const auto writer = MakeObject<HostsWriter>();
        writer->action = [&](size_t call) {
            if (call == 1)
                letGo();
        };
        EXPECT_EQ(called->RenderStyleSheet(writer.Get()), S_OK);
        EXPECT_EQ(letGo.Unloadable(), S_FALSE);
        EXPECT_EQ(TextOf(*writer), sheet);
    }
    {
        const CrashCase crash("GetCSSClassName, at the style's first getter");
        ComPtr<Registry> registry = HostsRegistry<Kind>(style.Get());
        Registry* const called = registry.Get();
        LettingGo letGo(registry);
        const RunAtCall atCall(1, [&] { letGo(); });
        Bstr name;
        EXPECT_EQ(called->GetCSSClassName(style.Get(), name.Put()), S_OK);
        EXPECT_EQ(Readable(name), Kind::kClass);
        EXPECT_EQ(letGo.Unloadable(), S_FALSE);
    }
    {
        const CrashCase crash("adding, at the style's first getter");
        ComPtr<Registry> registry = HostsRegistry<Kind>(nullptr);
        Registry* const called = registry.Get();
        LettingGo letGo(registry);
        const RunAtCall atCall(1, [&] { letGo(); });
        EXPECT_EQ((called->*Kind::kAdd)(style.Get()), S_OK);
        EXPECT_EQ(letGo.Unloadable(), S_FALSE);
    }
    EXPECT_EQ(CanUnloadNow(), S_OK);
}

TEST(StyleRegistries, ARegistryThatTheHostLetsGoOfFinishesItsCall)
{
    ExpectEachCallToOutliveItsRegistry<FontRegistry>();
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
