// Comment dialog, comment print and word wrapping by pixel width.
#include "mutools/usercomment.h"

#include "mutools/sheetcentre.h"
#include "mutools/viewarea.h"

#include "kvtlib/kvtpvl.h"
#include "kvtlib/kvttext.h"
#include "platform/orvogrft/pvllayout.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxfont.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Shared state of the wrapping print: printWrappedBlock overwrites it on each call and does not
// restore it, so a width from Set_Wrap_Width holds only until the next comment is printed.
int wrapWidth = 600;
SHEET_CENTRE commentCentre;

bool printsNothing(const char *comment)
{
    return !comment || !*comment || std::strcmp(comment, " ") == 0 ||
           std::strcmp(comment, "\n") == 0;
}

// Calls line(text, length) for every wrapped line of the text.
template <typename F> void forEachLine(const char *text, int limit, F line)
{
    // Ends because Wrapped_Line_Length moves on by at least one character on non-empty text.
    // "a\n\nb" gives lines of length 1, 0 and 1; a final newline adds no empty line, and a null
    // text gives no line at all.
    const char *p = text;
    while (p && *p) {
        const char *next = nullptr;
        const int n = Wrapped_Line_Length(p, limit, &next);
        line(p, n);
        p = next;
    }
}

} // namespace

int Wrapped_Line_Length(const char *text, int limit, const char **next)
{
    int n = 0;
    // Measures the prefix with one more character before accepting that character, so n ends as
    // the number of characters that fit.
    while (text[n] && text[n] != '\n' && Text_Extent_Width(text, n + 1) <= limit)
        ++n;
    if (text[n] == '\n') {
        *next = text + n + 1;
        // The newline is skipped but not counted, so even a result of 0 moves the caller forward.
        return n;
    }
    if (!text[n]) {
        *next = text + n;
        return n;
    }
    // The limit is exceeded: cut after the last blank at or before the current position.
    for (int k = n; k >= 0; --k)
        if (text[k] == ' ') {
            *next = text + k + 1;
            // The blank stays part of the line, and since the search starts at n it may itself
            // overhang the limit: with room for five characters "Hello world" gives 6 and goes on
            // at "world".
            return k + 1;
        }
    if (n == 0)
        n = 1; // a single character wider than the limit still makes progress
    *next = text + n;
    return n;
}

void Set_Wrap_Width(int pixels)
{
    wrapWidth = pixels;
}

int Wrap_Width(void)
{
    return wrapWidth;
}

// Widths are measured in the current font, so the caller selects it first, as printWrappedBlock
// does.
void Print_Wrapped_Text(FILE *fp, const char *text)
{
    forEachLine(text, wrapWidth, [fp](const char *line, int n) {
        if (n == 0) {
            PVL_printf(fp, "%s", " \n");
            return;
        }
        std::string s(line, n);
        s += '\n';
        // The line is an argument and not the format, so percent signs in a comment print as they
        // stand.
        PVL_printf(fp, "%s", s.c_str());
    });
}

void Draw_Wrapped_Text(int area, int x, int width, int *y, const char *text, int font, int colour,
                       int lineStep)
{
    if (!y || !text)
        return;
    // Wrapping needs the font in force for the whole loop. Add_Label_to_View_Area opens and closes
    // its own font pair inside this one, so later lines rely on that inner pair giving the font
    // back.
    Pop_RFont(font);
    forEachLine(text, width, [&](const char *line, int n) {
        if (n > 0 && line[n - 1] == '\n')
            --n;
        if (n > 0) {
            std::string s(line, n);
            Add_Label_to_View_Area(area, x, *y, s.c_str(), font, colour, 0);
        }
        *y += lineStep;
    });
    Push_RFont();
}

namespace {

void printWrappedBlock(FILE *fp, const char *comment, int width)
{
    Set_Wrap_Width(width);
    Pop_RFont(4096);
    PVL_beginPara();
    Print_Wrapped_Text(fp, comment);
    PVL_endText(fp);
    Push_RFont();
}

void setCommentFlags(FILE *fp)
{
    PVL_setFlags(fp, 0x1000000);
    PVL_setFlags(fp, 0x8000000);
    PVL_setFlags(fp, 512);
}

} // namespace

