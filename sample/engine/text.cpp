#include "engine/text.h"

#include "engine/base/report_object_base.h"
#include "engine/base/text_list.h"
#include "engine/collection.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace folvane::sample {
namespace {

static_assert(offsetof(TextRun, isTab) == 8 && offsetof(TextRun, text) == 16 && offsetof(TextRun, fontColor) == 48 &&
              offsetof(TextRun, hyperlink) == 64);

using FontPtr = ComPtr<IOTVRuntimeFontColor>;

class RunList {
public:
    RunList(const std::vector<RunSpec>& runs, const FontPtr& objectFont) : m_runs(runs), m_list(TextsOf(runs))
    {
        for (size_t i = 0; i < m_runs.size(); ++i) {
            const RunSpec& run = m_runs[i];
            m_list[i].isTab = run.isTab;
            m_list[i].hyperlink = run.hyperlink.empty() ? nullptr : run.hyperlink.c_str();
            if (!run.withoutFont)
                m_list[i].fontColor = m_fonts.emplace_back(run.font ? MakeFont(*run.font) : objectFont).Get();
        }
    }

    const TextRun* First() const { return m_list.First(); }

private:
    static std::vector<std::wstring> TextsOf(const std::vector<RunSpec>& runs)
    {
        std::vector<std::wstring> texts(runs.size());
        std::ranges::transform(runs, texts.begin(), &RunSpec::text);
        return texts;
    }

    std::vector<RunSpec> m_runs;
    std::vector<FontPtr> m_fonts;
    TextList<TextRun> m_list;
};

class ElementObject final : public EngineObject<ITextElementItem, ITextParagraphElement> {
public:
    ElementObject(const ElementSpec& element, const FontPtr& objectFont)
        : m_runs(element.runs, objectFont), m_runCount(element.runCount.value_or(CountTextRuns(element.runs))),
          m_order(element.order)
    {
        if (m_order.empty()) {
            m_order.resize(std::max(m_runCount, 0L));
            std::iota(m_order.begin(), m_order.end(), 0);
        }
    }

    STDMETHODIMP get_RunCount(long* out) override { return Answer(out, m_runCount); }
    STDMETHODIMP get_RunOrder(long* count, const long** out) override { return Answer(count, out, m_order); }
    STDMETHODIMP get_Runs(const TextRun** out) override { return Answer(out, m_runs.First()); }

private:
    static long CountTextRuns(const std::vector<RunSpec>& runs)
    {
        return static_cast<long>(runs.end() - std::ranges::find(runs, false, &RunSpec::isTab));
    }

    RunList m_runs;
    long m_runCount;
    std::vector<long> m_order;
};

class TextLineObject final : public EngineObject<ITextLineItem, ITextParagraph> {
public:
    TextLineObject(const TextLineSpec& line, const FontPtr& objectFont) : m_runs(line.runs, objectFont)
    {
        const auto make = [&](const ElementSpec& element) { return NewObject<ElementObject>(element, objectFont); };
        if (!line.elements.empty())
            m_elements = CollectionOf(line.elements, make);
    }

    STDMETHODIMP get_Elements(IReportObjectCollection** out) override { return Answer(out, m_elements); }
    STDMETHODIMP get_Runs(const TextRun** out) override { return Answer(out, m_runs.First()); }

private:
    RunList m_runs;
    ComPtr<IReportObjectCollection> m_elements;
};

class FormatObject final : public EngineObject<ITextParagraphFormat> {
public:
    explicit FormatObject(const ParagraphFormatSpec& format) : m_format(format) {}

