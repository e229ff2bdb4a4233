// The environment every test binary sets up before its first test: analysis programs started by
// a test (solvex through kolpsapp's calculation run or directly) skip the minimum time their
// progress window holds each stage, which only serves a user watching the run.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class QuickProgress : public ::testing::Environment {
public:
    void SetUp() override { setenv("KOLPS_QUICK_PROGRESS", "1", 1); }
};

const ::testing::Environment *const quickProgress =
    ::testing::AddGlobalTestEnvironment(new QuickProgress);

}  // namespace
