#include "support/support.h"

#include "com/property.h"

#include <thread>

namespace folvane::test {
namespace {

/// Two renderers, by the addresses that stand for them.
const int kPage = 1;
const int kTree = 2;

/// Tells when it is gone.
class Watched final : public IUnknown {
public:
    explicit Watched(bool& isGone) : m_isGone(isGone) {}

    HRESULT QueryInterface(REFIID, void** out) noexcept override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() noexcept override { return ++m_references; }
    ULONG Release() noexcept override
    {
        if (--m_references == 0) {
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
