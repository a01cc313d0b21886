#pragma once

#include "com/error.h"
#include "com/object.h"

#include <windows.h>

#include <new>
#include <utility>

namespace folvane {

/// Marks a render of one of the library's objects on this thread. The host's code that a render calls (an engine
/// getter, a writer, a device, a sink) may set any property of any of the library's objects, while the render may
/// still be reading the value that the setter replaces. So while a render runs, a replaced value is kept until the
/// outermost render on the thread ends, and no render reads freed memory. What is kept for an object goes no later
/// than the object itself, also when one of the kept values held the object's last reference. The scopes of a thread
/// also tell which objects render on it, so that an object is not made to render inside its own render.
class RenderScope {
public:
    /// `renderer` is any address that stands for the object alone, the same for each of its renders.
    explicit RenderScope(const void* renderer) noexcept;
    RenderScope(const RenderScope&) = delete;
    RenderScope& operator=(const RenderScope&) = delete;
    ~RenderScope();

    /// Whether `renderer` renders on this thread, in the innermost scope or in one around it. A render whose end
    /// still lets go of what it kept has ended.
    static bool IsRendering(const void* renderer) noexcept;

    /// Puts `value` in the place of `field`. False, with `field` as it was, when there is no memory to keep the old
    /// value in. An old value that holds nothing needs no keeping.
    /// A field of an object that is being released is no longer read by any render, and keeps nothing.
    template <class Value>
    [[nodiscard]] static bool Replace(Value& field, Value value) noexcept
    {
        RenderScope* const outermost = Outermost();
        if (outermost && !HoldsNothing(field) && !BeingReleased::Holds(&field)) {
            auto* const kept = new (std::nothrow) KeptValue<Value>(&field, std::move(field));
            if (!kept)
                return false;
            outermost->Keep(*kept);
        }
        field = std::move(value);
        return true;
    }

    /// Lets go now of the values that the renders of this thread keep for the fields in [`begin`, `end`), those of
    /// an object that is being released: nothing of it is rendering, and the host expects them gone with it. That
    /// holds too for an object that the end of a render lets go of, with the kept values that are still to go.
    static void LetGoOfKeptWithin(const void* begin, const void* end) noexcept;

private:
    struct Kept {
        explicit Kept(const void* keptFor) noexcept : field(keptFor) {}
        virtual ~Kept() = default;
        /// Where the value was.
        const void* field;
        Kept* next = nullptr;
    };

    template <class Value>
    struct KeptValue final : Kept {
        KeptValue(const void* keptFor, Value&& kept) noexcept : Kept(keptFor), value(std::move(kept)) {}
        Value value;
    };

    /// A null pointer or text, or an empty list: nothing that a render could still be reading.
    template <class Value>
    static bool HoldsNothing(const Value& value) noexcept
    {
        if constexpr (requires { value.Get(); })
            return !value.Get();
        else
            return value.empty();
    }

    static RenderScope* Outermost() noexcept;
    void Keep(Kept& kept) noexcept;
    /// Moves the values kept for fields in [`begin`, `end`) from this scope's list to `taken`.
    void TakeKeptWithin(const void* begin, const void* end, Kept*& taken) noexcept;

    const void* const m_renderer;
    RenderScope* const m_enclosing;
    RenderScope* const m_outermost;
    Kept* m_kept = nullptr;
    /// While this scope's end lets go of what it kept: the render that ended before it and is still doing so, when
    /// this one ran from the host's code that the other's end called.
    RenderScope* m_endingBefore = nullptr;
};

/// Answers a render of a renderer from inside its own render on the same thread: E_ILLEGAL_METHOD_CALL with error
/// information that says so.
HRESULT RefuseRenderInsideItself(Position where = Position::current()) noexcept;

/// The guard of a renderer's `Render`. The host's code that the render calls may let go of the host's last reference
/// to the renderer, so it holds one of its own until the render has finished, and keeps what a setter replaces
/// meanwhile. A renderer has one writer, one set of style registries and one page state, so two of its renders at
/// once cannot both come out right: one asked for from inside its own render on this thread is refused before it
/// touches anything. `renderer` is the renderer's default interface, as `SelfReference` takes it.
template <class Renderer, class Body>
HRESULT GuardRender(Renderer* renderer, Body&& render) noexcept
{
    const SelfReference self(renderer);
    if (BeingReleased::Holds(renderer)) [[unlikely]]
        return RefuseWhileReleased();
    if (RenderScope::IsRendering(renderer))
        return RefuseRenderInsideItself();
    const RenderScope replacedValuesKept(renderer);
    return render();
}

} // namespace folvane
