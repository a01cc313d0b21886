/*
 * Builds the writer for an output schema and turns the report's pseudo tags and names into real
 * markup. DeviceWriter sits on top of a print writer and maps object and paragraph tags to the two
 * keys it is given; the classes derived from it adjust attributes, styles or nesting for one
 * schema. Callers see the base HtmlPrintWriter, so the differences take effect through virtual
 * calls.
 */
#include "markup/device_writers.h"

#include "com/error.h"
#include "markup/html32_print_writer.h"
#include "markup/wml_mobile_text_writer.h"

namespace folvane {

namespace {

// Pseudo names are matched exactly as spelled here, including case. A name that differs is passed
// on as an ordinary tag, attribute or style.
constexpr std::wstring_view kReportObject = L"REPORT_OBJECT";
constexpr std::wstring_view kContainerObject = L"CONTAINTER_OBJECT";
constexpr std::wstring_view kParagraph = L"PARAGRAPH";
constexpr std::wstring_view kPseudoBorder = L"tavirel-border";
constexpr std::wstring_view kPseudoWidth = L"tavirel-width";
constexpr std::wstring_view kPseudoHeight = L"tavirel-height";

template <class PrintWriter, TagKey kObjectTag, TagKey kParagraphTag>
class DeviceWriter : public PrintWriter {
public:
    using PrintWriter::PrintWriter;

    // The qualified calls go straight to PrintWriter and skip an override of RenderBeginTagByKey
    // further down. The HTML 3.2 writer has such an override, but it acts on tr, and the keys
    // passed here are td and p.
    void RenderBeginTag(std::wstring_view name) override
    {
        if (name == kReportObject || name == kContainerObject)
            PrintWriter::RenderBeginTagByKey(kObjectTag);
        else if (name == kParagraph)
            PrintWriter::RenderBeginTagByKey(kParagraphTag);
        else
            PrintWriter::RenderBeginTag(name);
    }
};

class TavirelHtml40TextWriter final
    : public DeviceWriter<HtmlPrintWriter, TavirelHtmlTextWriterTag_Div, TavirelHtmlTextWriterTag_P> {
public:
    using DeviceWriter::DeviceWriter;

    // As an attribute the pseudo border and width are translated; the pseudo height is handled
    // among the styles.
    void AddAttribute(std::wstring_view name, std::wstring_view value, bool encode) override
    {
        HtmlPrintWriter::AddAttribute(name == kPseudoBorder  ? L"border"
                                      : name == kPseudoWidth ? L"width"
                                                             : name,
                                      value, encode);
    }

    void AddStyleAttribute(std::wstring_view name, std::wstring_view value) override
    {
        HtmlPrintWriter::AddStyleAttribute(name == kPseudoWidth    ? L"width"
                                           : name == kPseudoHeight ? L"height"
                                                                   : name,
                                           value);
    }

    // For a container the div is opened and closed within this one call, so it is no longer open
    // on return. The div of a report object stays open for its content.
    void RenderBeginTag(std::wstring_view name) override
    {
        DeviceWriter::RenderBeginTag(name);
        // What a container holds is placed in page coordinates, so it must stand outside the container's div.
        if (name == kContainerObject)
            RenderEndTag();
    }
};

class TavirelHtml32TextWriter final
    : public DeviceWriter<Html32PrintWriter, TavirelHtmlTextWriterTag_Td, TavirelHtmlTextWriterTag_P> {
public:
    using DeviceWriter::DeviceWriter;

    void RenderBeginTagByKey(TagKey key) override
    {
        // Has to be added before the base call, because pending attributes go to the next begin
        // tag. Without it browsers centre cell content vertically.
        if (key == TavirelHtmlTextWriterTag_Tr)
            AddAttributeByKey(TavirelHtmlTextWriterAttribute_Valign, L"top");
        Html32PrintWriter::RenderBeginTagByKey(key);
    }
};

class TavirelcHtmlTextWriter final
    : public DeviceWriter<Html32PrintWriter, TavirelHtmlTextWriterTag_P, TavirelHtmlTextWriterTag_P> {
public:
    using DeviceWriter::DeviceWriter;

    // The four font properties stop here when they are set by key, so they lead to no font, i, u
    // or strike element. Weight and colour still pass through.
    void AddStyleAttributeByKey(StyleKey key, std::wstring_view value) override
    {
        if (key != TavirelHtmlTextWriterStyle_FontFamily && key != TavirelHtmlTextWriterStyle_FontSize &&
            key != TavirelHtmlTextWriterStyle_FontStyle && key != TavirelHtmlTextWriterStyle_TextDecoration)
            Html32PrintWriter::AddStyleAttributeByKey(key, value);
    }
};

using TavirelWmlTextWriter =
    DeviceWriter<WmlMobileTextWriter, TavirelHtmlTextWriterTag_WmlObj, TavirelHtmlTextWriterTag_WmlBr>;

} // namespace

std::unique_ptr<HtmlPrintWriter> CreateDeviceWriter(TextWriter& inner, TavirelHtmlOutputSchema schema)
{
    switch (schema) {
    case TavirelHtmlOutputSchema_Html32:
        return std::make_unique<TavirelHtml32TextWriter>(inner);
    case TavirelHtmlOutputSchema_Html40:
    // Smart tag output uses the same writer as HTML 4.0.
    case TavirelHtmlOutputSchema_TVSmartTag:
        return std::make_unique<TavirelHtml40TextWriter>(inner);
    case TavirelHtmlOutputSchema_cHtml:
        return std::make_unique<TavirelcHtmlTextWriter>(inner);
    case TavirelHtmlOutputSchema_Wml:
        return std::make_unique<TavirelWmlTextWriter>(inner);
    }
    ThrowHResult(E_FAIL);
}

} // namespace folvane
