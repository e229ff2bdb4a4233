// Sheet input fields: number fields with display factors, limits and limit messages, int fields
// shown through a double proxy, text fields, radio buttons, check boxes, picture switches and
// choice lists, placed with the layout state; and the three per-page value registries (limits,
// int proxies, display factors) that the page engines release when a page ends.
#include "mutools/sheetlayout.h"
#include "mutools/sheetlayoutprivate.h"

#include "kvtlib/kvtwin.h"
#include "mutools/mumessage.h"
#include "mutools/shade.h"
#include "mutools/ttool.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace sheetlayout;

namespace {

// The two fixed activity ints of the fields (never changed).
int ALWAYS_ACTIVE = 1;
int NEVER_ACTIVE = 0;

// Stamped on new registry entries and compared in the lookups, so one variable can be registered
// on several open pages at once.
int pageDepth = 0;

bool depthValid(int depth)
{
    return depth >= 0 && depth < LAYOUT_PAGE_DEPTHS;
}

// Limits of a density field, entered by Layout_Density_Field and applied by Clamp_Float_Field.
struct LimitEntry {
    double *value;
    double minimum, maximum;
    int depth;
};
// The field edits the double; the int catches up when the field is laid out again or the page
// values are released.
struct ProxyEntry {
    int *value;
    double proxy;
    int depth;
};
// While an entry exists, the variable itself holds the multiplied value; Release_Page_Values
// divides it back.
struct FactorEntry {
    double *value;
    double factor;
    int depth;
};

// One registry: at most 99 entries over all open pages, each stamped with its page depth. The
// proxy doubles are bound to view-area items, so their entries never move while registered.
template <class Entry> struct Registry {
    Entry entries[LAYOUT_REGISTRY_SIZE];
    bool used[LAYOUT_REGISTRY_SIZE] = {};

    template <class P> Entry *find(P *value, int depth)
    {
        for (int i = 0; i < LAYOUT_REGISTRY_SIZE; ++i)
            if (used[i] && entries[i].value == value && entries[i].depth == depth)
                return &entries[i];
        return nullptr;
    }
    // Takes the match in the highest slot. That need not be the deepest page, because add() reuses
    // freed slots.
    template <class P> Entry *findAnyDepth(P *value)
    {
        for (int i = LAYOUT_REGISTRY_SIZE - 1; i >= 0; --i)
            if (used[i] && entries[i].value == value)
                return &entries[i];
        return nullptr;
    }
    // Takes the lowest free slot, clears it and stamps the depth. Returns null for an invalid page
    // depth or a full registry; otherwise the caller must set value, since the lookups compare it.
    Entry *add()
    {
        if (!depthValid(pageDepth))
            return nullptr;
        for (int i = 0; i < LAYOUT_REGISTRY_SIZE; ++i)
            if (!used[i]) {
                used[i] = true;
                entries[i] = Entry{};
                entries[i].depth = pageDepth;
                return &entries[i];
            }
        return nullptr;
    }
    int count(int depth) const
    {
        int n = 0;
        for (int i = 0; i < LAYOUT_REGISTRY_SIZE; ++i)
            n += used[i] && entries[i].depth == depth;
        return n;
    }
};

Registry<LimitEntry> &limits()
{
    static Registry<LimitEntry> r;
    return r;
}
Registry<ProxyEntry> &proxies()
{
    static Registry<ProxyEntry> r;
    return r;
}
Registry<FactorEntry> &factors()
{
    static Registry<FactorEntry> r;
    return r;
}

// Entry arrays of the choice lists: the items show them while the page lives; an array is
// reused for the same list and released with the page values of its depth.
struct ListEntries {
    const char *texts;
    const int *colours;
    int stride, count, colour, depth;
    std::vector<PS_LIST_ITEM> items;
};
// The lists are held by pointer, so growth of the outer vector moves none of them and the item
// arrays handed to view areas keep their addresses.
std::vector<std::unique_ptr<ListEntries>> &listEntries()
{
    static std::vector<std::unique_ptr<ListEntries>> lists;
    return lists;
}

// A null mode counts as 1, the normal editable field.
int modeValue(const int *mode)
{
    return mode ? *mode : 1;
}

// Mode 1 keeps the text colour, -1 (display only) shades it, and other values give the inactive
// colour.
int modeColor(int mode, int textColour)
{
    if (mode == 1)
        return textColour;
    if (mode == -1)
        return Shade_Color(textColour, 40);
    return inactiveColor();
}

// Display-only fields get the inactive int as well; their colour and grey box set them apart from
// mode 0.
int *modeActivity(int mode)
{
    return mode == 1 ? &ALWAYS_ACTIVE : &NEVER_ACTIVE;
}

int greyColor()
{
    return Nearest_RGB_Color(220, 220, 220);
}

// The grey rectangle behind a display-only field; the background colour stays grey.
void displayOnlyBox(int x1, int y1, int x2, int y2)
{
    state().backColor = greyColor();
    Layout_Rect(x1, y1, x2, y2);
}

// The doubled percent sign survives as one: width 8 and 2 decimals give "%8.2f".
std::string floatFormat(int width, int decimals)
{
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.%df", width, decimals);
    return format;
}

// The number field of all number operations, in the colour given for the text colour.
int placeFloat(int x, int y, double *value, const char *format, int width, int textColour,
               int *mode)
{
    if (state().area < 0 || width < 1)
        return 0;
    const int m = modeValue(mode);
    // The width taken up in the row: 10 characters give 95, and the item box recorded below spans
    // the same 95.
    const int result = width * 8 + 15;
    if (m == -1)
        displayOnlyBox(x, y + 5, x + width * 8 + 14, y - 13);
    Add_Float_to_View_Area(state().area, x + 7, y, value, format, state().font & EMPHASIS,
                           modeColor(m, textColour), modeActivity(m));
    setLastItem(x, x + result, y - 13, y + 5, m);
    return result;
}

void applyFactor(double *value, double factor)
{
    // The entry guards against multiplying twice when the page is laid out again: 0.25 with factor
    // 100 becomes 25 and stays 25 on the next pass. A factor of 1 needs no entry.
    if (factor == 1 || !value || factors().find(value, pageDepth))
        return;
    FactorEntry *e = factors().add();
    if (!e)
        return; // registry full: the variable keeps its value
    e->value = value;
    e->factor = factor;
    *value *= factor;
}

// Only reports; the caller does the clamping afterwards. The upper limit is tested first, and
// nothing is shown when the value lies within both limits.
void limitMessage(double value, int decimals, double minimum, double maximum, const char *name)
{
    char number[32];
    // Builds the format for the limit, "%.2f" for 2 decimals, so the message shows it with the
    // field's precision.
    std::snprintf(number, sizeof number, "%%.%df", decimals);
    const char *verb = nullptr;
    double limit = 0;
    // The difference is rounded to the field's decimals before the test, so an excess too small to
    // show in the field raises no message.
    if (Round_Decimals(value - maximum, decimals) > 0) {
        // The literal is split because a hex escape takes in all hex digits that follow, and the
        // "be" of the word would be read as part of it.
        verb = "\x81" "berschreiten";
        limit = maximum;
    } else if (Round_Decimals(value - minimum, decimals) < 0) {
        verb = "unterschreiten";
        limit = minimum;
    }
    if (!verb)
        return;
    char shown[64];
    std::snprintf(shown, sizeof shown, number, limit);
    // the name and the limit are inserted as texts, never used as a format
    Put_Hint_Mode(MESSAGE_LINE, "%s darf den Wert %s nicht %s", name, shown, verb);
}

int intField(int x, int y, int *value, int width, bool limited, int minimum, int maximum,
             int *mode)
{
    if (state().area < 0 || width < 1 || !value)
        return 0;
    double *proxy = Int_Field_Proxy(value);
    if (!proxy) {
        // no proxy to bind: the int's value, display only
        static bool logged = false;
        // Reported once per program run, since this branch can be reached again on every layout
        // pass.
        if (!logged) {
            logged = true;
            Put_Message_Mode(MESSAGE_STDOUT, "maximale Anzahl Int-Felder erreicht");
        }
        // The same advance and box as in placeFloat, so the rest of the row stays in place when
        // the proxies run out.
        const int result = width * 8 + 15;
        displayOnlyBox(x, y + 5, x + width * 8 + 14, y - 13);
        char text[64];
        // The cap of 30 keeps the padded number well within the 64 characters.
        std::snprintf(text, sizeof text, "%*d", std::min(width, 30), *value);
        Add_Label_to_View_Area(state().area, x + 7, y, text, state().font & EMPHASIS,
                               modeColor(-1, state().textColor), 0);
        setLastItem(x, x + result, y - 13, y + 5, -1);
        return result;
    }
    *value = roundInt(*proxy);
    // The proxy is clamped along with the int, otherwise the field would go on showing the
    // rejected number. With limits 1 and 10, an entered 12 turns both into 10.
    if (limited) {
        *proxy = std::min<double>(maximum, std::max<double>(minimum, *proxy));
        *value = roundInt(*proxy);
    }
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.0f", width);
    return placeFloat(x, y, proxy, format, width, state().textColor, mode);
}

// The text starts 20 to the right of x, hence the added 20; without a text only the 13 of the
// button itself count.
int radioResult(const char *text, int flags)
{
    if (!text || !*text)
        return 13;
    return Label_Width(text, flags) + 20;
}

// A picture of a switch and its item box.
int switchPicture(int area, double x, double y, bool on, const char *onPicture,
                  const char *offPicture, const char *onInactivePicture,
                  const char *offInactivePicture, int *activity)
{
    const bool active = isActive(activity);
    // The state picks the pair of pictures and the activity picks one of the two.
    const char *picture = on ? (active ? onPicture : onInactivePicture)
                             : (active ? offPicture : offInactivePicture);
    const int ix = roundInt(x), iy = roundInt(y);
    // A null picture draws nothing, but the item box is still recorded and the advance of 23 stays
    // the same.
    if (picture)
        Add_Picture_to_View_Area(area, picture, ix, iy - 10, ix + 12, iy + 2,
                                 Nearest_RGB_Color(255, 255, 255));
    setLastItem(ix, ix + 12, iy - 10, iy + 2, active ? 1 : 0);
    return 23;
}

// The texts lie in one block, stride characters apart. Each length is bounded by stride, so an
// entry that fills its slot without a terminator does not run into the next one.
int widestLabel(const char *texts, int stride, int count, int flags)
{
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        std::string text(texts + static_cast<size_t>(i) * stride,
                         strnlen(texts + static_cast<size_t>(i) * stride, stride));
        widest = std::max(widest, Label_Width(text.c_str(), flags));
    }
    return widest;
}

