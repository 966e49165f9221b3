// A test that cannot run here: a tool it reads its results with is not
// installed, a server of its own would not start, a child could not take on
// its conditions. On a developer's machine it is skipped, saying why. In CI
// (CI=true), which installs everything scripts/setup.sh names and runs as
// root, such a test fails instead: a skip there would pass over what the
// run is meant to prove.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace quelmar_test {

inline bool RunningInCi()
{
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

}  // namespace quelmar_test

// Skips the test, or fails it in CI; either way the test ends here. Usable
// in a test body and in a fixture's SetUp.
#define SKIP_OR_FAIL_IN_CI(reason)                                                           \
    do {                                                                                     \
        const std::string quelmarUnavailableReason_ = (reason);                              \
        if (::quelmar_test::RunningInCi())                                                   \
            GTEST_FAIL() << "CI=true, so this test must run; " << quelmarUnavailableReason_; \
        GTEST_SKIP() << quelmarUnavailableReason_;                                           \
    } while (false)
