#include "com/render_scope.h"

namespace folvane {

namespace {

/// Plain pointers, so that the thread's storage needs no destructor.
thread_local RenderScope* t_innermost = nullptr;
/// The outermost render that ended last on this thread and still lets go of what it kept.
thread_local RenderScope* t_ending = nullptr;

} // namespace

RenderScope::RenderScope(const void* renderer) noexcept
    : m_renderer(renderer), m_enclosing(t_innermost), m_outermost(m_enclosing ? m_enclosing->m_outermost : this)
{
    t_innermost = this;
}

RenderScope::~RenderScope()
{
    // The render has ended: nothing reads the kept values any more, a value replaced from now on goes at once, and
    // the object may render again.
    t_innermost = m_enclosing;
    if (m_enclosing || !m_kept)
        return;
    // Letting go of a host's object runs the host's code, which may let go of one of our objects: that one still
    // finds its values here and lets go of them while it is whole. So each value leaves the list before it goes.
    m_endingBefore = std::exchange(t_ending, this);
    while (Kept* const kept = m_kept) {
        m_kept = kept->next;
        delete kept;
    }
    t_ending = m_endingBefore;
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

void RenderScope::TakeKeptWithin(const void* begin, const void* end, Kept*& taken) noexcept
{
    for (Kept** link = &m_kept; *link;) {
        Kept* const kept = *link;
        if (kept->field >= begin && kept->field < end) {
            *link = kept->next;
            kept->next = taken;
            taken = kept;
        } else {
            link = &kept->next;
        }
    }
}

void RenderScope::LetGoOfKeptWithin(const void* begin, const void* end) noexcept
{
    // Both the render that runs now and the renders whose end lets go of the object may keep its values.
    Kept* taken = nullptr;
    if (RenderScope* const outermost = Outermost())
        outermost->TakeKeptWithin(begin, end, taken);
    for (RenderScope* ending = t_ending; ending; ending = ending->m_endingBefore)
        ending->TakeKeptWithin(begin, end, taken);
    // Taken out of the lists first: letting go of a host's object runs the host's code, which may change them.
    while (taken)
        delete std::exchange(taken, taken->next);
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