const PS_LIST_ITEM *listItems(const char *texts, const int *colours, int stride, int count,
                              int colour)
{
    // A list counts as the same only if both pointers, stride, count, colour and page depth agree.
    // The texts themselves are not compared.
    for (auto &l : listEntries())
        if (l->texts == texts && l->colours == colours && l->stride == stride &&
            l->count == count && l->colour == colour && l->depth == pageDepth) {
            // The colour table may have new contents behind the same pointer, so the colours are
            // refreshed on reuse.
            for (int i = 0; i < count; ++i)
                l->items[i].color = colours ? colours[i] : colour;
            return l->items.data();
        }
    auto l = std::make_unique<ListEntries>();
    l->texts = texts;
    l->colours = colours;
    l->stride = stride;
    l->count = count;
    l->colour = colour;
    l->depth = pageDepth;
    l->items.resize(count);
    for (int i = 0; i < count; ++i)
        l->items[i] = {colours ? colours[i] : colour, texts + static_cast<size_t>(i) * stride};
    listEntries().push_back(std::move(l));
    return listEntries().back()->items.data();
}

} // namespace

// ---- page depth and registries -----------------------------------------------------------------

void Set_Layout_Page_Depth(int depth)
{
    // Takes any number; with a depth outside the valid range the registries accept no new entries.
    pageDepth = depth;
}

