// Test helper: temporary EXEC and TEMP folders and small stand-in scripts for the auxiliary
// programs. A stand-in records its arguments (one a line, after their count) in
// TEMP/<name>.args, registers its window title, runs the given shell lines and keeps its window
// for a moment.
#pragma once

#include "testdata/support/tempdir.h"
#include "platform/orvowin/script.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

inline std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline bool fileExists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

class AuxFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("EXEC", exec.path().c_str(), 1);
        setenv("TEMP", temp.path().c_str(), 1);
        KVTScriptClear();
    }
    void TearDown() override
    {
        unsetenv("EXEC");
        unsetenv("TEMP");
        KVTScriptClear();
    }
    // Writes EXEC/<name>: records its arguments, registers title (UTF-8; none when empty), runs
    // body and stays for holdSeconds.
    void standIn(const std::string &name, const std::string &title, const std::string &body,
                 const char *holdSeconds = "0.4")
    {
        std::string path = exec.file(name.c_str());
        std::string script = "#!/bin/sh\n"
                             "{ echo $#; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$TEMP/"
                             + name + ".args\"\n";
        if (!title.empty())
            script += "printf '%s\\n' '" + title + "' >> \"$KVT_WINDOW_REGISTRY/$$\"\n";
        script += body + "\nsleep " + holdSeconds + "\n";
        writeFile(path, script);
        chmod(path.c_str(), 0755);
    }
    std::vector<std::string> arguments(const std::string &name)
    {
        std::vector<std::string> lines;
        std::istringstream in(readFile(temp.file((name + ".args").c_str())));
        std::string line;
        std::getline(in, line); // the count
        while (std::getline(in, line))
            lines.push_back(line);
        return lines;
    }

    TempDir exec;
    TempDir temp;
};
