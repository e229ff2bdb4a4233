// Test support of liborvogrft: what a writer puts into an open print-list file.
#pragma once

#include <cstdio>
#include <string>

// Runs the writer on a temporary file and returns what it wrote.
template <typename Writer>
std::string recordsOf(Writer write)
{
  FILE *fp = std::tmpfile();
  write(fp);
  std::rewind(fp);
  std::string text;
  for (int c; (c = std::fgetc(fp)) != EOF;)
    text.push_back(static_cast<char>(c));
  std::fclose(fp);
  return text;
}