int Layout_Page_Depth(void)
{
    return pageDepth;
}

// Ends or refreshes a page: variables are divided back by their factors and ints are set from
// their proxies. Factors and limits go in either case, whereas proxies and list arrays stay when
// release is 0, so fields still bound to them keep working. A later layout then applies the
// factors afresh.
void Release_Page_Values(int depth, int release)
{
    auto &f = factors();
    for (int i = 0; i < LAYOUT_REGISTRY_SIZE; ++i)
        if (f.used[i] && f.entries[i].depth == depth) {
            // A factor of 0 cannot be divided out, so the variable keeps its multiplied value.
            if (f.entries[i].factor != 0)
                *f.entries[i].value /= f.entries[i].factor;
            f.used[i] = false;
        }
    auto &p = proxies();
    for (int i = 0; i < LAYOUT_REGISTRY_SIZE; ++i)
        if (p.used[i] && p.entries[i].depth == depth) {
            *p.entries[i].value = roundInt(p.entries[i].proxy);
            if (release)
                p.used[i] = false;
        }
    auto &l = limits();
    for (int i = 0; i < LAYOUT_REGISTRY_SIZE; ++i)
        if (l.used[i] && l.entries[i].depth == depth)
            l.used[i] = false;
    if (release) {
        // Frees the item arrays that were passed to the view area, so its lists must not be used
        // after this.
        auto &lists = listEntries();
        lists.erase(std::remove_if(lists.begin(), lists.end(),
                                   [depth](const auto &e) { return e->depth == depth; }),
                    lists.end());
    }
}

