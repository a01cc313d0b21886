#pragma once

#include "com/bstr.h"
#include "markup/text_writer.h"
#include "text/copy_characters.h"

#include <memory>
#include <vector>

namespace folvane {

/// The end of the chain. It keeps everything ever written, in blocks that never move: touching fresh memory is a
/// large part of a big page's time, and one growing buffer would touch twice as much. For the same reason the blocks
/// of a finished page are kept for the next one, up to a few megabytes in the process.
class StringWriter final : public TextWriter {
public:
    StringWriter() = default;
    StringWriter(const StringWriter&) = delete;
    StringWriter& operator=(const StringWriter&) = delete;
    ~StringWriter() override;

    void Write(std::wstring_view text) override
    {
        if (text.size() > m_room || m_blocks.empty()) [[unlikely]]
            AddBlock(text.size());
        Block& block = m_blocks.back();
        CopyCharacters(block.text.get() + block.length, text.data(), text.size());
        block.length += text.size();
        m_room -= text.size();
        m_length += text.size();
    }
    void WriteLine() override { Write(NewLine); }

    /// The text up to its first NUL.
    Bstr ToString() const;

private:
    struct Block {
        std::unique_ptr<wchar_t[]> text;
        size_t capacity = 0;
        size_t length = 0;
    };

    void AddBlock(size_t leastCapacity);

    std::vector<Block> m_blocks;
    /// What is left in the last block.
    size_t m_room = 0;
    size_t m_length = 0;
};

} // namespace folvane
