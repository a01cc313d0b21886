#include "support/support.h"

#include "com/property.h"

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <thread>

namespace folvane::test {
namespace {

/// While set, allocations that may fail do: the memory in which a render keeps a replaced value.
std::atomic<bool> g_isOutOfMemory = false;

/// Takes memory away for as long as it lives.
class [[nodiscard]] OutOfMemory {
public:
    OutOfMemory() { g_isOutOfMemory = true; }
    OutOfMemory(const OutOfMemory&) = delete;
    OutOfMemory& operator=(const OutOfMemory&) = delete;
    ~OutOfMemory() { g_isOutOfMemory = false; }
};

} // namespace
} // namespace folvane::test

/// Fails while memory is taken away. The standard library's `operator delete` frees what it gives, as it frees what
/// its own gives.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return folvane::test::g_isOutOfMemory ? nullptr : std::malloc(size ? size : 1);
}

namespace folvane::test {
namespace {

/// Two renderers, by the addresses that stand for them.
const int kPage = 1;
const int kTree = 2;

/// Tells when it is gone.
class Watched final : public IUnknown {
public:
    explicit Watched(bool& isGone) : m_isGone(isGone) {}

    /// Runs in the last Release while the object is still whole, as a host's code may.
    std::function<void()> lastRelease;

    HRESULT QueryInterface(REFIID, void** out) noexcept override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() noexcept override { return ++m_references; }
    ULONG Release() noexcept override
    {
        if (--m_references == 0) {
            if (lastRelease)
                std::exchange(lastRelease, nullptr)();
            m_isGone = true;
            delete this;
            return 0;
        }
        return m_references;
    }

private:
    bool& m_isGone;
    ULONG m_references = 0;
};

TEST(RenderScope, KeepsWhatASetterReplacesUntilTheOutermostRenderEnds)
{
    bool isGone = false;
    ComPtr<IUnknown> field(new Watched(isGone));
    {
        const RenderScope outermost(&kPage);
        {
            const RenderScope nested(&kTree);
            EXPECT_EQ(Store(field, static_cast<IUnknown*>(nullptr)), S_OK);
        }
        EXPECT_FALSE(isGone);
    }
    EXPECT_TRUE(isGone);

    // Without a render it goes at once.
    field = new Watched(isGone = false);
    EXPECT_EQ(Store(field, static_cast<IUnknown*>(nullptr)), S_OK);
    EXPECT_TRUE(isGone);
}

/// One of the library's objects as a render sees it: fields that the host sets, let go of once it is being released.
struct Owner {
    explicit Owner(bool& isGone) : isGone(isGone) {}
    ~Owner()
    {
        const BeingReleased released(this, sizeof(*this));
        LetGoOf(writer, device);
        isGone = true;
    }

