#pragma once

#include "markup/markup.h"
#include "text/unique_stem.h"

#include <unordered_map>
#include <vector>

namespace folvane {

/// Gives each distinct style a CSS class, and writes each class's rule once for each page number.
///
/// Styles are known by their values alone. An engine object's address would not do: the object may change or
/// go away, and another may take its place.
template <class Values>
class StyleManagerBase {
public:
    using DeclarationWriter = void(const Values&, Markup&);

    StyleManagerBase(std::wstring_view classPrefix, DeclarationWriter& writeDeclarations)
        : m_classPrefix(classPrefix), m_writeDeclarations(writeDeclarations)
    {
    }

    long PageNumber() const noexcept { return m_pageNumber; }
    void SetPageNumber(long pageNumber) noexcept { m_pageNumber = pageNumber; }

    void AddStyle(Values values)
    {
        const Style& style = *m_styles.try_emplace(std::move(values), m_styles.size()).first;
        RuleState& state = m_rules[RuleKey(style)];
        if (state == RuleState::Unwritten) {
            m_pending.push_back({&style, m_pageNumber, &state});
            state = RuleState::Pending;
        }
    }

    /// Empty for a style that was not added under the current page number.
    Bstr GetCSSClassName(const Values& values) const
    {
        const auto style = m_styles.find(values);
        if (style == m_styles.end() || !m_rules.contains(RuleKey(*style)))
            return Bstr(L"");
        return Bstr(ClassName(*style, m_pageNumber));
    }

    /// Writes the rules that were new since the last `Reset`.
    void RenderStyleSheet(Markup& out)
    {
        for (const PendingRule& rule : m_pending) {
            out.Write(Join(L"    .", ClassName(*rule.style, rule.pageNumber), L" {"));
            m_writeDeclarations(rule.style->first, out);
            out.Write(L"}");
            out.WriteLine();
        }
        for (const PendingRule& rule : m_pending)
            *rule.state = RuleState::Written;
    }

    bool HasPendingRules() const noexcept { return !m_pending.empty(); }

    /// A rule that never got written becomes pending again when its style is next added.
    void Reset() noexcept
    {
        for (const PendingRule& rule : m_pending) {
            if (*rule.state == RuleState::Pending)
                *rule.state = RuleState::Unwritten;
        }
        m_pending.clear();
    }

private:
    /// The values and the index of the style.
    using Style = std::pair<const Values, size_t>;

    enum class RuleState { Unwritten, Pending, Written };

    struct PendingRule {
        const Style* style;
        long pageNumber;
        RuleState* state;
    };

    struct ValuesHash {
        size_t operator()(const Values& values) const { return values.Hash(); }
    };

    size_t RuleKey(const Style& style) const noexcept { return static_cast<size_t>(m_pageNumber) << 32 | style.second; }

    WideStringBuilder ClassName(const Style& style, long pageNumber) const
    {
        return Join(m_classPrefix, pageNumber, m_stem, L'-', style.second);
    }

    const std::wstring_view m_classPrefix;
    DeclarationWriter& m_writeDeclarations;
    const std::wstring m_stem = MakeUniqueStem();
    long m_pageNumber = 0;
    std::unordered_map<Values, size_t, ValuesHash> m_styles;
    std::unordered_map<size_t, RuleState> m_rules;
    std::vector<PendingRule> m_pending;
};

} // namespace folvane
