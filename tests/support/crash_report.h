#pragma once

// A fault that ends the test program says which test, and which of its cases, it ended in. GoogleTest's brief output
// names no test before it fails, so without this a crash would leave nothing to tell the cases apart.

#include <string>

namespace folvane::test {

/// Names a case of the running test on this thread for as long as it lives. Cases nest; the report names them all.
class [[nodiscard]] CrashCase {
public:
    explicit CrashCase(std::string name);
    CrashCase(const CrashCase&) = delete;
    CrashCase& operator=(const CrashCase&) = delete;
    ~CrashCase();
};

/// Called once by `main`: reports the test and the cases of the thread whose fault ends the program.
void InstallCrashReport();

} // namespace folvane::test
