#pragma once

#include "text/wide_string_builder.h"

namespace folvane {

/// One link of the chain that markup flows through.
class TextWriter {
public:
    static constexpr std::wstring_view NewLine = L"\r\n";

    virtual ~TextWriter() = default;

    virtual void Write(std::wstring_view text) = 0;
    virtual void WriteLine() = 0;
};

/// Indents what follows a line written with `WriteLine(text)`. Markup is written at level 0, because white
/// space between its elements would show in the page.
class IndentPrintWriter final : public TextWriter {
public:
    IndentPrintWriter(TextWriter& inner, std::wstring_view tabString, int indentLevel = 0)
        : m_inner(inner), m_tabString(tabString), m_indentLevel(indentLevel)
    {
    }

    void Write(std::wstring_view text) override
    {
        if (m_tabsPending)
            OutputTabs();
        m_inner.Write(text);
    }
    void WriteLine() override { m_inner.WriteLine(); }
    void WriteLine(std::wstring_view text)
    {
        Write(text);
        WriteLine();
        m_tabsPending = true;
    }

private:
    void OutputTabs()
    {
        m_tabsPending = false;
        for (int level = 0; level < m_indentLevel; ++level)
            m_inner.Write(m_tabString);
    }

    TextWriter& m_inner;
    std::wstring m_tabString;
    int m_indentLevel;
    bool m_tabsPending = false;
};

} // namespace folvane
