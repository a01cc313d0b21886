#pragma once

#include <string>
#include <vector>

namespace folvane::sample {

// Owns a linked list of nodes that have the members next and text.
template <class Node>
class TextList {
public:
    explicit TextList(std::vector<std::wstring> texts) : m_texts(std::move(texts)), m_nodes(m_texts.size())
    {
        for (size_t i = 0; i < m_nodes.size(); ++i) {
            m_nodes[i].next = i + 1 < m_nodes.size() ? &m_nodes[i + 1] : nullptr;
            m_nodes[i].text = m_texts[i].empty() ? nullptr : m_texts[i].c_str();
        }
    }

    TextList(const TextList&) = delete;
    TextList& operator=(const TextList&) = delete;

    const Node* First() const { return m_nodes.empty() ? nullptr : m_nodes.data(); }
    Node& operator[](size_t index) { return m_nodes[index]; }

private:
    std::vector<std::wstring> m_texts;
    std::vector<Node> m_nodes;
};

} // namespace folvane::sample
