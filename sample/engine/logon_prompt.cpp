/*
 * Builds the list of connections that a logon prompt shows, in the order given. Each connection
 * copies its texts and makes its property bag at once, and its getters answer from those.
 */
#include "engine/logon_prompt.h"

#include "engine/base/list_base.h"

namespace folvane::sample {
namespace {

class ConnectionObject final : public EngineObject<IConnectionInfo> {
public:
    explicit ConnectionObject(const ConnectionSpec& connection)
        : m_kind(connection.kind), m_skipText(connection.skipText), m_properties(MakePropertyBag(connection.properties))
    {
    }

    // Null and empty differ here.
    STDMETHODIMP get_SkipText(BSTR* out) override
    {
        // Without a text the answer is null and S_OK. An empty text still allocates a BSTR of
        // length zero.
        return AnswerWith(out, [&] {
            *out = m_skipText ? SysAllocString(m_skipText->c_str()) : nullptr;
            // A null pointer therefore means that memory ran out only when there was a text to
            // copy.
            return *out || !m_skipText ? S_OK : E_OUTOFMEMORY;
        });
    }
    STDMETHODIMP get_Properties(IReportPropertyBag** out) override { return Answer(out, m_properties); }
    STDMETHODIMP get_Kind(ConnectionKind* out) override { return Answer(out, m_kind); }

private:
    ConnectionKind m_kind;
    std::optional<std::wstring> m_skipText;
    ComPtr<IReportPropertyBag> m_properties;
};

} // namespace

ComPtr<IDatabaseLogonPromptInfo> MakeLogonPrompt(const std::vector<ConnectionSpec>& connections)
{
    std::vector<ComPtr<IConnectionInfo>> items;
    for (const ConnectionSpec& connection : connections)
        items.push_back(NewObject<ConnectionObject>(connection));
    return NewObject<ListBase<IDatabaseLogonPromptInfo, IConnectionInfo>>(std::move(items));
}

} // namespace folvane::sample
