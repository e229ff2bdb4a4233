// A fresh folder for one test, removed with its content at the end. Plain C++, so that the tests
// of platform/os and of the libraries above it (platform/orvowin) share it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class TempDir {
public:
    TempDir()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kolps-test-XXXXXX").string();
        if (char *p = mkdtemp(tmpl.data()))
            path_ = p;
    }
    ~TempDir()
    {
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::string &path() const { return path_; }
    // The path of a file name in the folder.
    std::string file(const char *name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
