// Section search in the annex files; see nadsection.h.
#include "nad/nadsection.h"

#include <cstdlib>
#include <cstring>

namespace {

// Length of the longest line piece compared, terminator included.
const int kLineSize = 300;

bool beginsWith(const char *line, const char *prefix)
{
  // A null or empty prefix matches nothing, so a null stop lets the search run to the end of the
  // file.
  return prefix && *prefix && std::strncmp(line, prefix, std::strlen(prefix)) == 0;
}

} // namespace

int Spool_To_Section(FILE *fp, const char *keyword, const char *stop, int *out)
{
  if (!fp || !keyword || !*keyword)
    return NAD_SECTION_EOF;
  fpos_t start;
  if (fgetpos(fp, &start) != 0)
    return NAD_SECTION_EOF;

  char line[kLineSize];
  bool atLineStart = true;
  while (std::fgets(line, sizeof line, fp)) {
    const size_t len = std::strlen(line);
    const bool lineEnds = len > 0 && line[len - 1] == '\n';
    // Only a line's first piece is compared: 700 characters arrive as 299, 299 and the rest, and a
    // keyword opening the second piece is no title.
    if (atLineStart) {
      // Tested before stop, so a keyword that itself begins with the stop text is still found.
      if (beginsWith(line, keyword)) {
        if (!lineEnds) {
          // Keep the stream after the whole title line, not inside it.
          int c;
          while ((c = std::fgetc(fp)) != EOF && c != '\n') {
          }
        }
        if (out) {
          const char *rest = line + std::strlen(keyword);
          char *end = nullptr;
          const long value = std::strtol(rest, &end, 10);
          // Without digits after the keyword strtol leaves end at rest, and *out keeps the
          // caller's value.
          if (end != rest)
            *out = static_cast<int>(value);
        }
        return NAD_SECTION_FOUND;
      }
      if (beginsWith(line, stop)) {
        fsetpos(fp, &start);
        return NAD_SECTION_STOPPED;
      }
    }
    atLineStart = lineEnds;
  }
  // fsetpos resets the end-of-file mark but not a read error, which clearerr removes.
  std::clearerr(fp);
  fsetpos(fp, &start);
  return NAD_SECTION_EOF;
}

int nadFindBlockTitle(FILE *fp, const char *title)
{
  return Spool_To_Section(fp, title, "#NAD", nullptr);
}
