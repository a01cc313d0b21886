/*
 * Keeps a stack of case names for each thread and, when an unhandled exception reaches the filter,
 * writes its code, the current test and the faulting thread's cases to stderr.
 */
#include "support/crash_report.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <vector>

namespace folvane::test {

namespace {

thread_local std::vector<std::string> t_cases;

/// The filter runs on the faulting thread, which is where the cases are named.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* exception)
{
    const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
    std::fprintf(stderr, "\nThe test program ended with exception %08lx in %s.%s",
                 exception && exception->ExceptionRecord ? exception->ExceptionRecord->ExceptionCode : 0UL,
                 test ? test->test_suite_name() : "?", test ? test->name() : "?");
    for (const std::string& name : t_cases)
        std::fprintf(stderr, ", case %s", name.c_str());
    std::fprintf(stderr, "\n");
    std::fflush(stderr);
    // Leaves the exception unhandled, so the program still ends as a crash.
    return EXCEPTION_CONTINUE_SEARCH;
}

} // namespace

CrashCase::CrashCase(std::string name)
{
    t_cases.push_back(std::move(name));
}

CrashCase::~CrashCase()
{
    // Drops the newest name, so cases must end in reverse order, on the thread that began them.
    t_cases.pop_back();
}

void InstallCrashReport()
{
    SetUnhandledExceptionFilter(ReportCrash);
}

} // namespace folvane::test
