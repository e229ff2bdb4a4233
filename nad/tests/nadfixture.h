// Test fixture of the annex tests: a temporary DATA and DRAM folder per test, the annex module
// back in its start state, and small file helpers.
#pragma once

#include "nad/nadset.h"

#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/resource.h>

namespace fs = std::filesystem;

class NadFixture : public ::testing::Test {
public:
  void SetUp() override
  {
    temp = std::make_unique<TempDir>("nadtest");
    root = temp->path();
    data = root / "DATA";
    dram = root / "DRAM";
    fs::create_directories(data / "NAD");
    fs::create_directories(dram);
    setenv("DATA", data.c_str(), 1);
    setenv("DRAM", dram.c_str(), 1);
    resetNadModule();
  }

  void TearDown() override
  {
    resetNadModule();
    temp.reset();
  }

  static void writeText(const fs::path &path, const std::string &text)
  {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
  }

  static std::string readText(const fs::path &path)
  {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Runs f with a full disk made real for this process: writes beyond bytes fail (EFBIG; root is
  // not exempt from the file-size limit).
  template <typename F>
  static void withFileSizeLimit(rlim_t bytes, F f)
  {
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    struct rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlim_t soft = limit.rlim_cur;
    limit.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    f();
    limit.rlim_cur = soft;
    setrlimit(RLIMIT_FSIZE, &limit);
    sigaction(SIGXFSZ, &previous, nullptr);
  }

  // The text with its 8-bit bytes as octal escapes, for failure messages.
  static std::string readable(const std::string &text)
  {
    std::string out;
    for (unsigned char c : text) {
      if (c >= 0x80) {
        char esc[8];
        std::snprintf(esc, sizeof esc, "\\%03o", c);
        out += esc;
      } else {
        out += static_cast<char>(c);
      }
    }
    return out;
  }

  // What a block writer writes for the record.
  template <typename R, typename W>
  static std::string writtenBy(W write, const R &rec)
  {
    char *text = nullptr;
    size_t size = 0;
    FILE *fp = open_memstream(&text, &size);
    write(fp, &rec);
    std::fclose(fp);
    std::string s(text, size);
    std::free(text);
    return s;
  }

  // A read stream over the text, in a temporary file of the test's folder.
  FILE *streamOf(const std::string &text)
  {
    const fs::path path = root / ("stream" + std::to_string(++streams) + ".txt");
    writeText(path, text);
    return std::fopen(path.c_str(), "r");
  }

  // A user annex file with just a header line (enough for the list scan).
  void writeUserAnnexHeader(int n, int flag, const std::string &name)
  {
    writeText(dram / "NADS" / (std::to_string(n) + ".NAD"),
              "NAD/Version 1\n\n " + std::to_string(flag) + " \256" + name + "\257 0\n");
  }

  std::unique_ptr<TempDir> temp;
  fs::path root, data, dram;
  int streams = 0;
};
