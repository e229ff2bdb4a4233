// Default progress captions and flagged dump values of a check run.
#include "orvoextr/extrem/nwcaption.h"

#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "tqvsbnw/libhooks.h"

#include <algorithm>
#include <cstdio>

namespace {

// Builds the progress text of a run and passes on flagged points. A caption hook sends the point
// count first, formats its text in a local buffer and calls show, which stores it in lastCaption
// and hands that stored copy to the progress hook. Report_Point_Flag works apart from the
// captions: it offers the point to the callback in pointMessage and prints a message when nobody
// handles it.
char lastCaption[APP_CAPTION_SIZE];
Point_Message_Callback pointMessage = nullptr;

void reportPoints(NachweisData *data)
{
    const NachweisTypDescriptor *d = Get_NachweisData_Descriptor(data);
    Hook_Progress(2, 0, d ? d->points : 0);
}

void show(const char *caption)
{
    // The "%s" keeps a percent sign in an object name from being read as a format.
    snprintf(lastCaption, sizeof lastCaption, "%s", caption);
    Hook_ProgressText(1, lastCaption);
}

// "<word> %d: %s" or "<word> %d" into buffer at offset; returns the new length (bounded).
int named(char *buffer, int at, const char *word, const KVTExportHead &head)
{
    if (at >= APP_CAPTION_SIZE - 1)
        return at;
    int n = head.name && *head.name
                ? snprintf(buffer + at, APP_CAPTION_SIZE - at, "%s %d: %s", word, head.number, head.name)
                : snprintf(buffer + at, APP_CAPTION_SIZE - at, "%s %d", word, head.number);
    // snprintf returns the length it wanted to write, so the sum is limited to the last usable
    // position: at 250 with n 20 gives 255, not 270.
    return n < 0 ? at : std::min(at + n, APP_CAPTION_SIZE - 1);
}

} // namespace

int Accept_Default(NachweisData *, Nachweis *, LastkollektivGruppe *, void *, int) { return 1; }
int Accept_Always() { return 1; }

int Show_Extremierung_Caption(NachweisData *data, Nachweis *, Extremierung *x, void *, int)
{
    // Returning before reportPoints leaves the previous caption and progress value standing.
    if (!x || x->parent)
        return 1;
    char buffer[APP_CAPTION_SIZE] = "";
    reportPoints(data);
    named(buffer, 0, "Extremierung", x->head);
    show(buffer);
    return 1;
}

int Show_Extremierung_Caption_Any(NachweisData *data, Nachweis *, Extremierung *x, void *, int)
{
    char buffer[APP_CAPTION_SIZE] = "";
    reportPoints(data);
    if (x)
        Get_Extremierung_Name(buffer, sizeof buffer, x);
    show(buffer);
    return 1;
}

int Show_Lastkollektiv_Caption(NachweisData *data, Nachweis *, Lastkollektiv *lk, void *, int)
{
    char buffer[APP_CAPTION_SIZE] = "";
    reportPoints(data);
    if (lk)
        named(buffer, 0, "Lastkollektiv", lk->head);
    show(buffer);
    return 1;
}

int Show_LastkollektivGruppe_Caption(NachweisData *data, Nachweis *, LastkollektivGruppe *group,
                                     Lastkollektiv *lk, void *, int)
{
    char buffer[APP_CAPTION_SIZE] = "";
    reportPoints(data);
    // Without a group the load collective is ignored too, and the caption is empty.
    int at = group ? named(buffer, 0, "Lastkollektivgruppe", group->head) : 0;
    if (group && lk)
        named(buffer, at, ", Lk", lk->head);
    show(buffer);
    return 1;
}

const char *Get_Last_Caption() { return lastCaption; }
void Show_Progress_Caption(const char *caption) { show(caption ? caption : ""); }

void Set_Point_Message_Callback(Point_Message_Callback callback) { pointMessage = callback; }

void Report_Point_Flag(NachweisData *, Nachweis *check, int i, int flags, const char *kind,
                       int object)
{
    int checkNumber = check ? check->head.number : 0;
    int member = 0;
    float *row = nullptr;
    // Get_Point_Node has to come before the call because it fills member and row. A callback that
    // returns 0 lets the message below go out.
    if (pointMessage && Get_Point_Node(i, &member, &row) &&
        pointMessage(member, row, flags, checkNumber, kind, object))
        return;
    Print_NW_Message(6999, 1, "%d %s %d %d %d", checkNumber, kind ? kind : "", object, i,
                     flags & ~0x10000000);
}
