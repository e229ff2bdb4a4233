// Value scanners shared by the block readers of the annex records.
//
// The annex blocks are streams of white-space separated numbers: line ends carry no meaning. Each
// scanner reads one value and reports whether it got it; a failed scan leaves the target as it
// was. Numbers are read in the "C" notation (the files never hold a decimal comma).
#pragma once

#include <cstdio>
#include <cstdint>
#include <cstdlib>

inline bool nadScanInt(FILE *fp, int32_t *value)
{
  int v;
  if (std::fscanf(fp, "%d", &v) != 1)
    return false;
  *value = v;
  return true;
}

inline bool nadScanDouble(FILE *fp, double *value)
{
  double v;
  if (std::fscanf(fp, "%lf", &v) != 1)
    return false;
  *value = v;
  return true;
}

// Reads n doubles in order; false at the first that fails.
inline bool nadScanDoubles(FILE *fp, double *values, int n)
{
  for (int i = 0; i < n; ++i)
    if (!nadScanDouble(fp, values + i))
      return false;
  return true;
}

// Reads and drops one number.
inline bool nadSkipDouble(FILE *fp)
{
  double dummy;
  return nadScanDouble(fp, &dummy);
}

inline bool nadSkipInt(FILE *fp)
{
  int32_t dummy;
  return nadScanInt(fp, &dummy);
}

// Reads one white-space separated word of at most 63 characters (a longer word is cut; its rest
// is dropped with it). False at the end of the file.
inline bool nadScanWord(FILE *fp, char (&word)[64])
{
  if (std::fscanf(fp, "%63s", word) != 1)
    return false;
  int c;
  while ((c = std::fgetc(fp)) != EOF && c != ' ' && c != '\t' && c != '\n' && c != '\r') {
  }
  if (c != EOF)
    std::ungetc(c, fp);
  return true;
}

// Converts a whole word to a double; false when the word is no number.
inline bool nadWordToDouble(const char *word, double *value)
{
  char *end = nullptr;
  const double v = std::strtod(word, &end);
  if (end == word || *end != '\0')
    return false;
  *value = v;
  return true;
}
