/*
 * Reads paragraphs, lines and runs from a text object's model, with the caller choosing in places
 * whether a failed read raises. A TextElement takes its runs once, on construction, and
 * GetDisplayOrder later arranges them.
 */
#include "objects/text/text_model.h"

#include <algorithm>

namespace folvane {

// Only the paragraphs follow `onFailure`; the line numbers are read through GetOr whatever it
// says.
TextBody::TextBody(const ComPtr<ITextObject>& text, OnFailure onFailure)
    : paragraphs(ReadTextModel(onFailure, text, &ITextObject::get_Paragraphs)),
      firstLine(GetOr(text, &ITextObject::get_FirstLine)), lastLine(GetOr(text, &ITextObject::get_LastLine))
{
}

const TextRun* RunsOf(const ComPtr<ITextLineItem>& line)
{
    return ReadTextModel(OnFailure::Raise, Query<ITextParagraph>(line), &ITextParagraph::get_Runs);
}

TextElement::TextElement(const TextItems& elements, long index)
    : m_element(elements.At<ITextParagraphElement>(index, OnFailure::Raise)),
      m_runs(ReadTextModel(OnFailure::Raise, m_element, &ITextParagraphElement::get_Runs))
{
}

void TextElement::GetDisplayOrder(bool reverse, OnFailure onFailure, std::vector<const TextRun*>& shown) const
{
    shown.clear();
    if (!m_element)
        return;
    long orderCount = 0;
    const long* order = ReadTextModel(onFailure, m_element, &ITextParagraphElement::get_RunOrder, &orderCount);
    const long count = GetOr(Query<ITextElementItem>(m_element), &ITextElementItem::get_RunCount);
    // Without an order nothing is shown, even if there are runs.
    if (!order)
        return;

    // The runs in list order come first, as a table to look up in, and are dropped at the end.
    const TextRun* run = m_runs;
    while (run && run->isTab)
        run = run->next;
    for (; run && std::ssize(shown) < count; run = run->next)
        shown.push_back(run);
    const auto listed = std::ssize(shown);
    // Runs A, B, C with order 2, 0, 1 give C, A, B, and reversed B, A, C.
    const long positions = std::min(count, orderCount);
    for (long position = 0; position < positions; ++position) {
        const long index = order[reverse ? positions - 1 - position : position];
        // `listed` keeps the lookup within the table, away from entries appended by this loop. A
        // bad index leaves a null, so the other positions stay put.
        shown.push_back(index >= 0 && index < listed ? shown[index] : nullptr);
    }
    shown.erase(shown.begin(), shown.begin() + listed);
}

} // namespace folvane
