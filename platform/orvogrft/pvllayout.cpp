// Print-list layout records and the printed width of a text; see pvllayout.h.
#include "platform/orvogrft/pvllayout.h"

void PVL_setFlags(FILE *fp, int flags)
{
  if (fp)
    std::fprintf(fp, "#SETFLAGS\n %d\n\n", flags);
}

void PVL_reserveSpaceCM(FILE *fp, double cm)
{
  if (fp)
    std::fprintf(fp, "#RESERVESPACE\n %.6g\n", cm);
}

void PVL_setYPositionCM(FILE *fp, int mode, double cm)
{
  if (fp)
    std::fprintf(fp, "#SETYPOSCM\n %d %.6g\n", mode, cm);
}

void PVL_storeYPosition(FILE *fp, int slot)
{
  if (fp)
    std::fprintf(fp, "#STOREYPOS\n %d\n", slot);
}

void PVL_restoreYPosition(FILE *fp, int slot)
{
  if (fp)
    std::fprintf(fp, "#RESTOREYPOS\n %d\n", slot);
}

void PVL_setMarginsCM(FILE *fp, int flags, double left, double right)
{
  if (fp)
    std::fprintf(fp, "#SETMARGINSCM\n %d %.6g %.6g\n", flags, left, right);
}

void PVL_resetMaxMargin(FILE *fp)
{
  if (fp)
    std::fprintf(fp, "#RESETMAXMARGIN\n");
}

void PVL_pushMargins(FILE *fp)
{
  if (fp)
    std::fprintf(fp, "#PUSHMARGINS\n");
}

void PVL_popMargins(FILE *fp, int flags)
{
  if (fp)
    std::fprintf(fp, "#POPMARGINS\n %d\n", flags);
}

void PVL_setLayout(FILE *fp, int layout)
{
  if (fp)
    std::fprintf(fp, "#SETLAYOUT\n %d\n", layout);
}

void PVL_setConvertionFlags(FILE *fp, int flags)
{
  if (fp)
    std::fprintf(fp, "#CONVFLAGS\n %d\n", flags);
}

void PVL_setBookmark(FILE *fp, int kind, const char *text)
{
  if (fp)
    std::fprintf(fp, "#BOOKMARK\n %d\n %s\n", kind, text ? text : "");
}

int MT_String_Length(const char *text)
{
  if (!text)
    return 0;
  const unsigned char kMarkup = 0xCE;
  int length = 0;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
    if (*p != kMarkup) {
      ++length;
      continue;
    }
    if (!p[1])
      break;
    ++p;  // the code byte
    if (*p == '{') {
      // An embedded command runs up to its closing brace.
      while (p[1] && p[1] != '}')
        ++p;
      if (p[1])
        ++p;
    }
  }
  return length;
}
