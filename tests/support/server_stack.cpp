#include "support/server_stack.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <windows.h>

namespace folvane::test {

namespace {

struct Work {
    const std::function<void()>& run;
    bool isDone = false;
};

/// Wine gives every thread at least 1 MB of stack, so the work runs below a block that takes up the rest.
DWORD WINAPI RunWork(void* parameter)
{
    const char here = 0;
    MEMORY_BASIC_INFORMATION region = {};
    VirtualQuery(&here, &region, sizeof(region));
    const auto* const top = static_cast<const char*>(reinterpret_cast<const NT_TIB*>(NtCurrentTeb())->StackBase);
    const size_t reserved = static_cast<size_t>(top - static_cast<const char*>(region.AllocationBase));
    volatile char* const block = static_cast<char*>(alloca(reserved - std::min(reserved, kServerStackSize) + 1));
    block[0] = 0;

    auto& work = *static_cast<Work*>(parameter);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    work.run();
    CoUninitialize();
    work.isDone = true;
    return 0;
}

} // namespace

void OnServerStack(const std::function<void()>& work)
{
    Work running{work};
    const HANDLE thread =
        CreateThread(nullptr, kServerStackSize, RunWork, &running, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    // Wine ends a thread whose stack overflows, and lets the process go on.
    EXPECT_TRUE(running.isDone) << "The thread ended before its work did.";
}

} // namespace folvane::test
