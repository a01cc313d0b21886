/*
 * Builds the debug and view information of a content once, in its constructor, and hands out those
 * same objects on each request.
 */
#pragma once

#include "engine/base/engine_object.h"
#include "engine/debug_info.h"

namespace folvane::sample {

ComPtr<IReportViewInfo> MakeViewInfo(const ViewSpec& view);
ComPtr<IReportDebugInfo> MakeDebugInfo(const DebugSpec& debug);

// A content that can carry debug information.
template <class Content>
class ContentBase : public EngineObject<Content, IReportDebugInfoSource> {
public:
    explicit ContentBase(const std::optional<DebugSpec>& debug)
    {
        if (debug)
            m_debug = MakeDebugInfo(*debug);
        // The view is part of the debug description, so a content without that description keeps
        // both pointers null.
        if (debug && debug->view)
            m_view = MakeViewInfo(*debug->view);
    }

    STDMETHODIMP get_ViewInfo(IReportViewInfo** out) override { return this->Answer(out, m_view); }
    STDMETHODIMP get_DebugInfo(IReportDebugInfo** out) override { return this->Answer(out, m_debug); }

private:
    ComPtr<IReportViewInfo> m_view;
    ComPtr<IReportDebugInfo> m_debug;
};

} // namespace folvane::sample
