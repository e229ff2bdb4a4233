// The environment every test binary sets up before its first test: analysis programs started by
// a test (solvex through kolpsapp's calculation run or directly) skip the minimum time their
// progress window holds each stage, which only serves a user watching the run. DATA names the
// shipped data folder unless the caller set it, as the installed programs find it: steel beams
// take their profiles from its catalogue.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class QuickProgress : public ::testing::Environment {
public:
    void SetUp() override
    {
        setenv("KOLPS_QUICK_PROGRESS", "1", 1);
#ifdef KOLPS_SOURCE_DIR
        setenv("DATA", KOLPS_SOURCE_DIR "/data", 0);
#endif
    }
};

const ::testing::Environment *const quickProgress =
    ::testing::AddGlobalTestEnvironment(new QuickProgress);

}  // namespace