    STDMETHODIMP get_FirstLineIndent(long* out) override { return Answer(out, m_format.firstLineIndent); }
    STDMETHODIMP get_LeftIndent(long* out) override { return Answer(out, m_format.leftIndent); }
    STDMETHODIMP get_LineSpacingKind(LineSpacingKind* out) override { return Answer(out, m_format.spacingKind); }
    STDMETHODIMP get_LineSpacing(double* out) override { return Answer(out, m_format.spacing); }

private:
    ParagraphFormatSpec m_format;
};

class ParagraphObject final : public EngineObject<ITextParagraphItem> {
public:
    ParagraphObject(const ParagraphSpec& paragraph, ReportHorizontalAlignment objectAlign, const FontPtr& objectFont)
        : m_align(paragraph.align.value_or(objectAlign)), m_reverseRunOrder(paragraph.reverseRunOrder)
    {
        const auto make = [&](const TextLineSpec& line) { return NewObject<TextLineObject>(line, objectFont); };
        m_lines = CollectionOf(paragraph.lines, make);
        if (paragraph.format)
            m_format = NewObject<FormatObject>(*paragraph.format);
    }

    STDMETHODIMP get_Format(ITextParagraphFormat** out) override { return Answer(out, m_format); }
    STDMETHODIMP get_Alignment(ReportHorizontalAlignment* out) override { return Answer(out, m_align); }
    STDMETHODIMP get_Lines(IReportObjectCollection** out) override { return Answer(out, m_lines); }
    STDMETHODIMP get_ReverseRunOrder(VARIANT_BOOL* out) override { return Answer(out, m_reverseRunOrder); }

private:
    ReportHorizontalAlignment m_align;
    Flag m_reverseRunOrder;
    ComPtr<ITextParagraphFormat> m_format;
    ComPtr<IReportObjectCollection> m_lines;
};

std::vector<ParagraphSpec> PlainParagraphs(const ObjectSpec& object)
{
    std::vector<ParagraphSpec> paragraphs;
    for (const std::wstring& line : LinesOf(object)) {
        paragraphs.resize(1);
        paragraphs.front().lines.push_back(LineOfRuns({{.text = line}}));
    }
    return paragraphs;
}

long CountLines(const std::vector<ParagraphSpec>& paragraphs)
{
    size_t count = 0;
    for (const ParagraphSpec& paragraph : paragraphs)
        count += paragraph.lines.size();
    return static_cast<long>(count);
}

template <class TextInterface, class GridInterface>
class TextObject final : public ReportObjectBase<TextInterface, GridInterface> {
public:
    TextObject(ObjectSpec object, ReportObjectKind kind, TextSpec text)
        : TextObject::ReportObjectBase(std::move(object), kind), m_firstLine(text.firstLine)
    {
        if (text.paragraphs.empty())
            text.paragraphs = PlainParagraphs(this->Description());
        m_lastLine = text.lastLine.value_or(CountLines(text.paragraphs));
        const FontPtr font = MakeFont(this->Description().font);
        m_paragraphs = CollectionOf(text.paragraphs, [&](const ParagraphSpec& paragraph) {
            return NewObject<ParagraphObject>(paragraph, this->Description().align, font);
        });
    }

    STDMETHODIMP get_FirstLine(long* out) override { return this->Answer(out, m_firstLine); }
    STDMETHODIMP get_LastLine(long* out) override { return this->Answer(out, m_lastLine); }
    STDMETHODIMP get_Paragraphs(IReportObjectCollection** out) override { return this->Answer(out, m_paragraphs); }

private:
    long m_firstLine;
    long m_lastLine;
    ComPtr<IReportObjectCollection> m_paragraphs;
};

} // namespace

TextLineSpec LineOfRuns(std::vector<RunSpec> runs)
{
    return {.elements = {{.runs = std::move(runs)}}};
}

ObjectPtr Text(ObjectSpec object, TextSpec text)
{
    const auto kind = object.cell.isSet ? ReportObjectKind_GridText : ReportObjectKind_Text;
    return NewObject<TextObject<ITextObject, IGridTextObject>>(std::move(object), kind, std::move(text));
}

ObjectPtr TextWithFields(ObjectSpec object, TextSpec text)
{
    using Object = TextObject<ITextWithFieldsObject, IGridTextWithFieldsObject>;
    const auto kind = object.cell.isSet ? ReportObjectKind_GridTextWithFields : ReportObjectKind_TextWithFields;
    return NewObject<Object>(std::move(object), kind, std::move(text));
}

} // namespace folvane::sample
