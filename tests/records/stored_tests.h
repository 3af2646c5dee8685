#pragma once

#include "training/tasks/trace.h"

#include <string_view>
#include <vector>

namespace testing_support {

struct StoredTest {
    bool dynamic = false;
    int level = 0;
    int footing = 0;
    int score = 50;
    int seconds = 30; ///< The trace's length; 0 for none.
};

/// Registers the user, signs them in and stores their tests in that order, a day apart, the last one today.
void signInWithTests(std::string_view name, const std::vector<StoredTest>& tests);

/// A wobble sampled every 0.05 s.
training::Trace wobble(int seconds);

} // namespace testing_support
