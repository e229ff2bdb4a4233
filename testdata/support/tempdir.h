// A fresh folder for one test, removed with its content when the object goes. Every test binary
// uses this one helper (target kolps_test_support, linked by kolps_tests).
//
// The folder lies in $TMPDIR, or /tmp when TMPDIR is unset or empty. When it cannot be made, the
// constructor throws std::runtime_error naming the template and the cause: GoogleTest reports the
// test as failed, and no test ever writes into a folder it did not get.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

class TempDir {
public:
    explicit TempDir(const std::string &prefix = "kolps-test")
    {
        const char *base = std::getenv("TMPDIR");
        const std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/" + prefix + "-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("no temporary folder " + pattern + ": " +
                                     std::strerror(errno));
        path_ = name.data();
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::string &path() const { return path_; }
    // The path of a file in the folder.
    std::string file(const std::string &name) const { return path_ + "/" + name; }
    // Writes text (bytes as given) into the file name of the folder and returns its path.
    std::string write(const std::string &name, const std::string &text) const
    {
        const std::string target = file(name);
        std::ofstream out(target, std::ios::binary);
        out << text;
        return target;
    }

private:
    std::string path_;
};
