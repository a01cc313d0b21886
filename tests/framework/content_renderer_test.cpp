// The members that every content renderer shares.

#include "support/rich_errors.h"
#include "support/wrapping.h"

#include "markup/device_info.h"

#include "styles/style_sheet_manager.h"

#include <cmath>

namespace folvane::test {
namespace {

using Content = IReportContentRenderer;

ComPtr<Content> MakeContentRenderer()
{
    return Create<Content>(CLSID_ReportPageRenderer);
}

TEST(ContentRenderer, TakesOnlyVariantTrueForAFlag)
{
    const auto renderer = MakeContentRenderer();
    const std::pair<HRESULT (Content::*)(VARIANT_BOOL), HRESULT (Content::*)(VARIANT_BOOL*)> flags[] = {
        {&Content::put_MultiThreaded, &Content::get_MultiThreaded},
        {&Content::put_EncodeHTMLForFields, &Content::get_EncodeHTMLForFields},
        {&Content::put_EncodeHTMLForText, &Content::get_EncodeHTMLForText},
    };
    for (const auto& [put, get] : flags) {
        EXPECT_EQ((*renderer.*put)(1), S_OK);
        EXPECT_EQ(Get(renderer, get), VARIANT_FALSE);
        EXPECT_EQ((*renderer.*put)(VARIANT_TRUE), S_OK);
        EXPECT_EQ(Get(renderer, get), VARIANT_TRUE);
        EXPECT_EQ((*renderer.*get)(nullptr), E_POINTER);
    }
}

TEST(ContentRenderer, ReadsAnUnsetFolderAsEmptyAndAnUnsetTargetAsNone)
{
    const auto renderer = MakeContentRenderer();
    for (const auto get : {&Content::get_ImageOutputDirectory, &Content::get_ImageFilePrefix}) {
        EXPECT_NE(Get(renderer, get).Get(), nullptr);
        EXPECT_EQ(ToUtf8(Get(renderer, get)), "");
    }
    EXPECT_EQ(renderer->put_ImageFilePrefix(nullptr), S_OK);
    EXPECT_NE(Get(renderer, &Content::get_ImageFilePrefix).Get(), nullptr);
    for (const auto get : {&Content::get_HyperlinkTarget, &Content::get_PostBackControlID})
        EXPECT_EQ(Get(renderer, get).Get(), nullptr);

    // The zoom factor is taken as it comes.
    for (const double zoom : {-3.0, 0.0, 1e300}) {
        renderer->put_ZoomFactor(zoom);
        EXPECT_EQ(Get(renderer, &Content::get_ZoomFactor), zoom);
    }
    renderer->put_ZoomFactor(NAN);
    EXPECT_TRUE(std::isnan(Get(renderer, &Content::get_ZoomFactor)));
}

TEST(ContentRenderer, PassesOnAFailureOfTheFontRegistryButNotOfTheBorderRegistry)
{
    struct Refusing : CStyleSheetManager {
        HRESULT getFontColorManager(IOTVFontColorManager** out) noexcept override
        {
            *out = nullptr;
            return E_ACCESSDENIED;
        }
        HRESULT getAdornmentManager(IOTVAdornmentManager** out) noexcept override
        {
            *out = nullptr;
            return E_ACCESSDENIED;
        }
    };
    const auto renderer = MakeContentRenderer();
    // Without a manager there are no registries yet.
    EXPECT_FALSE(Get(renderer, &Content::get_FontColorManager));
    EXPECT_FALSE(Get(renderer, &Content::get_AdornmentManager));

    renderer->put_StyleSheetManager(MakeObject<Refusing>().Get());
    IOTVFontColorManager* fonts = nullptr;
    EXPECT_EQ(renderer->get_FontColorManager(&fonts), E_ACCESSDENIED);
    EXPECT_EQ(fonts, nullptr);
    IOTVAdornmentManager* borders = nullptr;
    EXPECT_EQ(renderer->get_AdornmentManager(&borders), S_OK);
    EXPECT_EQ(borders, nullptr);

    renderer->put_StyleSheetManager(MakeObject<CStyleSheetManager>().Get());
    EXPECT_TRUE(Get(renderer, &Content::get_FontColorManager));
    EXPECT_TRUE(Get(renderer, &Content::get_AdornmentManager));
}

/// Not the library's own manager, though it is built on it. It fails one call unexpectedly, with its own reason.
struct HostStyleSheetManager : CStyleSheetManager {
    using InterfaceMap = Interfaces<IStyleSheetManager, ISupportErrorInfo>;
    static HRESULT Fail()
    {
        return ComBoundary(LOCALE_USER_DEFAULT, [] {
            ThrowHResultMessageAt(LOCALE_USER_DEFAULT, E_UNEXPECTED, L"The host's styles are gone");
        });
    }
    HRESULT BuildStyleSheet(IUnknown* content) noexcept override
    {
        return failsToBuild ? Fail() : CStyleSheetManager::BuildStyleSheet(content);
    }
    HRESULT RenderStyleSheet(ITavirelHTMLTextWriter* writer) noexcept override
    {
        return failsToBuild ? CStyleSheetManager::RenderStyleSheet(writer) : Fail();
    }
    bool failsToBuild = true;
};

template <class Manager>
ComPtr<IStyleSheetManager> Failing(ComObjectPtr<Manager> manager, bool failsToBuild)
{
    manager->failsToBuild = failsToBuild;
    return manager;
}

TEST(ContentRenderer, TakesTheUnexpectedFailureOfAHostsStyleSheetManagerAsAFailureOfTheStep)
{
    const RichErrors rich;
    using MakeManager = ComPtr<IStyleSheetManager> (*)(bool failsToBuild);
    const std::pair<const char*, MakeManager> forms[] = {
        {"plain", [](bool fails) { return Failing(MakeObject<HostStyleSheetManager>(), fails); }},
        {"wrapping",
         [](bool fails) {
             return Failing(MakeObject<WrappingHost<HostStyleSheetManager, CStyleSheetManager>>(), fails);
         }},
        {"aggregating",
         [](bool fails) { return Failing(MakeAggregating<HostStyleSheetManager, CStyleSheetManager>(), fails); }},
    };
    for (const auto& [form, makeManager] : forms) {
        for (const bool failsToBuild : {true, false}) {
            SCOPED_TRACE(failsToBuild ? "BuildStyleSheet" : "RenderStyleSheet");
            SCOPED_TRACE(form);
            const auto manager = makeManager(failsToBuild);
            const auto renderer = MakeContentRenderer();
            renderer->put_StyleSheetManager(manager.Get());

            Bstr markup;
            EXPECT_EQ(renderer->Render(MakePage().Get(), markup.Put()), E_FAIL);
            EXPECT_EQ(markup.Get(), nullptr);
            const std::vector<ErrorLink> chain = RichErrors::Chain();
            ASSERT_GE(chain.size(), 2U);
            EXPECT_EQ(chain.front().failure, (Failure{E_FAIL, "RenderStyle failed"}));
            EXPECT_EQ(chain.back().failure, (Failure{E_UNEXPECTED, "The host's styles are gone"}));
        }
    }
}

TEST(ContentRenderer, NamesTheBlockThatFailedToAskTheBrowser)
{
    struct Mute : CTavirelReportDeviceInfo {
        HRESULT get_BrowserType(BrowserType*) noexcept override { return E_ACCESSDENIED; }
    };
    const RichErrors rich;
    const std::pair<const wchar_t*, std::vector<std::string>> cases[] = {
        {L"go('", {"RenderScript failed", "AddOnScript failed"}},
        {L"", {"RenderStyle failed"}},
    };
    for (const auto& [prefix, steps] : cases) {
        const auto renderer = MakeContentRenderer();
        renderer->put_Device(MakeObject<Mute>().Get());
        Put(renderer, &IReportRenderBase::put_CommandPrefix, prefix);

        Bstr markup;
        EXPECT_EQ(renderer->Render(MakePage().Get(), markup.Put()), E_FAIL);
        const std::vector<ErrorLink> chain = RichErrors::Chain();
        ASSERT_EQ(chain.size(), steps.size() + 1);
        for (size_t link = 0; link < steps.size(); ++link)
            EXPECT_EQ(chain[link].failure, (Failure{E_FAIL, steps[link]}));
        EXPECT_EQ(chain.back().failure.code, E_ACCESSDENIED);
    }
}

} // namespace
} // namespace folvane::test
