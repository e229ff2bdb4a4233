// The row editor of the soil layer table; see bodenprofil.h.
#include "geo/bodenprofil.h"

#include "mutools/hintwindow.h"
#include "mutools/mumessage.h"
#include "mutools/sheetlayout.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>

namespace {

// Activities of the fields (module state, kept between calls): the read-only levels, the moduli
// and the automatic values with their factors.
int readOnly = -1;
// Handed to the fields by address, so each field needs a variable of its own. All rows share them:
// they must be set for the current row before its field is placed.
int esTopMode = -1, esBottomMode = -1, emTopMode = -1, emBottomMode = -1;
int deltaAMode = -1, fAMode = -1, deltaPMode = -1, fPMode = -1;
int kMode[4] = {-1, -1, -1, -1};
int pictureActivity = 1;

const char ON_PICTURE[] = "switch_off.bmp";  // a switch that is on shows this one
const char OFF_PICTURE[] = "switch_on.bmp";
const char ON_INACTIVE[] = "switch_off_inaktive.bmp";
const char OFF_INACTIVE[] = "switch_on_inaktive.bmp";

// Lowers value to limit when it is above it; true when lowered.
bool lower(double &value, double limit)
{
    if (value > limit) {
        value = limit;
        return true;
    }
    return false;
}

// If no channel can be opened the hint is dropped, but the value has already been lowered by then.
void showHint(const char *subject)
{
    const int channel = Open_Message_Channel();
    if (channel < 0)
        return;
    char title[MESSAGE_TITLE];
    std::snprintf(title, sizeof title, "Hinweis zu %s", subject);
    Set_Message_Channel_Title(channel, title);
    Set_Message_Channel_Symbol(channel, 2);
    Collect_Message("Der %s bei kleinerer Setzung kann den bei gr\224\341erer Setzung nicht "
                    "\201berschreiten.",
                    subject);
    Collect_Message(" ");
    Collect_Message("              >>> Der Wert bei kleinerer Setzung wird entsprechend angepasst! <<<");
    Set_Hint_Background(Nearest_RGB_Color(255, 255, 120));
    Show_Message_Channel(4);
    Close_Message_Channel(channel);
}

// The pile resistances at a smaller settlement do not exceed those at a larger one.
void checkPileResistances(BODEN_ZEILE *r, const int *on)
{
    bool tip = false;
    if (on[13]) {
        if (on[14] && on[15]) {
            // The order matters: 900, 800, 700 becomes 900, 700, 700 and then 700, 700, 700.
            // Lowering qbk1 first would leave it at 800, above the final qbk2. The call stands
            // left of the || so that it runs even when tip is already true.
            tip = lower(r->qbk2, r->qbk3) || tip;
            tip = lower(r->qbk1, r->qbk2) || tip;
        } else if (on[15]) {
            // With column 14 off, qbk2 is not on show and qbk1 is compared directly with qbk3.
            tip = lower(r->qbk1, r->qbk3) || tip;
        }
    }
    const bool shaft = lower(r->qskFailure, r->qskLimit);
    // One hint at most per pass; when both kinds were lowered, the shaft resistance is the one
    // named.
    if (tip || shaft)
        showHint(shaft ? "Mantelwiderstand" : "Spitzenwiderstand");
}

}  // namespace

