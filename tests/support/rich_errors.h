#pragma once

#include "support/support.h"

namespace folvane::test {

struct ErrorLink {
    Failure failure;
    std::string source;
    std::string file;
    long line;
};

/// Installs a stand-in for `QoErrorInfo` for as long as it lives, so that errors keep their position and cause.
class RichErrors {
public:
    RichErrors();
    RichErrors(const RichErrors&) = delete;
    ~RichErrors();

    /// Takes the thread's error information and follows its inner errors, outermost first.
    static std::vector<ErrorLink> Chain();

private:
    DWORD m_cookie = 0;
};

} // namespace folvane::test