void Count_Page_Values(int depth, int *limitCount, int *proxyCount, int *factorCount)
{
    if (limitCount)
        *limitCount = limits().count(depth);
    if (proxyCount)
        *proxyCount = proxies().count(depth);
    if (factorCount)
        *factorCount = factors().count(depth);
}

// Looks up the limits on the current page depth and leaves a variable without an entry alone. With
// the density limits, 300 becomes 500 and 2500 becomes 2200.
void Clamp_Float_Field(double *value)
{
    if (LimitEntry *e = limits().find(value, pageDepth)) {
        if (*value < e->minimum)
            *value = e->minimum;
        if (*value > e->maximum)
            *value = e->maximum;
    }
}

// An existing proxy wins over the int: a value assigned directly to the int since the last layout
// is overwritten here. Set_Int_Proxy changes both sides together. The returned address stays good
// until the page's proxies are released; null means a null argument or no room.
double *Int_Field_Proxy(int *value)
{
    if (!value)
        return nullptr;
    if (ProxyEntry *e = proxies().find(value, pageDepth)) {
        *value = roundInt(e->proxy);
        return &e->proxy;
    }
    ProxyEntry *e = proxies().add();
    if (!e)
        return nullptr;
    e->value = value;
    e->proxy = *value;
    return &e->proxy;
}

// Updates the proxies of all page depths, so an outer page does not bring back the old number.
// Without any registered proxy the int is left unchanged.
void Set_Int_Proxy(int *value, int newValue)
{
    if (!value)
        return;
    auto &p = proxies();
    for (int i = 0; i < LAYOUT_REGISTRY_SIZE; ++i)
        if (p.used[i] && p.entries[i].value == value) {
            *value = newValue;
            p.entries[i].proxy = newValue;
        }
}

// Returns the int and not the proxy, so an entry not yet rounded back is not seen. The large
// negative number tells the caller that there is no proxy.
int Get_Int_Proxy(int *value)
{
    if (value && proxies().findAnyDepth(value))
        return *value;
    return -99999999;
}

