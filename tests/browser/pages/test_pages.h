#pragma once

#include "host/site.h"

namespace folvane::sample {

/// A source file of this folder adds its pages with `const TestPages kPages([](Site& site) { ... });`.
struct TestPages {
    using Writer = void (*)(Site&);

    explicit TestPages(Writer write) { All().push_back(write); }

    static std::vector<Writer>& All()
    {
        static std::vector<Writer> writers;
        return writers;
    }
};

} // namespace folvane::sample
