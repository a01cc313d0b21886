#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace folvane {

/// Fills the numbered inserts "%1", "%2" ... of a resource text or a markup template; "%%" gives "%".
/// An insert without an argument stays as written, and arguments are never searched for inserts.
class BstrFormatter {
public:
    explicit BstrFormatter(std::wstring_view pattern) : m_pattern(pattern) {}

    BstrFormatter& Add(std::wstring_view argument);
    std::wstring Format() const;

private:
    std::wstring m_pattern;
    std::vector<std::wstring> m_arguments;
};

/// `BstrFormatter` in one call: the first insert fills "%1", and so on.
template <class... Inserts>
std::wstring FillInserts(std::wstring_view pattern, const Inserts&... inserts)
{
    BstrFormatter formatter(pattern);
    (formatter.Add(inserts), ...);
    return formatter.Format();
}

/// Fills the placeholders "{0}", "{1}" ... of a script template and leaves the script's own braces alone.
/// An empty pair of braces counts as "{0}"; the first index without an argument ends the filling.
std::wstring FormatPlaceholders(std::wstring_view pattern, std::initializer_list<std::wstring_view> arguments);

} // namespace folvane
