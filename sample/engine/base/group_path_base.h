#pragma once

#include "engine/base/engine_object.h"
#include "engine/contexts.h"

namespace folvane::sample {

HRESULT CopyGroupPath(VARIANT* out, const GroupPathSpec& path);

// An object that gives its group path in both ways. One of the interfaces is or derives from IReportGroupInfo.
template <class... Interfaces>
class GroupPathBase : public EngineObject<Interfaces...> {
public:
    explicit GroupPathBase(GroupPathSpec path) : m_path(std::move(path)) {}

    STDMETHODIMP GetGroupPath(long* count, const long** out) override
    {
        return this->Answer(count, out, m_path.numbers);
    }

    STDMETHODIMP get_GroupPath(VARIANT* out)
    {
        return this->AnswerWith(out, [&] { return CopyGroupPath(out, m_path); });
    }

private:
    GroupPathSpec m_path;
};

} // namespace folvane::sample