void Print_User_Comment(FILE *fp, const char *comment)
{
    if (!fp || printsNothing(comment))
        return;
    setCommentFlags(fp);
    // Stores the height before the logo is written; restoring it further down starts the text
    // beside the logo and not under it.
    PVL_storeYPosition(fp, 1);
    std::fprintf(fp, "#SHOWGRAFIC\n");
    std::fprintf(fp, "0 0 0\n");
    std::fprintf(fp, "0 0 0\n");
    std::fprintf(fp, "-1\n");
    std::fprintf(fp, "0.0 1.2 1.2 0.0\n");
    std::fprintf(fp, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
    std::fprintf(fp, "-1\n");
    PVL_pushMargins(fp);
    PVL_setMarginsCM(fp, 1, 1.4, 0);
    PVL_restoreYPosition(fp, 1);
    printWrappedBlock(fp, comment, 600);
    PVL_popMargins(fp, 0x100000);
    PVL_setYPositionCM(fp, 4, 0);
    PVL_setFlags(fp, 0x2000000);
}

void Print_User_Comment_Plain(FILE *fp, const char *comment)
{
    if (!fp || printsNothing(comment))
        return;
    setCommentFlags(fp);
    printWrappedBlock(fp, comment, 675);
    PVL_setFlags(fp, 0x2000000);
}

char *Edit_User_Comment(char *comment, const char *title)
{
    Start_Sheet_Centre(&commentCentre);
    const int screenWidth = NPIXEL_X;
    const int width = screenWidth < 650 ? screenWidth - 50 : 600;
    int x1 = commentCentre.x - width / 2, x2 = x1 + width - 1;
    int y1 = commentCentre.y - 200, y2 = commentCentre.y + 199;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // Takes the centre back from the corners, which the check may have changed. This inverts the
    // formulas above: centre 500 and width 600 give 200 and 799, and (200 + 799 + 1) / 2 is 500
    // again.
    commentCentre.x = (x1 + x2 + 1) / 2;
    commentCentre.y = y1 + 200;
    ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, title, 10, 1);
    if (!sheet.sheetNumber())
        return comment;
    Set_Windows_Break_Button(2);

    const int ax1 = x1 + 5, ay1 = y1 + 34, ax2 = x2 - 5, ay2 = y2 - 5;
    const int escape = Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int area = Define_View_Area(ax1, ay1, ax2, ay2, 0, 0);
    const int length = comment ? static_cast<int>(std::strlen(comment)) : 0;
    // Leaves room to type: at least 5000 bytes, or four times the old text, so 2000 characters get
    // 8000.
    const int size = 4 * length > 5000 ? 4 * length : 5000;
    char *copy = Alloc_Text_Copy(comment ? comment : "", size);
    if (area < 0 || !copy) {
        std::free(copy);
        if (area >= 0)
            Undefine_View_Area(area);
        End_Sheet_Centre(&commentCentre);
        return comment;
    }
    static int resolved = 0, paper = 0, white = 0;
    if (!resolved) {
        paper = Nearest_RGB_Color(255, 251, 240);
        white = Nearest_RGB_Color(255, 255, 255);
        resolved = 1;
    }
    Set_View_Area_Back_Color(area, paper);
    int w = 0, h = 0;
    View_Area_Size(area, &w, &h);
    // Static because the buttons and the editor keep their addresses. The value of the last dialog
    // survives, hence the reset before use.
    static int action = 0;
    static int active = 1;
    action = 0;
    Add_Picture_to_View_Area(area, "UComment.bmp", 14, 5, 75, 70, 1);
    const int black = Nearest_RGB_Color(0, 0, 0);
    Add_Label_to_View_Area(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", 266243, black, 0);
    Add_Label_to_View_Area(area, 85, 35, "Diese werden an geeigneter Stelle", 266243, black, 0);
    Add_Label_to_View_Area(area, 85, 50, "in der Druckliste ausgegeben.", 266243, black, 0);
    const char *hints[3] = {"abbrechen", "Hilfe", "best\x84tigen"};
    for (int k = 0; k < 3; ++k)
        Add_Picture_Button_to_View_Area(area, w - 120 + 40 * k, 15, 36, 36, "Glory3.bmp", 36 * k,
                                        1, 0, hints[k], k + 1, &action, &active);
    Add_Editor_to_View_Area(area, 5, 60, w - 5, h - 5, copy, size, black, white, 1, &active);
    Update_View_Area(area);
    Activate_Prop_Sheet();

    char *result = comment;
    for (;;) {
        const int event = Edit_Prop_Sheet();
        if (event == 2 || event == 0)
            break;
        if (Edit_View_Area(area)) {
            if (action == 2) {
                Helpview("USER_COMMENT");
            } else if (action == 3) {
                // The result gets a block of its exact size. The old comment is freed only once
                // this succeeded; without memory the dialog ends and the old comment is returned.
                char *edited = static_cast<char *>(std::malloc(std::strlen(copy) + 1));
                if (edited) {
                    std::strcpy(edited, copy);
                    std::free(comment);
                    result = edited;
                }
                break;
            } else if (action == 1) {
                break;
            }
        }
        // Clears the click so that the next pass does not handle it again.
        action = 0;
    }
    // The editor item only borrows this buffer and freeItem leaves it alone, so it is released
    // here on every way out of the loop.
    std::free(copy);
    Undefine_View_Area(area);
    End_Sheet_Centre(&commentCentre);
    return result;
}