// Hands out what the latest setLastItem call recorded; null pointers are skipped.
void Layout_Last_Item(int *x1, int *x2, int *y1, int *y2, int *mode)
{
    const State &s = state();
    if (x1)
        *x1 = s.lastX1;
    if (x2)
        *x2 = s.lastX2;
    if (y1)
        *y1 = s.lastY1;
    if (y2)
        *y2 = s.lastY2;
    if (mode)
        *mode = s.lastMode;
}

// ---- number fields -------------------------------------------------------------------------------

int Layout_Float_Field(int x, int y, double *value, int width, int decimals, int *mode)
{
    return placeFloat(x, y, value, floatFormat(width, decimals).c_str(), width,
                      state().textColor, mode);
}

// Unlike Layout_Float_Field, the text colour comes from the caller; modes other than 1 still alter
// it.
int Layout_Float(int x, int y, double *value, int width, int decimals, int colour, int *mode)
{
    return placeFloat(x, y, value, floatFormat(width, decimals).c_str(), width, colour, mode);
}

int Layout_Float_Factor(int x, int y, double *value, double factor, int width, int decimals,
                        int *mode)
{
    // The factor must be in place before the field is added, because the field is bound to the
    // variable itself.
    applyFactor(value, factor);
    return Layout_Float_Field(x, y, value, width, decimals, mode);
}

int Layout_Float_Min(int x, int y, double *value, double factor, int width, int decimals,
                     double minimum, double maximum, const char *name, int *mode)
{
    const int result = Layout_Float_Factor(x, y, value, factor, width, decimals, mode);
    if (!value)
        return result;
    // The limits are meant in the displayed unit, as the factor is already applied. The message
    // has to come before the clamping, or it would find no excess: 0.5 with factor 100 and maximum
    // 25 is reported as 50, becomes 25 and ends as 0.25 on release.
    if (name)
        limitMessage(*value, decimals, minimum, maximum, name);
    *value = std::min(maximum, std::max(minimum, *value));
    return result;
}

int Layout_Int_Field(int x, int y, int *value, int width, int *mode)
{
    return intField(x, y, value, width, false, 0, 0, mode);
}

int Layout_Int_Field_Limited(int x, int y, int *value, int width, int minimum, int maximum,
                             int *mode)
{
    return intField(x, y, value, width, true, minimum, maximum, mode);
}

int Layout_Float_Labelled(int x, int y, const char *label, double *value, int width, int decimals,
                          const char *unit, int *mode)
{
    if (state().area < 0)
        return 0;
    const int e = (state().font & EMPHASIS) ? 2 : 0;
    const int lw = Layout_Label(x, y, label, mode);
    // With a label, e cancels out and the field starts at x + lw + 3: x 100 and label width 50
    // give 153. Without one, it starts at x + 3 + e.
    const int fx = lw > e ? x + (lw - 3 - e) + 6 + e : x + 3 + e;
    const int fw = Layout_Float_Field(fx, y, value, width, decimals, mode);
    const int ux = fx + fw + 3;
    const int uw = Layout_Label(ux, y, unit, mode);
    // The width of the whole row from x. Field start 153, width 8 (79) and gap 3 put the unit at
    // 235; a unit 20 wide gives 155.
    return ux + uw - x;
}

int Layout_Symbol_Float(int x, int y, const char *symbol, const char *index, double *value,
                        double factor, int width, int decimals, const char *unit, int *mode)
{
    if (state().area < 0)
        return 0;
    // A null or empty symbol takes no width, but the gap of 3 before the field remains.
    const int sw = (symbol && *symbol) ? Layout_Symbol_Text(x, y, symbol, index, mode) : 0;
    const int fx = x + sw + 3;
    const int fw = Layout_Float_Factor(fx, y, value, factor, width, decimals, mode);
    const int ux = fx + fw + 3;
    const int uw = Layout_Label(ux, y, unit, mode);
    return ux + uw - x;
}