    bool& isGone;
    ComPtr<IUnknown> writer;
    ComPtr<IUnknown> device;
};

TEST(RenderScope, LetsGoOfWhatItKeptForAnObjectWithTheObjectWhenItsEndLetsGoOfIt)
{
    // The host's code that the end runs may let go of the object at once, or from a render that it begins.
    for (const bool rendersAgain : {false, true}) {
        SCOPED_TRACE(rendersAgain ? "from a render that begins meanwhile" : "at once");
        bool ownerGone = false;
        bool writerGone = false;
        bool deviceGone = false;
        bool laterGone = false;
        auto* const owner = new Owner(ownerGone);
        {
            const RenderScope render(&kPage);
            auto* const writer = new Watched(writerGone);
            // The host's writer calls its owner through a pointer that it does not count.
            writer->lastRelease = [&] { EXPECT_FALSE(ownerGone) << "the writer went only after its owner"; };
            ASSERT_EQ(Store(owner->writer, static_cast<IUnknown*>(writer)), S_OK);
            ASSERT_EQ(Store(owner->writer, static_cast<IUnknown*>(nullptr)), S_OK);
            // The host's device holds the owner's last reference, and is kept after the writer, so it goes first.
            auto* const device = new Watched(deviceGone);
            device->lastRelease = [&] {
                // The render has ended: it may begin again, and what is replaced now goes at once.
                EXPECT_FALSE(RenderScope::IsRendering(&kPage));
                ComPtr<IUnknown> later(new Watched(laterGone));
                EXPECT_EQ(Store(later, static_cast<IUnknown*>(nullptr)), S_OK);
                EXPECT_TRUE(laterGone);
                std::optional<RenderScope> again;
                if (rendersAgain)
                    again.emplace(&kPage);
                delete owner;
                EXPECT_TRUE(writerGone);
            };
            ASSERT_EQ(Store(owner->device, static_cast<IUnknown*>(device)), S_OK);
            ASSERT_EQ(Store(owner->device, static_cast<IUnknown*>(nullptr)), S_OK);
            EXPECT_FALSE(writerGone || deviceGone);
        }
        EXPECT_TRUE(deviceGone);
        EXPECT_TRUE(ownerGone);
    }
}

TEST(RenderScope, LeavesATextAloneThatIsSetToItself)
{
    Bstr text(L"cut\0here");
    const BSTR held = text.Get();
    const RenderScope render(&kPage);
    EXPECT_EQ(Store(text, held), S_OK);
    EXPECT_EQ(text.Get(), held);
    EXPECT_EQ(Store(text, Bstr(std::wstring_view(L"cut\0here", 8)).Get()), S_OK);
    EXPECT_EQ(text.View(), L"cut");
    // The old text is still there to read.
    EXPECT_EQ(std::wstring_view(held), L"cut");
}

TEST(RenderScope, NeedsNoMemoryToReplaceWhatHoldsNothing)
{
    bool isGone = false;
    ComPtr<IUnknown> field;
    Bstr text;
    std::vector<long> numbers;
    const RenderScope render(&kPage);
    const OutOfMemory noMemory;
    EXPECT_EQ(Store(field, static_cast<IUnknown*>(new Watched(isGone))), S_OK);
    EXPECT_TRUE(field);
    EXPECT_EQ(Store(text, Bstr(L"North").Get()), S_OK);
    EXPECT_EQ(text.View(), L"North");
    EXPECT_EQ(Store(numbers, std::vector<long>{0, 2}), S_OK);
    EXPECT_THAT(numbers, ElementsAre(0, 2));

    // What is replaced now would have to be kept, and stays as it was.
    EXPECT_EQ(Store(field, static_cast<IUnknown*>(nullptr)), E_OUTOFMEMORY);
    EXPECT_TRUE(field);
    EXPECT_FALSE(isGone);
    EXPECT_EQ(Store(text, Bstr(L"South").Get()), E_OUTOFMEMORY);
    EXPECT_EQ(text.View(), L"North");
    EXPECT_EQ(Store(numbers, std::vector<long>{1}), E_OUTOFMEMORY);
    EXPECT_THAT(numbers, ElementsAre(0, 2));
}

TEST(RenderScope, TellsWhichObjectsRenderOnThisThread)
{
    EXPECT_FALSE(RenderScope::IsRendering(&kPage));
    {
        const RenderScope page(&kPage);
        {
            const RenderScope tree(&kTree);
            EXPECT_TRUE(RenderScope::IsRendering(&kPage));
            EXPECT_TRUE(RenderScope::IsRendering(&kTree));
            // Hosts may hand a renderer from thread to thread.
            std::jthread([] {
                EXPECT_FALSE(RenderScope::IsRendering(&kPage));
                const RenderScope pageThere(&kPage);
                EXPECT_TRUE(RenderScope::IsRendering(&kPage));
            }).join();
        }
        EXPECT_TRUE(RenderScope::IsRendering(&kPage));
        EXPECT_FALSE(RenderScope::IsRendering(&kTree));
    }
    EXPECT_FALSE(RenderScope::IsRendering(&kPage));
}

} // namespace
} // namespace folvane::test
