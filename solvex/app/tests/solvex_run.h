// Fixture of the process tests: solvex run as a process in a temporary folder of its own, with the
// environment of the tests; its standard output is kept.
#pragma once

#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

class SolvexRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        temp = std::make_unique<TempDir>("solvex_app");
        dir = temp->path();
    }
    void TearDown() override
    {
        temp.reset();
        std::error_code ec;
        std::filesystem::remove(dir + ".out", ec);
    }

    // Runs solvex in the temporary folder with the environment of the tests, where `set` adds or
    // replaces variables and `unset` removes them. Returns the exit code.
    int run(const std::vector<std::string> &args, std::map<std::string, std::string> set = {},
            const std::vector<std::string> &unset = {})
    {
        set.emplace("EXEC", dir);
        set.emplace("DRAM", dir);
        set.emplace("TEMP", dir);
        set.emplace("DATA", dir);
        set["QT_QPA_PLATFORM"] = "offscreen";
        std::vector<std::string> env;
        for (char **e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            if (!set.count(name)) env.push_back(entry);
        }
        for (const auto &kv : set) env.push_back(kv.first + "=" + kv.second);
        std::vector<std::string> kept;
        for (const std::string &e : env) {
            const std::string name = e.substr(0, e.find('='));
            bool drop = false;
            for (const std::string &u : unset) drop = drop || u == name;
            if (!drop) kept.push_back(e);
        }
        std::vector<char *> envp, argv;
        for (std::string &e : kept) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string program = KOLPS_PROGRAM_DIR "/solvex";
        argv.push_back(program.data());
        std::vector<std::string> a = args;
        for (std::string &s : a) argv.push_back(s.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
        const std::string out_file = dir + ".out";  // beside the folder, which the tests list
        posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid;
        const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        output = read(out_file);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    }

public:
    static std::string read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    void write(const std::string &path, const std::string &text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto &e : std::filesystem::recursive_directory_iterator(dir))
            if (e.is_regular_file()) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::unique_ptr<TempDir> temp;
    std::string dir;
    std::string output;  // standard output of the last run
};

