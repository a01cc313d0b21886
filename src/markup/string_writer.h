#pragma once

#include "com/bstr.h"
#include "markup/text_writer.h"

#include <vector>

namespace folvane {

/// The end of the chain. It keeps everything ever written, in blocks that never move: touching fresh memory is a
/// large part of a big page's time, and one growing buffer would touch twice as much.
class StringWriter final : public TextWriter {
public:
    void Write(std::wstring_view text) override
    {
        if (m_blocks.empty() || text.size() > m_blocks.back().capacity() - m_blocks.back().size()) [[unlikely]]
            AddBlock(text.size());
        m_blocks.back().append(text);
        m_length += text.size();
    }
    void WriteLine() override { Write(NewLine); }

    /// The text up to its first NUL.
    Bstr ToString() const;

private:
    void AddBlock(size_t leastCapacity);

    std::vector<std::wstring> m_blocks;
    size_t m_length = 0;
};

} // namespace folvane