// Places the fields of one row and brings its dependent values into line on the way. It reads the
// current column set and the stored positions, so Update_Boden_Tabelle must have run for this
// table before. Derived values and activities are computed ahead of the fields that show them,
// which makes the order of the steps below significant.
int Edit_Boden_Zeile(int area, int x, int y, BODEN_ZEILE *r)
{
    // The fields want a plain int pointer for their activity. The array behind the const pointer
    // is itself not const, so the cast is legal.
    int *on = const_cast<int *>(Get_Boden_Spaltensatz());
    // The three flags serve as activities further down: cohesion and cu for BODEN_BINDIG, qc for
    // BODEN_NICHT_BINDIG, qu for BODEN_FELSIG. They are derived anew on each call, so they follow
    // a changed soil type.
    r->isBindig = r->soilType == BODEN_BINDIG;
    r->isNichtBindig = r->soilType == BODEN_NICHT_BINDIG;
    r->isFelsig = r->soilType == BODEN_FELSIG;
    // Copies, because the radio pair may set them to -1 below; writing that into the column set
    // would affect the other rows too.
    esTopMode = on[18];
    esBottomMode = on[19];
    emTopMode = on[21];
    emBottomMode = on[22];
    Layout_Select_Area(area);
    Layout_Set_Text_Color(BLACK_CI);
    Layout_Set_Font(4096);

    const int fy = y + 10;
    auto fx = [&](int c) { return x + 45 + Get_Boden_Spalte_X(c); };
    auto field = [&](int c, double *value, int decimals, int *mode) {
        if (on[c])
            Layout_Float_Field(fx(c), fy, value, Get_Boden_Spaltenbreite(c), decimals, mode);
    };
    if (on[1])
        Layout_Text_Field(fx(1), fy, r->name, 19, &on[1]);
    if (on[2])
        Layout_Text_Field(fx(2), fy, r->shortName, 4, &on[2]);
    if (on[0])
        Layout_Stringlist(fx(0), fy, Get_Bodentyp_Liste(), nullptr, 13, 3, &r->soilType, &on[0]);
    field(3, &r->thickness, 2, &on[3]);
    field(4, &r->topLevel, 2, &readOnly);
    field(5, &r->bottomLevel, 2, &readOnly);
    field(6, &r->gamma, 2, &on[6]);
    field(7, &r->gammaBuoyant, 2, &on[7]);
    field(8, &r->phi, 1, &on[8]);
    field(9, &r->cohesion, 2, &r->isBindig);
    field(10, &r->cu, 2, &r->isBindig);
    field(11, &r->qc, 3, &r->isNichtBindig);
    field(12, &r->qu, 3, &r->isFelsig);
    // The order must match columns 13 to 17, since the loop pairs piles[k] with column 13 + k.
    double *piles[5] = {&r->qbk1, &r->qbk2, &r->qbk3, &r->qskFailure, &r->qskLimit};
    for (int k = 0; k < 5; ++k)
        field(13 + k, piles[k], 1, &on[13 + k]);

    checkPileResistances(r, on);

    // Moduli: with columns 18, 20 and 21 a radio pair chooses the entered modulus.
    const bool radio = on[18] && on[20] && on[21];
    auto modulus = [&](int c, double *value, int *mode, const char *name) {
        if (on[c])
            Layout_Float_Min(fx(c), fy, value, 1.0, Get_Boden_Spaltenbreite(c), 2, 0.0, 9999.0, name,
                             mode);
    };
    if (radio) {
        Layout_Radio_Switch(area, fx(18) - 13, y + 7, 1, &r->modulusInput, ON_PICTURE, OFF_PICTURE,
                            ON_INACTIVE, OFF_INACTIVE, &pictureActivity);
        // Em is entered, so Es becomes read-only and is derived before its fields are placed:
        // kappa 0.5 and Em 20 give Es 10. modulusInput has to be 1 or 2; with another value both
        // branches would run and neither modulus could be entered.
        if (r->modulusInput != 1) {
            esTopMode = esBottomMode = -1;
            r->esTop = r->kappa * r->emTop;
            r->esBottom = r->kappa * r->emBottom;
        }
    }
    modulus(18, &r->esTop, &esTopMode, "Der Steifemodul");
    modulus(19, &r->esBottom, &esBottomMode, "Der Steifemodul");
    if (on[20])
        Layout_Float_Min(fx(20), fy, &r->kappa, 1.0, Get_Boden_Spaltenbreite(20), 2, 0.01, 2.0,
                         "Das Verh\204ltnis von Steife- zu Zusammendr\201ckungsmodul (Kappa)", &on[20]);
    if (radio) {
        Layout_Radio_Switch(area, fx(21) - 13, y + 7, 2, &r->modulusInput, ON_PICTURE, OFF_PICTURE,
                            ON_INACTIVE, OFF_INACTIVE, &pictureActivity);
        // The reverse case: Es 10 and kappa 0.5 give Em 20. It comes after the Es and kappa fields
        // and needs a kappa other than 0.
        if (r->modulusInput != 2) {
            emTopMode = emBottomMode = -1;
            r->emTop = r->esTop / r->kappa;
            r->emBottom = r->esBottom / r->kappa;
        }
    }
    modulus(21, &r->emTop, &emTopMode, "Der Zusammendr\201ckungsmodul");
    modulus(22, &r->emBottom, &emBottomMode, "Der Zusammendr\201ckungsmodul");

    field(23, &r->ksTop, 2, &on[23]);
    field(24, &r->ksBottom, 2, &on[24]);

    // Automatic values: a switch, then the value (editable while given, else read-only with
    // "autom.") and its factor (active while the value is automatic).
    auto automatic = [&](int c, int *given, double *value, int *mode, int decimals,
                         double maximum, const char *name) {
        if (!on[c])
            return;
        Layout_Switch(area, fx(c) - 15, y + 7, given, ON_PICTURE, OFF_PICTURE, ON_INACTIVE,
                      OFF_INACTIVE, &pictureActivity);
        *mode = *given != 0 ? 1 : -1;
        // Without a name the value gets a plain field and maximum is not used; this is how the two
        // angles are placed, while the K values are limited to 0 to 50.
        if (name != nullptr)
            Layout_Float_Min(fx(c), fy, value, 1.0, Get_Boden_Spaltenbreite(c), decimals, 0.0,
                             maximum, name, mode);
        else
            Layout_Float_Field(fx(c), fy, value, Get_Boden_Spaltenbreite(c), decimals, mode);
        Set_Field_Inactive_Text(area, "autom.");
    };
    // The factor of an automatic wall friction angle: editable while the angle is not (and
    // while the angle's column is off).
    auto factor = [&](int c, double *value, int *mode, int angleMode) {
        if (!on[c])
            return;
        *mode = on[c - 1] && angleMode == 1 ? 0 : 1;
        field(c, value, 3, mode);
    };
    automatic(25, &r->deltaAGiven, &r->deltaA, &deltaAMode, 2, 0.0, nullptr);
    // The angle's mode is passed by value, so the switch must have been handled first. If the
    // angle's column is off, its mode is left from an earlier call, which is why factor also tests
    // on[c - 1].
    factor(26, &r->fA, &fAMode, deltaAMode);
    automatic(27, &r->deltaPGiven, &r->deltaP, &deltaPMode, 2, 0.0, nullptr);
    factor(28, &r->fP, &fPMode, deltaPMode);
    static const char *const K_NAMES[4] = {"Kagh", "Kach", "Kpgh", "Kpch"};
    int *kGiven[4] = {&r->kaghGiven, &r->kachGiven, &r->kpghGiven, &r->kpchGiven};
    double *kValue[4] = {&r->kagh, &r->kach, &r->kpgh, &r->kpch};
    // The arrays follow columns 29 to 32, and each value has its own entry in kMode because the
    // four switches are independent.
    for (int k = 0; k < 4; ++k)
        automatic(29 + k, kGiven[k], kValue[k], &kMode[k], 3, 50.0, K_NAMES[k]);
    return 1;
}
