// Value scanners shared by the block readers of the annex records.
//
// The annex blocks are streams of white-space separated numbers: line ends carry no meaning. Each
// scanner reads one value and reports whether it got it; a failed scan leaves the target as it
// was. Numbers are read in the "C" notation (the files never hold a decimal comma).
//
// A value no annex may hold is refused where it is read: a number that is not finite (nan, inf)
// leaves its target at the default the reader started from, and so does a partial factor that is
// not positive (nadKeepPositive). Each refusal is one line of the readers' rule (standard output
// and the window's message) and is counted, so that the writer can tell a set it must not write
// (nadRefusedValues).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

#include "platform/os/readrule.h"

// Refusals so far in this process, and whether they are reported (the writer's check reads its
// own output back quietly).
inline long nadRefusedValues = 0;
inline bool nadRefusalsQuiet = false;

inline void nadReportRefusal(const char *what, double value, double kept)
{
  ++nadRefusedValues;
  if (nadRefusalsQuiet)
    return;
  char line[200];
  std::snprintf(line, sizeof line, "Nationaler Anhang: %s %g ungültig, der Vorgabewert %g bleibt",
                what, value, kept);
  readReport(line);
}

// Stores v in *value when it is finite; otherwise reports it and keeps *value.
inline void nadTakeFinite(double *value, double v)
{
  if (std::isfinite(v))
    *value = v;
  else
    nadReportRefusal("Wert", v, *value);
}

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
  nadTakeFinite(value, v);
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
  double dummy = 0.0;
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
  nadTakeFinite(value, v);
  return true;
}

// A partial factor must be a positive number: any other value is set back to fallback (the
// record's default) with a warning line naming it.
inline void nadKeepPositive(double *value, double fallback, const char *name)
{
  if (*value > 0.0)
    return;
  char what[96];
  std::snprintf(what, sizeof what, "Teilsicherheitsbeiwert %s", name);
  nadReportRefusal(what, *value, fallback);
  *value = fallback;
}

// The partial factors of a record, by member and name, for the check after a block was read.
template <typename R>
struct NadFactor {
  double R::*field;
  const char *name;
};

template <typename R, size_t N>
void nadKeepPositive(R *rec, const R &defaults, const NadFactor<R> (&factors)[N])
{
  for (const NadFactor<R> &f : factors)
    nadKeepPositive(&(rec->*f.field), defaults.*f.field, f.name);
}

// The same for n factors side by side; names get their index ("gammaC[0]").
inline void nadKeepPositive(double *values, const double *fallbacks, int n, const char *name)
{
  for (int i = 0; i < n; ++i) {
    char indexed[48];
    std::snprintf(indexed, sizeof indexed, "%s[%d]", name, i);
    nadKeepPositive(values + i, fallbacks[i], indexed);
  }
}