int Layout_Density_Field(int x, int y, double *value, int *activity)
{
    if (state().area < 0 || !value)
        return 0;
    Add_Float_to_View_Area(state().area, x + 7, y, value, "%8.1f", state().font & EMPHASIS,
                           labelColor(activity), activity ? activity : &ALWAYS_ACTIVE);
    // Entered once per page, so repeated layouts do not use up slots. When the registry is full,
    // the field still appears but has no limits to be clamped to.
    if (!limits().find(value, pageDepth))
        if (LimitEntry *e = limits().add()) {
            e->value = value;
            e->minimum = 500;
            e->maximum = 2200;
        }
    Set_View_Area_Item_Callback(state().area, Clamp_Float_Field);
    // The fixed 79 follows from the format: 8 characters at 8 each plus 15, as in placeFloat.
    setLastItem(x, x + 79, y - 13, y + 5, isActive(activity) ? 1 : 0);
    return 79;
}

// ---- texts, buttons and lists ----------------------------------------------------------------------

int Layout_Text_Field(int x, int y, char *buffer, int ignored, int *mode)
{
    (void)ignored;
    if (state().area < 0 || !buffer)
        return 0;
    const int m = modeValue(mode);
    Add_Text_to_View_Area(state().area, x + 7, y, buffer, 0, modeColor(m, state().textColor),
                          modeActivity(m));
    // The width is measured from the present contents, so whatever follows in the row shifts with
    // the text; an empty text takes 13.
    const int w = Text_Width_Font(buffer, 0);
    const int result = w > 0 ? w + 16 : 13;
    setLastItem(x, x + result, y - 13, y + 5, m);
    return result;
}

// The buffer must hold a terminated text and have room for n + 1 characters. With n 5, "ab" is
// padded to five characters and "abcdefg" is cut to "abcde".
int Layout_Fixed_Text_Field(int x, int y, char *buffer, int n, int *mode)
{
    if (!buffer || n < 0)
        return 0;
    // The copy is needed because snprintf must not read from the buffer it writes to.
    const std::string old(buffer);
    std::snprintf(buffer, static_cast<size_t>(n) + 1, "%-*.*s", n, n, old.c_str());
    return Layout_Text_Field(x, y, buffer, 0, mode);
}

int Layout_Text_Field_Width(int x, int y, char *buffer, int capacity, int visible, int *mode)
{
    if (state().area < 0 || !buffer)
        return 0;
    // padded or cut to the buffer's capacity: a wider field never writes beyond it
    Layout_Fixed_Text_Field(x, y, buffer, capacity, mode);
    Set_Text_Field_Width(state().area, visible);
    const int result = visible * 8 + 19;
    // Replaces the box recorded by the inner call, which was measured from the padded text. The
    // visible width counts instead: 10 characters give 99.
    setLastItem(x, x + result, y - 13, y + 5, modeValue(mode));
    return result;
}

int Layout_Radio(int x, int y, const char *text, int ownValue, int *value, int *activity)
{
    if (state().area < 0)
        return 0;
    // An inactive button does not get the extra flag, even if its value is the chosen one.
    const bool on = value && *value == ownValue && isActive(activity);
    const int flags = state().font | (on ? 0x10000 : 0);
    Add_Radio_to_View_Area(state().area, x + 20, y, text ? text : "", flags, state().textColor,
                           ownValue, value, activity);
    const int result = radioResult(text, state().font);
    setLastItem(x, x + result, y - 13, y + 5, isActive(activity) ? 1 : 0);
    return result;
}

int Layout_Checkbox(int x, int y, const char *text, int *value, int *mode)
{
    if (state().area < 0)
        return 0;
    const int m = modeValue(mode);
    // On this one background colour the box gets a white square behind it. Layout_Rect draws in
    // the state's background colour, which is therefore switched and put back.
    if (state().backColor == Nearest_RGB_Color(255, 251, 240) && (m == 1 || m == -1)) {
        const int back = state().backColor;
        state().backColor = Nearest_RGB_Color(255, 255, 255);
        Layout_Rect(x, y, x + 10, y - 10);
        state().backColor = back;
    }
    // Unlike a radio button, a display-only box still counts as on; only mode 0 suppresses it.
    const bool on = value && *value && m != 0;
    Add_Checkbox_to_View_Area(state().area, x + 20, y, text ? text : "",
                              state().font | (on ? 0x10000 : 0), modeColor(m, state().textColor),
                              value, modeActivity(m));
    // The checkbox got the shaded colour for mode -1, so its text is added again in the full text
    // colour.
    if (m == -1)
        addLabel(x + 20, y, text, state().font, state().textColor);
    const int result = radioResult(text, state().font);
    setLastItem(x, x + result, y - 13, y + 5, m);
    return result;
}

