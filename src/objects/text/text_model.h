#pragma once

// Reading the engine's paragraphs, lines, elements and runs. Whatever is missing counts as empty.

#include "com/get.h"

#include <engine.h>

#include <vector>

namespace folvane {

/// Whether a failing read of the text's structure is raised or counts as missing.
enum class OnFailure { Raise, Ignore };

template <class Source, class Getter, class... Arguments>
auto ReadTextModel(OnFailure onFailure, const Source& source, Getter getter, Arguments... arguments)
{
    return source && onFailure == OnFailure::Raise ? Get(source, getter, arguments...)
                                                   : GetOr(source, getter, arguments...);
}

/// A collection that is read by index, because an item's place counts also where the item is missing.
struct TextItems {
    explicit TextItems(ComPtr<IReportObjectCollection> items = nullptr) noexcept
        : collection(std::move(items)), count(std::max(GetOr(collection, &IReportObjectCollection::get_Count), 0L))
    {
    }

    template <class Item>
    ComPtr<Item> At(long index, OnFailure onFailure) const
    {
        return Query<Item>(ReadTextModel(onFailure, collection, &IReportObjectCollection::get_Item, index));
    }

    ComPtr<IReportObjectCollection> collection;
    long count;
};

/// The paragraphs of a text object, and which of their lines (counted from 1, both included) this page shows.
struct TextBody {
    TextBody(const ComPtr<ITextObject>& text, OnFailure onFailure);

    TextItems paragraphs;
    long firstLine;
    long lastLine;
};

struct ShownParagraph {
    ITextParagraphItem& model;
    TextItems lines;
    /// The indexes of the shown lines, from `begin` up to but without `end`.
    long begin;
    long end;
    bool reverseRunOrder;
};

/// The line's own list, for a line without elements.
const TextRun* RunsOf(const ComPtr<ITextLineItem>& line);

/// The stretch of a line between two tab stops: its tabs, then its text runs.
class TextElement {
public:
    TextElement(const TextItems& elements, long index);

    const TextRun* Runs() const noexcept { return m_runs; }

    /// Fills `shown` with the text runs as the reader sees them, with null for a position that has none.
    void GetDisplayOrder(bool reverse, OnFailure onFailure, std::vector<const TextRun*>& shown) const;

private:
    ComPtr<ITextParagraphElement> m_element;
    const TextRun* m_runs;
};

} // namespace folvane
