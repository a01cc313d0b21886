#pragma once

#include <windows.h>

#include <new>
#include <utility>

namespace folvane {

/// Marks a render on this thread. The host's code that a render calls (an engine getter, a writer, a device, a sink)
/// may set any property of any of the library's objects, while the render may still be reading the value that the
/// setter replaces. So while a render runs, a replaced value is kept until the outermost render on the thread ends,
/// and the render goes on with the old value or the new one, never with freed memory.
class RenderScope {
public:
    RenderScope() noexcept;
    RenderScope(const RenderScope&) = delete;
    RenderScope& operator=(const RenderScope&) = delete;
    ~RenderScope();

    /// Puts `value` in the place of `field`. False, with `field` as it was, when there is no memory to keep the old
    /// value in.
    template <class Value>
    [[nodiscard]] static bool Replace(Value& field, Value value) noexcept
    {
        if (RenderScope* const outermost = Outermost()) {
            auto* const kept = new (std::nothrow) KeptValue<Value>(std::move(field));
            if (!kept)
                return false;
            outermost->Keep(*kept);
        }
        field = std::move(value);
        return true;
    }

private:
    struct Kept {
        virtual ~Kept() = default;
        Kept* next = nullptr;
    };

    template <class Value>
    struct KeptValue final : Kept {
        explicit KeptValue(Value&& kept) noexcept : value(std::move(kept)) {}
        Value value;
    };

    static RenderScope* Outermost() noexcept;
    void Keep(Kept& kept) noexcept;

    bool m_isOutermost;
    Kept* m_kept = nullptr;
};

} // namespace folvane
