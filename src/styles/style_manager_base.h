#pragma once

#include "markup/markup.h"
#include "styles/indexed_set.h"
#include "text/unique_stem.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace folvane {

/// Gives each distinct style a CSS class, and writes each class's rule once for each page number.
///
/// Styles are known by their values alone. An engine object's address would not do: the object may change or
/// go away, and another may take its place. `Key` holds the values, compares them with `==` and hashes them with
/// `Hash()`.
template <class Key>
class StyleManagerBase {
public:
    explicit StyleManagerBase(std::wstring_view classPrefix) : m_classPrefix(classPrefix) {}

    long PageNumber() const noexcept { return m_pageNumber; }
    void SetPageNumber(long pageNumber) noexcept
    {
        m_pageNumber = pageNumber;
        const auto rules = m_rulesByPage.find(pageNumber);
        m_rules = rules == m_rulesByPage.end() ? nullptr : &rules->second;
    }

    void AddStyle(const Key& key)
    {
        const size_t index = m_styles.Insert(key, key.Hash()).first;
        if (!m_rules)
            m_rules = &m_rulesByPage[m_pageNumber];
        if (m_rules->size() <= index)
            m_rules->resize(index + 1, RuleState::None);
        RuleState& state = (*m_rules)[index];
        if (state == RuleState::None || state == RuleState::Unwritten) {
            m_pending.push_back({m_rules, static_cast<std::uint32_t>(index), m_pageNumber});
            state = RuleState::Pending;
        }
    }

    /// Appends nothing for a style that was not added under the current page number, nor for one whose rule was
    /// dropped by a `Reset` before it was written: a class without a rule would name nothing.
    void AppendClassName(const Key& key, WideStringBuilder& name) const
    {
        const size_t index = m_styles.Find(key, key.Hash());
        if (index == IndexedSet<Key>::kNone || !m_rules || index >= m_rules->size())
            return;
        const RuleState state = (*m_rules)[index];
        if (state == RuleState::Pending || state == RuleState::Written)
            AppendClassName(index, m_pageNumber, name);
    }

    /// Writes the rules that were new since the last `Reset`. `ruleFor(key)` takes what the rule needs and gives what
    /// writes its declarations, `(Markup&)`, between the braces.
    ///
    /// A host's writer may add styles, call `Reset` or change the page number from inside any write, so each rule
    /// is taken from the list afresh and copied before it is written. A style added meanwhile has its rule in this
    /// sheet; after a `Reset` the walk ends, and the rule being written and what came after it wait for the next
    /// sheet.
    template <class RuleFor>
    void RenderStyleSheet(Markup& out, const RuleFor& ruleFor)
    {
        const std::uint64_t resets = m_resets;
        WideStringBuilder opening;
        for (size_t next = 0; next < m_pending.size(); ++next) {
            const PendingRule rule = m_pending[next];
            const auto writeDeclarations = ruleFor(m_styles[rule.index]);
            opening.Clear();
            opening.Append(L"    .");
            AppendClassName(rule.index, rule.pageNumber, opening);
            opening.Append(L" {");
            out.Write(opening);
            writeDeclarations(out);
            out.Write(L"}");
            out.WriteLine();
            // A `Reset` meanwhile began another sheet, where this rule is still to be written.
            if (m_resets != resets)
                break;
            (*rule.rules)[rule.index] = RuleState::Written;
        }
    }

    bool HasPendingRules() const noexcept { return !m_pending.empty(); }

    /// A rule that never got written becomes pending again when its style is next added.
    void Reset() noexcept
    {
        ++m_resets;
        for (const PendingRule& rule : m_pending) {
            RuleState& state = (*rule.rules)[rule.index];
            if (state == RuleState::Pending)
                state = RuleState::Unwritten;
        }
        m_pending.clear();
    }

private:
    /// None: the style has no class under that page number.
    enum class RuleState : std::uint8_t { None, Unwritten, Pending, Written };
    /// Of each style, by its index.
    using RuleStates = std::vector<RuleState>;

    struct PendingRule {
        RuleStates* rules;
        std::uint32_t index;
        long pageNumber;
    };

    void AppendClassName(size_t index, long pageNumber, WideStringBuilder& name) const
    {
        name.Append(m_classPrefix, pageNumber, m_stem, L'-', index);
    }

    const std::wstring_view m_classPrefix;
    const std::wstring m_stem = MakeUniqueStem();
    long m_pageNumber = 0;
    IndexedSet<Key> m_styles;
    /// The nodes of the map never move, so each rule may point to its page's states.
    std::unordered_map<long, RuleStates> m_rulesByPage;
    /// Of the current page number; null until a style is added under it.
    RuleStates* m_rules = nullptr;
    std::vector<PendingRule> m_pending;
    std::uint64_t m_resets = 0;
};

} // namespace folvane
