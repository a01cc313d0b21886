#pragma once

#include "framework/renderer_core.h"

namespace folvane {

/// The values of `IReportContentRenderer`.
struct ContentProperties {
    Bstr imageOutputDirectory;
    Bstr imageFilePrefix;
    Bstr hyperlinkTarget;
    Bstr postBackControlID;
    double zoomFactor = 1;
    bool multiThreaded = false;
    bool encodeHTMLForFields = true;
    bool encodeHTMLForText = true;
    ComPtr<IStyleSheetManager> styleSheetManager;
};

/// The values of `IReportPageRenderer` that the page's objects read or change. Lengths are twips.
struct PageProperties {
    bool needRenderPageSection = true;
    bool showAllPageIds = false;
    bool isForReportPart = false;
    long pageNumber = 0;
    long pageXOffset = 0;
    long pageYOffset = 0;
    long htmlPageWidth = 0;
    long htmlPageHeight = 0;
    Bstr dataContext;
};

/// The smart-tag and mobile renderers are report-parts renderers too.
enum class ContentRole { Page, Parts, SmartTag, Mobile };

/// A renderer of report content. It writes the script and style blocks, and drives the object renderers.
class ContentRendererCore : public RendererCore {
public:
    explicit ContentRendererCore(ContentRole role) noexcept : m_role(role) {}

    ContentRole Role() const noexcept { return m_role; }
    ContentProperties& Content() noexcept { return m_content; }
    /// Null unless this is the page renderer.
    PageProperties* Page() noexcept { return m_role == ContentRole::Page ? &m_page : nullptr; }

    /// Null while there is no style sheet manager, which is always so outside HTML 4.0 unless the host set one.
    ComPtr<IOTVFontColorManager> FontColorRegistry() const;
    ComPtr<IOTVAdornmentManager> AdornmentRegistry() const noexcept;

    /// How many report objects enclose the one being written, itself included.
    int& ObjectDepth() noexcept { return m_objectDepth; }

    /// Made once, so that the script and the calls of it agree whatever changes in between.
    const std::wstring& BuildGraphDrilldownFunctionName();

protected:
    void FinalRelease() noexcept
    {
        LetGoOf(m_content.styleSheetManager);
        RendererCore::FinalRelease();
    }

    Bstr AddOnScript() override;
    Bstr AddOnStyle(IUnknown& content) override;
    void RenderDebugInfo(IUnknown& content, Markup& out) override;

private:
    /// With the placeholders {0} function name, {1} command prefix, {2} twips per pixel, {3} suffix, {4} zoom.
    std::wstring GetDrilldownScriptTemplate();
    /// The base rules for a browser that understands selectors of descendants.
    std::wstring_view GetScopedStyleText() const noexcept;
    Bstr RenderClassRules(IStyleSheetManager& manager, bool isOwnManager);

    const ContentRole m_role;
    ContentProperties m_content;
    PageProperties m_page;
    std::wstring m_graphDrilldownFunctionName;
    int m_objectDepth = 0;
};

} // namespace folvane
