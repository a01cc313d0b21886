#pragma once

#include "engine/report_object.h"

namespace folvane::sample {

// An empty text or hyperlink is handed out as null.
struct RunSpec {
    std::wstring text;
    std::optional<FontSpec> font; // by default the object's
    std::wstring hyperlink;
    bool isTab = false;
    bool withoutFont = false;
};

struct ElementSpec {
    std::vector<RunSpec> runs;    // tabs first
    std::vector<long> order;      // by default 0, 1, 2 and so on, up to the run count
    std::optional<long> runCount; // by default the runs that follow the leading tabs
};

// A line is shown by its elements or, when it has none, by its own runs. LineOfRuns makes the usual line.
struct TextLineSpec {
    std::vector<ElementSpec> elements;
    std::vector<RunSpec> runs;
};

struct ParagraphFormatSpec {
    long firstLineIndent = 0;
    long leftIndent = 0;
    LineSpacingKind spacingKind = LineSpacingKind_Multiple;
    double spacing = 65536; // single spacing
};

struct ParagraphSpec {
    std::optional<ReportHorizontalAlignment> align; // by default the object's
    std::optional<ParagraphFormatSpec> format;
    Flag reverseRunOrder;
    std::vector<TextLineSpec> lines;
};

struct TextSpec {
    long firstLine = 1;
    std::optional<long> lastLine; // by default the last there is
    // By default one paragraph of the object's text or lines, or none when it has neither.
    std::vector<ParagraphSpec> paragraphs;
};

// A line of one element.
TextLineSpec LineOfRuns(std::vector<RunSpec> runs);

ObjectPtr Text(ObjectSpec object = {}, TextSpec text = {});
// The value of an embedded field is a run like any other.
ObjectPtr TextWithFields(ObjectSpec object = {}, TextSpec text = {});

} // namespace folvane::sample
