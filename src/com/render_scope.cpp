#include "com/render_scope.h"

namespace folvane {

namespace {

/// A plain pointer, so that the thread's storage needs no destructor.
thread_local RenderScope* t_outermost = nullptr;

} // namespace

RenderScope::RenderScope() noexcept : m_isOutermost(!t_outermost)
{
    if (m_isOutermost)
        t_outermost = this;
}

RenderScope::~RenderScope()
{
    if (!m_isOutermost)
        return;
    // Letting go of a host's object runs the host's code, which may set properties again: they are freed at once now.
    t_outermost = nullptr;
    for (Kept* kept = m_kept; kept;)
        delete std::exchange(kept, kept->next);
}

RenderScope* RenderScope::Outermost() noexcept
{
    return t_outermost;
}

void RenderScope::Keep(Kept& kept) noexcept
{
    kept.next = m_kept;
    m_kept = &kept;
}

} // namespace folvane
