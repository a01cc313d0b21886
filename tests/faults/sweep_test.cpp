// Every form is rendered once for each engine call and each allocation that it makes, with that one going wrong.

#include "faults/allocation_guard.h"
#include "faults/checked_members.h"
#include "faults/trial.h"
#include "support/resource_use.h"

namespace folvane::test {
namespace {

using testing::IsSubsetOf;

/// Sweeps each content of the form until a check fails, and expects that nothing stays behind.
class Sweep : public testing::TestWithParam<Form> {
protected:
    void OverContents(const std::function<void(Trial&)>& sweep)
    {
        for (const NamedContent& content : GetParam().contents) {
            SCOPED_TRACE(content.name);
            Trial trial(GetParam(), content);
            ExpectNoLeak([&] { sweep(trial); });
        }
    }

private:
    /// The system and the library keep some things from their first use on. A leak shows the second time too.
    static void ExpectNoLeak(const std::function<void()>& work)
    {
        const ResourceUse atFirst = ResourceUse::Now();
        work();
        const ResourceUse warm = ResourceUse::Now();
        if (warm == atFirst || HasFailure())
            return;
        work();
        EXPECT_EQ(ResourceUse::Now(), warm);
    }
};

void ExpectSettingsKept(const Trial& trial, const Outcome& outcome)
{
    EXPECT_EQ(outcome.settings, trial.Untouched().settings);
}

void ExpectEngineKept(const Trial& trial, const Outcome& outcome)
{
    EXPECT_EQ(outcome.drawingExtents, trial.Untouched().drawingExtents);
}

/// Without any memory there is no room for a description.
void ExpectErrorOrMarkup(const Outcome& outcome, bool needsDescription = true)
{
    if (SUCCEEDED(outcome.result))
        return;
    EXPECT_TRUE(outcome.hasErrorInfo) << std::hex << outcome.result;
    EXPECT_FALSE(needsDescription && outcome.errorDescription.empty());
    EXPECT_EQ(outcome.markup, std::nullopt);
}

/// Also gives the number of engine calls and of allocations.
struct SoundRender {
    explicit SoundRender(Trial& trial)
    {
        outcome = trial.Run([&](const RenderCall& render) {
            const CountCalls engine;
            const AllocationGuard heap;
            render();
            calls = engine.Hits();
            allocations = heap.Total();
        });
        EXPECT_EQ(outcome.result, S_OK) << outcome.errorDescription;
        ExpectSettingsKept(trial, outcome);
        ExpectEngineKept(trial, outcome);
    }

    Outcome outcome;
    size_t calls = 0;
    size_t allocations = 0;
};

void ExpectCheckedAsPinned(Family family, std::string_view member, const Outcome& outcome)
{
    const Checking checking = CheckingOf(family, member);
    EXPECT_FALSE(checking == Checking::Always && SUCCEEDED(outcome.result)) << "the failure passed as success";
    EXPECT_FALSE(checking == Checking::Never && FAILED(outcome.result)) << "the failure ended the render";
}

void SpoilEngineCall(Trial& trial, size_t nth, Family family)
{
    std::string_view member;
    const Outcome failed = trial.Run([&](const RenderCall& render) {
        const FailCall fault(nth);
        render();
        member = fault.LastMember();
    });
    SCOPED_TRACE(testing::Message() << "call " << nth << ", " << member);
    ExpectErrorOrMarkup(failed);
    ExpectCheckedAsPinned(family, member, failed);
    ExpectSettingsKept(trial, failed);
    // The failing call may be the very one that puts a value back.
    if (!member.starts_with("put_"))
        ExpectEngineKept(trial, failed);

    const Outcome nulled = trial.Run([&](const RenderCall& render) {
        const ReturnNull fault("", {.nth = nth});
        render();
    });
    // A toolbar answers a bare E_FAIL when the query for its content succeeds without an object.
    if (family != Family::Toolbar || nth != 1)
        ExpectErrorOrMarkup(nulled);
    ExpectSettingsKept(trial, nulled);

    if (SUCCEEDED(failed.result) && !HasOwnPreset(member)) {
        EXPECT_EQ(failed.markup, nulled.markup) << "what cannot be read counts as zero, empty or missing";
    }
}

void RefuseAllocations(Trial& trial, AllocationGuard::Refused refused, const Outcome& sound)
{
    SCOPED_TRACE(testing::Message() << "allocations " << refused.first << " to " << refused.last);
    const Outcome outcome = trial.Run([&](const RenderCall& render) {
        const AllocationGuard heap(refused);
        render();
    });
    ExpectErrorOrMarkup(outcome, refused.first == refused.last);
    ExpectSettingsKept(trial, outcome);
    ExpectEngineKept(trial, outcome);
    if (SUCCEEDED(outcome.result)) {
        EXPECT_EQ(outcome.markup, sound.markup);
        EXPECT_EQ(outcome.files, sound.files);
    } else {
        EXPECT_THAT(outcome.files, IsSubsetOf(sound.files)) << "only finished files may stay";
    }
}

TEST_P(Sweep, EngineCallFailsOrGivesNull)
{
    OverContents([](Trial& trial) {
        const SoundRender sound(trial);
        for (size_t nth = 1; nth <= sound.calls && !HasFailure(); ++nth)
            SpoilEngineCall(trial, nth, GetParam().family);
    });
}

TEST_P(Sweep, MemoryRunsOutOnceOrForGood)
{
    OverContents([](Trial& trial) {
        const SoundRender sound(trial);
        EXPECT_GT(sound.allocations, 0u);
        for (size_t nth = 1; nth <= sound.allocations && !HasFailure(); ++nth) {
            RefuseAllocations(trial, {nth, nth}, sound.outcome);
            RefuseAllocations(trial, {nth, SIZE_MAX}, sound.outcome);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Faults, Sweep, testing::ValuesIn(AllForms()), testing::PrintToStringParamName());

} // namespace
} // namespace folvane::test