int Layout_Radio_Switch(int area, double x, double y, int ownValue, int *value,
                        const char *onPicture, const char *offPicture,
                        const char *onInactivePicture, const char *offInactivePicture,
                        int *activity)
{
    if (area < 0)
        return 0;
    Add_Radio_to_View_Area(area, roundInt(x) + 20, roundInt(y), "", state().font,
                           Nearest_RGB_Color(255, 255, 255), ownValue, value, activity);
    // The picture is picked from the value at the time of this call. The area comes from the
    // caller, while the font is still taken from the layout state.
    return switchPicture(area, x, y, value && *value == ownValue, onPicture, offPicture,
                         onInactivePicture, offInactivePicture, activity);
}

int Layout_Switch(int area, double x, double y, int *value, const char *onPicture,
                  const char *offPicture, const char *onInactivePicture,
                  const char *offInactivePicture, int *activity)
{
    if (area < 0)
        return 0;
    Add_Checkbox_to_View_Area(area, roundInt(x) + 20, roundInt(y), "", state().font,
                              Nearest_RGB_Color(255, 255, 255), value, activity);
    // Any value other than 0 counts as on, whereas Layout_Radio_Switch compares with its own
    // value.
    return switchPicture(area, x, y, value && *value != 0, onPicture, offPicture,
                         onInactivePicture, offInactivePicture, activity);
}

int Layout_Stringlist(int x, int y, const char *texts, const int *colours, int stride, int count,
                      int *index, int *mode)
{
    // A stride below 2 leaves no room for a character and its terminator.
    if (state().area < 0 || count < 1 || stride < 2 || !texts)
        return 0;
    const int m = modeValue(mode);
    if (m == -1) {
        state().backColor = greyColor();
        Layout_Rect(x, y + 5, x - 1, y - 13);
    }
    const int colour = modeColor(m, state().textColor);
    const PS_LIST_ITEM *items = listItems(texts, colours, stride, count, colour);
    // Whole characters of 8, rounded down: a widest text of 75 gives 9, and the list takes 9 * 8 +
    // 33 = 105.
    const int w8 = widestLabel(texts, stride, count, state().font) / 8;
    Add_Stringlist_to_View_Area(state().area, x + 7, y, items, state().font, w8, count, index,
                                modeActivity(m));
    const int result = w8 * 8 + 33;
    setLastItem(x, x + result, y - 13, y + 5, m);
    return result;
}

// Has to use the same formula as Layout_Stringlist, so that callers can reserve the width
// beforehand. An invalid list gives 33 here but 0 there.
int Stringlist_Width(const char *texts, int stride, int count, int flags)
{
    if (!texts || count < 1 || stride < 2)
        return 33;
    return widestLabel(texts, stride, count, flags) / 8 * 8 + 33;
}

int Layout_Grade_List(int x, int y, const GRADE_LIST *list, int *index, int *mode)
{
    if (!list)
        return 0;
    // Moves a choice that rests on a separator up to the nearest entry that is none, and stores it
    // in the caller's index: with separators at 3 and 4, index 4 becomes 2. The search stops at
    // entry 0 whatever its flag, and an index outside the list is left as it is.
    if (index && list->flags)
        while (*index > 0 && *index < list->count && (list->flags[*index] & GRADE_LIST_SEPARATOR))
            --*index;
    return Layout_Stringlist(x, y, list->texts, list->colours, list->textLength, list->count,
                             index, mode);
}
