#include "com/render_scope.h"

namespace folvane {

namespace {

/// A plain pointer, so that the thread's storage needs no destructor.
thread_local RenderScope* t_innermost = nullptr;

} // namespace

RenderScope::RenderScope(const void* renderer) noexcept
    : m_renderer(renderer), m_enclosing(t_innermost), m_outermost(m_enclosing ? m_enclosing->m_outermost : this)
{
    t_innermost = this;
}

RenderScope::~RenderScope()
{
    t_innermost = m_enclosing;
    if (m_enclosing)
        return;
    // Letting go of a host's object runs the host's code, which may set properties again: they are freed at once now.
    for (Kept* kept = m_kept; kept;)
        delete std::exchange(kept, kept->next);
}

bool RenderScope::IsRendering(const void* renderer) noexcept
{
    for (const RenderScope* scope = t_innermost; scope; scope = scope->m_enclosing) {
        if (scope->m_renderer == renderer)
            return true;
    }
    return false;
}

RenderScope* RenderScope::Outermost() noexcept
{
    return t_innermost ? t_innermost->m_outermost : nullptr;
}

void RenderScope::Keep(Kept& kept) noexcept
{
    kept.next = m_kept;
    m_kept = &kept;
}

void RenderScope::LetGoOfKeptWithin(const void* begin, const void* end) noexcept
{
    RenderScope* const outermost = Outermost();
    if (!outermost || !outermost->m_kept)
        return;
    // Taken out of the list first: letting go of a host's object runs the host's code, which may keep more.
    Kept* taken = nullptr;
    for (Kept** link = &outermost->m_kept; *link;) {
        Kept* const kept = *link;
        if (kept->field >= begin && kept->field < end) {
            *link = kept->next;
            kept->next = taken;
            taken = kept;
        } else {
            link = &kept->next;
        }
    }
    for (Kept* kept = taken; kept;)
        delete std::exchange(kept, kept->next);
}

HRESULT RefuseRenderInsideItself(Position where) noexcept
{
    return ComBoundary(LOCALE_USER_DEFAULT, [&] {
        ThrowHResultMessageAt(LOCALE_USER_DEFAULT, kIllegalMethodCall,
                              L"The renderer was asked to render while its own render on this thread is still running",
                              nullptr, where);
    });
}

} // namespace folvane
