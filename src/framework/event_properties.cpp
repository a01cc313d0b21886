#include "framework/event_properties.h"

namespace folvane {

void CRenderObjectEventProperties::InitRenderObjectEventProperties(IUnknown& object,
                                                                   ITavirelHTMLTextWriter& writer) noexcept
{
    m_object.Assign(&object);
    m_writer.Assign(&writer);
    if (std::exchange(m_changed, false))
        m_texts = {};
}

void CRenderObjectEventProperties::WriteEventHandlerAttributes(Markup& out) const
{
#define FOLVANE_HANDLER_KEY(name, key) key,
    static constexpr AttributeKey kKeys[] = {FOLVANE_WRITTEN_HANDLERS(FOLVANE_HANDLER_KEY)};
#undef FOLVANE_HANDLER_KEY

    for (size_t index = 0; m_changed && index < std::size(kKeys); ++index) {
        if (!m_texts[index].empty())
            out.AddAttribute(kKeys[index], m_texts[index]);
    }
}

HRESULT CRenderObjectEventProperties::GetText(TextIndex index, BSTR* out) const noexcept
{
    return m_texts[index].empty() ? CopyOut(Bstr(), out) : CopyOut(m_texts[index], out);
}

HRESULT CRenderObjectEventProperties::PutText(TextIndex index, BSTR text) noexcept
{
    m_changed = true;
    return Store(m_texts[index], text);
}

} // namespace folvane
