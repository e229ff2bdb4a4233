// The environment every test binary sets up before its first test: analysis programs started by
// a test (solvex through kolpsapp's calculation run or directly) skip the minimum time their
// progress window holds each stage, which only serves a user watching the run. DATA names the
// shipped data folder unless the caller set it, as the installed programs find it: steel beams
// take their profiles from its catalogue.
//
// TEMP, the scratch folder the programs put their working folders and temporary files into, is
// a folder of the binary's own ("kolps-test-temp-<pid>-XXXXXX" in $TMPDIR, else /tmp), removed
// after the last test: no test leaves anything in the user's TEMP. The folders of binaries whose
// process has ended (an aborted run) go at the next start; only real folders of this user are
// removed, never what a symbolic link points to.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kTempPrefix[] = "kolps-test-temp-";

std::string scratchRoot()
{
    const char *base = std::getenv("TMPDIR");
    return base != nullptr && *base != '\0' ? base : "/tmp";
}

// Removes the TEMP folders of test binaries whose process has ended.
void removeEndedRunsTemp(const std::string &root)
{
    DIR *dir = ::opendir(root.c_str());
    if (dir == nullptr)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, sizeof kTempPrefix - 1, kTempPrefix) != 0)
            continue;
        char *end = nullptr;
        const long pid = std::strtol(name.c_str() + sizeof kTempPrefix - 1, &end, 10);
        if (end == nullptr || *end != '-' || pid <= 0 || pid == long(::getpid()))
            continue;
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;
        const std::string path = root + "/" + name;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
            continue;
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ::closedir(dir);
}

class TestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        setenv("KOLPS_QUICK_PROGRESS", "1", 1);
#ifdef KOLPS_SOURCE_DIR
        setenv("DATA", KOLPS_SOURCE_DIR "/data", 0);
#endif
        const std::string root = scratchRoot();
        removeEndedRunsTemp(root);
        const std::string pattern = root + "/" + kTempPrefix + std::to_string(::getpid()) + "-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()) == nullptr) {
            // No test may write into the user's TEMP: without a folder of its own the binary stops.
            std::fprintf(stderr, "no TEMP folder %s: %s\n", pattern.c_str(), std::strerror(errno));
            std::exit(1);
        }
        temp_ = name.data();
        setenv("TEMP", temp_.c_str(), 1);
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(temp_, ignored);
    }

private:
    std::string temp_;
};

const ::testing::Environment *const testEnvironment =
    ::testing::AddGlobalTestEnvironment(new TestEnvironment);

}  // namespace
