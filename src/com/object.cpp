#include "com/object.h"

#include "com/render_scope.h"

namespace folvane {

namespace {

/// A plain pointer, so that the thread's storage needs no destructor.
thread_local BeingReleased* t_innermostRelease = nullptr;

constexpr const wchar_t* kBeingReleasedText = L"The object was called while it is being released";

} // namespace

BeingReleased::BeingReleased(const void* object, size_t size) noexcept
    : m_begin(static_cast<const char*>(object)), m_end(m_begin + size), m_enclosing(t_innermostRelease)
{
    t_innermostRelease = this;
    RenderScope::LetGoOfKeptWithin(m_begin, m_end);
}

BeingReleased::~BeingReleased()
{
    t_innermostRelease = m_enclosing;
}

bool BeingReleased::Holds(const void* address) noexcept
{
    const auto* const byte = static_cast<const char*>(address);
    for (const BeingReleased* release = t_innermostRelease; release; release = release->m_enclosing) {
        if (byte >= release->m_begin && byte < release->m_end)
            return true;
    }
    return false;
}

void ThrowBeingReleased(Position where)
{
    ThrowHResultMessageAt(LOCALE_USER_DEFAULT, kIllegalMethodCall, kBeingReleasedText, nullptr, where);
}

HRESULT RefuseWhileReleased(Position where) noexcept
{
    return ComBoundary(LOCALE_USER_DEFAULT, [&] { ThrowBeingReleased(where); });
}

} // namespace folvane
