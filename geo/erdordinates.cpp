// The earth-pressure ordinate table; see erdordinates.h.
#include "geo/erdordinates.h"

#include "geo/depthdiagram.h"
#include "geo/erddruck.h"
#include "geo/erdresultant.h"
#include "mutools/mupvlwrt.h"
#include "mutools/ttool.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

// Texts in the print list's code page (Σ \262, γ \300, δ \275, ² \375): the degree sign, the Δ
// prefix and the slip-surface symbol.
const char DEGREE[] = "\370";
const char DELTA_PREFIX[] = "\243";
const char SLIP_SYMBOL[] = "\251";
const char DIN_4085[] = "DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017";

// Descriptions and references of a section: the side coefficient, the at-rest one, the
// horizontal-load side and at-rest ones, the cohesion coefficient.
enum { TEXT_SIDE, TEXT_REST, TEXT_H_SIDE, TEXT_H_REST, TEXT_COHESION };

// Footnote keys.
enum { KEY_MINIMUM = 1, KEY_AVERAGED = 2, KEY_PLANE = 3 };

// Rounds before comparing, so a value that would print as zero counts as absent: with 2 decimals
// 0.004 gives false and 0.006 gives true. Negative values give false.
bool positive(double v, int decimals)
{
    return Round_Decimals(v, decimals) > 0.0;
}

// Rounds the difference, not the two values. With 3 decimals 1.0004 and 1.0006 are the same
// (difference 0.0002), although they would round to 1.000 and 1.001.
bool same(double a, double b, int decimals)
{
    return Round_Decimals(a - b, decimals) == 0.0;
}

// The switches in force.
struct Switches {
    bool number, z, soil, ccal, soilK, kch, surchargeK, lg, lc, lp, eh, ev, eres, ew, forces;
    bool fullLegend, legend, legendBelow, delta, delta0, slipAngle;

    // Sets the defaults of the kind first and then lets the bits of the two words override them
    // one by one. With both words 0 the table is the plain one of its kind; depth and forces are
    // then on for every kind.
    Switches(int kind, unsigned low, unsigned high)
    {
        // The kind's defaults.
        bool dSoil = false, dCcal = false, dSoilK = false, dKch = false, dSurchargeK = false;
        bool dLg = false, dLc = false, dLp = false, dE = false, dEw = false, dDelta0 = false;
        switch (kind) {
        // Kind 3 is the water pressure table: of the pressure ordinates only ew is on by default,
        // and forces() prints the water force instead of the earth pressure forces.
        case 3: dEw = true; break;
        case 4: case 7: case 8: dE = true; break;
        case 5: dSoil = dCcal = dSoilK = dKch = dLg = dLc = dE = true; break;
        case 2: dSoil = dSurchargeK = dE = true; break;
        case 6: dSoil = dSurchargeK = dLp = dE = true; break;
        case 1: dSoil = dSoilK = dDelta0 = dE = true; break;
        default: dSoil = dCcal = dSoilK = dKch = dE = true; break;
        }
        // The on bit wins when both bits are set. An off mask of 0 stands for a switch that has no
        // off bit and can only be turned on.
        const auto pick = [](unsigned word, unsigned on, unsigned off, bool def) {
            if (word & on)
                return true;
            if (off != 0 && (word & off))
                return false;
            return def;
        };
        number = pick(low, ERDORD_NUMBER, 0, false);
        z = pick(low, ERDORD_Z_ON, ERDORD_Z_OFF, true);
        soil = pick(low, ERDORD_SOIL_ON, ERDORD_SOIL_OFF, dSoil);
        ccal = pick(low, ERDORD_CCAL_ON, ERDORD_CCAL_OFF, dCcal);
        soilK = pick(low, ERDORD_SOILK_ON, ERDORD_SOILK_OFF, dSoilK);
        kch = pick(low, ERDORD_KCH_ON, ERDORD_KCH_OFF, dKch);
        surchargeK = pick(low, ERDORD_SURCHARGEK_ON, ERDORD_SURCHARGEK_OFF, dSurchargeK);
        lg = pick(low, ERDORD_LG_ON, ERDORD_LG_OFF, dLg);
        lc = pick(low, ERDORD_LC_ON, ERDORD_LC_OFF, dLc);
        lp = pick(low, ERDORD_LP_ON, ERDORD_LP_OFF, dLp);
        eh = pick(low, ERDORD_EH_ON, ERDORD_EH_OFF, dE);
        ev = pick(low, ERDORD_EV_ON, ERDORD_EV_OFF, dE);
        eres = pick(low, ERDORD_ERES_ON, ERDORD_ERES_OFF, dE);
        ew = pick(low, ERDORD_EW_ON, ERDORD_EW_OFF, dEw);
        forces = pick(low, ERDORD_FORCES_ON, ERDORD_FORCES_OFF, true);
        fullLegend = (low & ERDORD_FULL_LEGEND) != 0;
        // The full legend includes the plain one, so callers need to set only one of the two bits.
        legend = (low & (ERDORD_FULL_LEGEND | ERDORD_LEGEND)) != 0;
        legendBelow = (high & ERDORD_LEGEND_BELOW) != 0;
        delta = (high & ERDORD_DELTA) != 0;
        delta0 = pick(high, ERDORD_DELTA0_ON, ERDORD_DELTA0_OFF, dDelta0);
        slipAngle = (high & ERDORD_SLIP_ANGLE) != 0;
    }
};

// One printed row: the section it comes from and whether it is the section's top.
struct Row {
    // Index into the caller's section array, not a running number of the printed sections; skipped
    // sections leave gaps.
    int section;
    bool top;
};

// The value of a caller's column at index i (two per section: top, bottom).
double extraValue(const PvlTabellenSpalte &c, int i)
{
    // The stride counts bytes; zero or a negative one means doubles packed one after another. With
    // a stride of 24, index 3 is read at byte 72.
    const char *base = static_cast<const char *>(c.data);
    const size_t step = c.stride > 0 ? static_cast<size_t>(c.stride) : sizeof(double);
    double v;
    // Copied bytewise because a caller's stride need not keep the value aligned for a double.
    std::memcpy(&v, base + step * static_cast<size_t>(i), sizeof v);
    return v;
}

// Both the row merging and the column filling ask this, so a caller's column that is not printed
// cannot split a row either.
bool usableExtra(const PvlTabellenSpalte &c)
{
    return Is_Numeric_Pvl_Column(&c) && c.data != nullptr;
}

// One coefficient block: computed, side and at-rest coefficient of a section.
struct Block {
    // The letter goes into the headings of the block and also decides on its legends and footnote
    // keys. The members are pointers to section fields, so one routine serves soil weight,
    // surcharge and horizontal load alike.
    char letter;
    double DEPTH_SECTION::*computed;
    double DEPTH_SECTION::*sideValue;
    double DEPTH_SECTION::*rest;
    // Indices into the descriptions and references of a section, taken from the TEXT_ values.
    int sideText, restText;
};

// Turns the sections into printed rows and the rows into table columns. collectRows() comes first,
// because the other steps work on its rows; findings() and footnotes() follow, then fillColumns(),
// whose choice of columns depends on the findings. The columns point into vectors held here, so
// the object must live until the table is printed. The sections, the problem record and the
// switches are only borrowed and must outlive it.
class OrdinateTable
{
public:
    OrdinateTable(char side, const ERDDRUCK *problem, const ERDDRUCK_RAUM *spatial, int count,
                  const DEPTH_SECTION *sections, double referenceDepth, int kind,
                  const Switches &sw)
        : sw_(sw), problem_(problem), sections_(sections), count_(count),
          referenceDepth_(referenceDepth), kind_(kind)
    {
        // The side becomes the subscript of the headings, as in K with "ah" or "ph". An unknown
        // letter gives an empty subscript, not an error.
        side_ = side == '0' ? "0" : (side == 'a' || side == 'A') ? "a"
                : (side == 'p' || side == 'P')                      ? "p"
                                                                    : "";
        passive_ = side == 'p' || side == 'P';
        prefix_ = kind == 7 ? DELTA_PREFIX : "";
        // Per-element results change only the units here; the values are printed as the sections
        // hold them.
        const bool perElement =
            spatial != nullptr &&
            (positive(spatial->spacingPart2, 2) || positive(spatial->perElementSwitch, 2));
        unit_ = perElement ? "kN/m" : "kN/m\375";
        forceUnit_ = perElement ? "kN" : "kN/m";
        // Both parts must be above zero before their sum is used as the spacing; otherwise no row
        // is compared with it and no plane-case key is set.
        if (spatial != nullptr && spatial->spacingPart1 > 0.0 && spatial->spacingPart2 > 0.0) {
            spacing_ = spatial->spacingPart1 + spatial->spacingPart2;
            spatialCase_ = true;
        }
    }

    // Steps 2 and 4: the rows and their keys.
    void collectRows(int extraCount, const PvlTabellenSpalte *extra)
    {
        bool firstPrinted = true;
        for (int i = 0; i < count_; ++i) {
            const DEPTH_SECTION &s = sections_[i];
            // A section thinner than half a millimetre has a thickness of 0.000 after rounding and
            // yields no row; one with its bottom above its top is dropped the same way.
            if (!positive(s.zBottom - s.zTop, 3))
                continue;
            // A section is merged with the one above when nothing jumps at their common depth: the
            // bottom row above then serves as its top row. The first printed section has no such
            // row and keeps its own top.
            bool merge = !firstPrinted && i > 0;
            if (merge) {
                const DEPTH_SECTION &before = sections_[i - 1];
                // A caller's column holds top and bottom values in turn. For i = 3 the bottom of
                // section 2 is value 5 and the top of section 3 is value 6; if they differ, both
                // rows are needed.
                for (int k = 0; merge && k < extraCount; ++k)
                    if (usableExtra(extra[k]) &&
                        !same(extraValue(extra[k], 2 * (i - 1) + 1), extraValue(extra[k], 2 * i), 3))
                        merge = false;
                // A jump in the horizontal ordinate, say from 10.00 to 14.00 at a layer boundary,
                // must show as two rows of the same depth.
                if (!same(before.ehBottom, s.ehTop, 3))
                    merge = false;
                // Checked only with the soil column on, because the slope column is printed only
                // together with it.
                if (sw_.soil && !same(before.soilValueSlopeBottom, s.soilValueSlopeTop, 3))
                    merge = false;
            }
            // Three sections without a jump give one top and three bottoms, so 4 rows; with a jump
            // at both boundaries they give 6.
            if (!merge)
                rows_.push_back({i, true});
            rows_.push_back({i, false});
            firstPrinted = false;
        }
        const size_t n = rows_.size();
        // The key vectors run parallel to the rows and get their final size here. Columns later
        // take pointers to their data, so they must not be resized after this point. 0 stays for a
        // row without a footnote.
        minimumKeys_.assign(n, 0);
        lgKeys_.assign(n, 0);
        lcKeys_.assign(n, 0);
        coefficientKeys_.assign(n, 0);
        for (size_t r = 0; r < n; ++r) {
            const DEPTH_SECTION &s = sections_[rows_[r].section];
            // The flag belongs to the whole section, so its top and bottom rows both get the key.
            if (s.minimumGoverns) {
                minimumKeys_[r] = KEY_MINIMUM;
                anyMinimumGoverns_ = true;
            }
            if (!spatialCase_)
                continue;
            const bool top = rows_[r].top;
            // A length that equals the spacing to the centimetre marks the plane case: with a
            // spacing of 2.30, a length of 2.304 differs by 0.004, which rounds to 0.00. The
            // length gets the note on the plane case and the coefficient of the same row the one
            // on averaging.
            if (same(std::fabs((top ? s.lgTop : s.lgBottom) - spacing_), 0.0, 2)) {
                lgKeys_[r] = KEY_PLANE;
                coefficientKeys_[r] = KEY_AVERAGED;
                anyPlane_ = true;
            }
            if (same(std::fabs((top ? s.lcTop : s.lcBottom) - spacing_), 0.0, 2))
                lcKeys_[r] = KEY_PLANE;
        }
    }

    int rowCount() const { return static_cast<int>(rows_.size()); }

    // Step 5: what the printed rows hold.
    void findings()
    {
        // Only printed rows are looked at, so a section too thin to print cannot bring in a
        // column. The results stay true once one row has set them.
        for (const Row &row : rows_) {
            const DEPTH_SECTION &s = sections_[row.section];
            cohesion_ = cohesion_ || positive(s.cohesion, 3);
            minimum_ = minimum_ || positive(s.kghMin, 2);
            // Tested against zero and not with positive(), so that a load of negative sign also
            // brings in its columns.
            horizontalLoad_ = horizontalLoad_ || Round_Decimals(s.horizontalLoadTop, 2) != 0.0 ||
                              Round_Decimals(s.horizontalLoadBottom, 2) != 0.0;
            const double soil = row.top ? s.soilValueTop : s.soilValueBottom;
            const double slope = row.top ? s.soilValueSlopeTop : s.soilValueSlopeBottom;
            // Compares at the row's own end of the section; one differing row is enough for the
            // additional slope column.
            slopeDiffers_ = slopeDiffers_ || !same(soil, slope, 3);
        }
    }

    // Step 6.
    void footnotes()
    {
        // Registered only when some row carries the key; keys() tests the same flags, so no column
        // refers to a note that is missing below the table.
        if (anyMinimumGoverns_)
            Add_Pvl_Footnote(KEY_MINIMUM, "*", "Mindesterddruck ma\341gebend");
        if (anyPlane_) {
            Add_Pvl_Footnote(KEY_AVERAGED, "(1",
                             "Beiwert gemittelt: K\316\\cal\316r = ( K\316\\Boden\316r\316/.\316r(a-b) + "
                             "K\316\\Wand\316r\316/.\316rb ) / a");
            Add_Pvl_Footnote(KEY_PLANE, "(2", "ebener Fall ma\341gebend (l = a)");
        }
    }

    // Steps 7 and 8: the columns; answers their number.
    int fillColumns(PvlTabellenSpalte *columns, int extraCount, const PvlTabellenSpalte *extra)
    {
        // The array must have room for the built-in columns and the caller's; nothing here checks
        // the limit. The order of the blocks below is the order of the printed columns.
        columns_ = columns;
        used_ = 0;
        const char *soilHeading = kind_ == 3 ? "\262(\300\316\\w\316r\316/.\316rh)"
                                  : (kind_ == 2 || kind_ == 6) ? "p(z)"
                                                               : "\262(\300\316/.\316rh)";
        if (sw_.number) {
            PvlTabellenSpalte &c = next("Nr.", "ZZ", 3, 0);
            c.data = nullptr;
        }
        // Depths are printed relative to the reference depth: a top at 3.50 with a reference of
        // 1.00 appears as 2.50.
        if (sw_.z)
            values(next("z", "m", 7, 2), [&](const Row &r, const DEPTH_SECTION &s) {
                return (r.top ? s.zTop : s.zBottom) - referenceDepth_;
            });
        if (sw_.soil) {
            values(next(soilHeading, unit_, 6, 2), [](const Row &r, const DEPTH_SECTION &s) {
                return r.top ? s.soilValueTop : s.soilValueBottom;
            });
            if (sw_.fullLegend && kind_ != 3)
                Add_Pvl_Symbol(soilHeading, "%s",
                               (kind_ == 2 || kind_ == 6)
                                   ? "Wirksamer Anteil Auflast in der betrachteten Tiefe"
                                   : "Summe Bodengewicht in der betrachteten Tiefe");
            // The second column appears only if the slope changes a printed value, since it would
            // otherwise repeat the first one.
            if (slopeDiffers_) {
                const std::string heading = format("%s\316\\cal\316r", soilHeading);
                values(next(heading.c_str(), unit_, 6, 2), [](const Row &r, const DEPTH_SECTION &s) {
                    return r.top ? s.soilValueSlopeTop : s.soilValueSlopeBottom;
                });
                if (sw_.fullLegend)
                    Add_Pvl_Symbol(heading.c_str(), "%s",
                                   "Summe Bodengewicht in der betrachteten Tiefe zuz\201glich "
                                   "B\224schungseinflu\341");
            }
        }
        const bool surchargeKind = kind_ == 2 || kind_ == 6;
        // This column has no switch of its own; the kind and a load other than zero decide.
        if (surchargeKind && horizontalLoad_) {
            values(next("h(z)", unit_, 6, 2), [](const Row &r, const DEPTH_SECTION &s) {
                return r.top ? s.horizontalLoadTop : s.horizontalLoadBottom;
            });
            if (sw_.fullLegend)
                Add_Pvl_Symbol("h(z)", "%s", "Wirksamer Anteil Horizontallast in der betrachteten Tiefe");
        }
        if (sw_.slipAngle) {
            // The heading may be a temporary string, because next() copies its text into the
            // column.
            values(next(format("%s\316\\%s\316r", SLIP_SYMBOL, side_).c_str(), DEGREE, 6, 2),
                   [](const Row &, const DEPTH_SECTION &s) { return s.slipAngle; });
            Add_Pvl_Symbol(SLIP_SYMBOL, "%s", "Gleitfl\204chenwinkel");
        }
        if (sw_.soilK)
            coefficientBlock({'g', &DEPTH_SECTION::kghCal, &DEPTH_SECTION::kgh, &DEPTH_SECTION::k0gh,
                              TEXT_SIDE, TEXT_REST});
        if (sw_.lg) {
            PvlTabellenSpalte &c = next("l\316\\g\316r", "m", 6, 2);
            values(c, [](const Row &r, const DEPTH_SECTION &s) { return r.top ? s.lgTop : s.lgBottom; });
            keys(c, lgKeys_, anyPlane_);
            Add_Pvl_Symbol("l\316\\g\316r", "%s", "rechn. L\204nge infolge Eigenlast des Bodens");
        }
        // The switch alone is not enough: without cohesion in a printed section the column is left
        // out. With it, sections lacking cohesion show dashes instead of 0.00.
        if (sw_.ccal && cohesion_) {
            values(next("c\316\\cal\316r", unit_, 6, 2), [](const Row &, const DEPTH_SECTION &s) {
                return positive(s.cohesion, 3) ? s.cohesion : PVL_DASHES;
            });
            Add_Pvl_Symbol("c\316\\cal\316r", "%s", "rechn. wirksame Koh\204sion");
        }
        if (sw_.kch && cohesion_) {
            const std::string heading = format("K\316\\%sch\316r", side_);
            PvlTabellenSpalte &c = next(heading.c_str(), "-", 6, 3);
            values(c, [](const Row &, const DEPTH_SECTION &s) {
                // The coefficient has a meaning only together with cohesion, so dashes appear if
                // either of the two rounds to zero.
                return positive(s.kch, 3) && positive(s.cohesion, 3) ? s.kch : PVL_DASHES;
            });
            keys(c, coefficientKeys_, anyPlane_);
            referencedLegend(TEXT_COHESION, heading.c_str(),
                             "Erddruckbeiwert infolge Koh\204sion entspr. [%d] %s");
        }
        if (sw_.lc) {
            PvlTabellenSpalte &c = next("l\316\\c\316r", "m", 6, 2);
            values(c, [](const Row &r, const DEPTH_SECTION &s) { return r.top ? s.lcTop : s.lcBottom; });
            keys(c, lcKeys_, anyPlane_);
            Add_Pvl_Symbol("l\316\\c\316r", "%s", "rechn. L\204nge infolge Koh\204sion");
        }
        // Follows the switch of the soil coefficients and needs a minimum coefficient that is
        // positive at 2 decimals in some printed section. In the other sections a negative value
        // prints as dashes, a zero as a number.
        if (sw_.soilK && minimum_) {
            values(next(format("K\316\\%sgh,min\316r", side_).c_str(), "-", 6, 3),
                   [](const Row &, const DEPTH_SECTION &s) {
                       return Round_Decimals(s.kghMin, 3) < 0.0 ? PVL_DASHES : s.kghMin;
                   });
            // The literature list answers the number of the standard, which the legend text then
            // quotes in brackets.
            const int n = Add_Pvl_Literature(DIN_4085);
            Add_Pvl_Symbol(format("K\316\\%s%ch,min\316r", side_, 'g').c_str(),
                           "Erddruckbeiwert zur Ber\201cksichtigung des Mindesterddruckes nach [%d] "
                           "Abschn. 6.2.5",
                           n);
        }
        if (sw_.surchargeK)
            coefficientBlock({'p', &DEPTH_SECTION::kphCal, &DEPTH_SECTION::kph, &DEPTH_SECTION::k0ph,
                              TEXT_SIDE, TEXT_REST});
        if (surchargeKind && horizontalLoad_)
            coefficientBlock({'H', &DEPTH_SECTION::kHhCal, &DEPTH_SECTION::kHh, &DEPTH_SECTION::k0Hh,
                              TEXT_H_SIDE, TEXT_H_REST});
        // Uses the same length fields and keys as the column for the soil weight, under the symbol
        // of the surcharge.
        if (sw_.lp) {
            PvlTabellenSpalte &c = next("l\316\\p\316r", "m", 6, 2);
            values(c, [](const Row &r, const DEPTH_SECTION &s) { return r.top ? s.lgTop : s.lgBottom; });
            keys(c, lgKeys_, anyPlane_);
            Add_Pvl_Symbol("l\316\\p\316r", "%s", "rechn. L\204nge infolge gro\341fl. Gleichlast");
        }
        if (sw_.eh) {
            PvlTabellenSpalte &c = next(format("%se\316\\%sh\316r", prefix_, side_).c_str(), unit_, 8, 2);
            values(c, [](const Row &r, const DEPTH_SECTION &s) { return r.top ? s.ehTop : s.ehBottom; });
            keys(c, minimumKeys_, anyMinimumGoverns_);
            // With the vertical column on, one entry explains both symbols; that is why the
            // vertical column below adds none.
            if (sw_.fullLegend) {
                if (sw_.ev)
                    Add_Pvl_Symbol(format("%se\316\\%sh\316r/e\316\\%sv\316r", prefix_, side_, side_).c_str(),
                                   "%s", "horiz. und vertikale Erddruckordinate");
                else
                    Add_Pvl_Symbol(format("%se\316\\%sh\316r", prefix_, side_).c_str(), "%s",
                                   "horiz. Erddruckordinate");
            }
        }
        // The share decides which wall friction angles are shown. At 1.00, also assumed without a
        // problem record, only delta appears; at 0.50 delta and delta0 both do; at 0.00 only
        // delta0. Each also needs its switch and the vertical ordinate.
        const double share = problem_ != nullptr ? problem_->activeShare : 1.0;
        if (sw_.delta && sw_.ev && positive(share, 2)) {
            const std::string heading = format("\275\316\\%s\316r", side_);
            values(next(heading.c_str(), DEGREE, 6, 2), [this](const Row &, const DEPTH_SECTION &s) {
                // On the passive side the angle is shown as negative whatever sign the section
                // holds: 20 and -20 both print as -20.00.
                return passive_ ? -std::fabs(s.delta) : s.delta;
            });
            Add_Pvl_Symbol(heading.c_str(), "%s",
                           "Neigungswinkel des Erddrucks bez\201glich der Wandnormalen");
        }
        if (sw_.delta0 && sw_.ev && Round_Decimals(share - 1.0, 2) < 0.0) {
            values(next("\275\316\\0\316r", DEGREE, 6, 2),
                   [](const Row &, const DEPTH_SECTION &s) { return s.delta0; });
            Add_Pvl_Symbol("\275\316\\0\316r", "%s",
                           "Neigungswinkel des Erdruhedrucks bez\201glich der Wandnormalen");
        }
        if (sw_.ev) {
            PvlTabellenSpalte &c = next(format("%se\316\\%sv\316r", prefix_, side_).c_str(), unit_, 8, 2);
            values(c, [](const Row &r, const DEPTH_SECTION &s) { return r.top ? s.evTop : s.evBottom; });
            keys(c, minimumKeys_, anyMinimumGoverns_);
        }
        if (sw_.eres) {
            const std::string heading = format("%se\316\\%sres\316r", prefix_, side_);
            PvlTabellenSpalte &c = next(heading.c_str(), unit_, 8, 2);
            values(c, [](const Row &r, const DEPTH_SECTION &s) {
                // Formed from the two components of the row itself, independent of whether their
                // columns are printed: 3.00 and 4.00 give 5.00.
                const double h = r.top ? s.ehTop : s.ehBottom;
                const double v = r.top ? s.evTop : s.evBottom;
                return std::sqrt(h * h + v * v);
            });
            keys(c, minimumKeys_, anyMinimumGoverns_);
            if (sw_.fullLegend)
                Add_Pvl_Symbol(heading.c_str(), "%s",
                               "res. Erddruckordinate aus horizontal und vertikal Anteil");
        }
        if (sw_.ew) {
            values(next(format("e\316\\%sw\316r", side_).c_str(), unit_, 8, 2),
                   [](const Row &r, const DEPTH_SECTION &s) { return r.top ? s.ewTop : s.ewBottom; });
            Add_Pvl_Symbol("e\316\\w\316r", "%s", "Wasserdruckordinate");
        }
        for (int k = 0; k < extraCount; ++k) {
            if (!usableExtra(extra[k]))
                continue;
            // Headings, units and formats are taken over from the caller's column; the values are
            // copied again below, because the rows may be fewer than the caller's value pairs.
            PvlTabellenSpalte &c = columns_[used_++];
            c = extra[k];
            // The caller's marks and keys count the caller's value pairs, not the printed rows.
            c.rowMarks = nullptr;
            c.footnoteKeys = nullptr;
            std::vector<double> &data = store();
            // Picks the caller's value by section and end, not by row number: the top of section 2
            // is value 4 and its bottom value 5, however many rows were merged or skipped before.
            for (const Row &r : rows_)
                data.push_back(extraValue(extra[k], 2 * r.section + (r.top ? 0 : 1)));
            c.data = data.data();
            c.stride = -1;
        }
        return used_;
    }

    // Step 12.
    void forces(FILE *fp)
    {
        // The formula style is a global setting; it is kept here and put back at the end so that
        // later output is not changed.
        const int style = Get_Pvl_Formula_Style();
        Pvl_Skip_Lines(fp, -0.3);
        Set_Pvl_Formula_Style(3);
        // With the resultant on, the force lines use the longer texts with "Anteil der", so the
        // symbol and value columns start further right.
        if (kind_ != 3 && sw_.eres)
            Set_Pvl_Formula_Tabs3(4, 32, 34);
        else
            Set_Pvl_Formula_Tabs3(4, 28, 30);
        // One line of three cells: text, symbol and value with unit. The cells go out in this
        // order to match the tab stops set above.
        const auto line = [&](const char *text, const char *symbol, double value, const char *unit) {
            Print_Pvl_Formula_Cell(fp, "%s", text);
            Print_Pvl_Formula_Cell(fp, "%s", symbol);
            Print_Pvl_Formula_Cell(fp, "= %.2lf %s", value, unit);
        };
        // The water force and its depth are printed whatever the ordinate switches say; the forces
        // of the other kinds follow the switches of their columns.
        if (kind_ == 3) {
            double w = 0.0, zw = 0.0;
            Calc_Wasserdruck_Resultant(&w, &zw, count_, sections_);
            line("Horizontale Wasserdruckkraft", "E\316\\h\316r", w, forceUnit_);
            line("Angriffspunkt der Wasserdruckkraft", "z\316\\E\316r", zw, "m");
        } else {
            double h = 0.0, v = 0.0, xv = 0.0, zh = 0.0;
            // Sums over the sections themselves and not over the printed rows, so thin sections
            // that have no row still count.
            Calc_Erddruck_Resultants(&h, &v, &xv, &zh, count_, sections_);
            if (sw_.eh)
                line(sw_.eres ? "Horizontaler Anteil der Erddruckkraft" : "Horizontale Erddruckkraft",
                     "E\316\\h\316r", h, forceUnit_);
            if (sw_.ev)
                line(sw_.eres ? "Vertikaler Anteil der Erddruckkraft" : "Vertikale Erddruckkraft",
                     "E\316\\v\316r", v, forceUnit_);
            // The resultant of the total forces, not the sum of the resultant ordinates: 30.00
            // horizontal and 40.00 vertical give 50.00.
            if (sw_.eres)
                line("Erddruckkraft", "E", std::sqrt(h * h + v * v), forceUnit_);
            // The point of application is given once, as soon as at least one of the three forces
            // is printed.
            if (sw_.eh || sw_.ev || sw_.eres)
                line("Angriffspunkt der Erddruckkraft", "z\316\\E\316r", zh, "m");
        }
        End_Pvl_Formula(fp);
        Set_Pvl_Formula_Style(style);
        Pvl_Skip_Lines(fp, 0.75);
    }

private:
    // Text beyond 127 characters is cut off. The result is a copy, so it stays valid after the
    // local buffer is gone.
    template <class... A>
    static std::string format(const char *fmt, A... args)
    {
        char text[128];
        std::snprintf(text, sizeof text, fmt, args...);
        return text;
    }

    // Adds the value vector of one column, with room for one value per row. Adding to the end of a
    // deque leaves the earlier vectors in place, so the data pointers already given to columns
    // stay valid.
    std::vector<double> &store()
    {
        data_.emplace_back();
        data_.back().reserve(rows_.size());
        return data_.back();
    }

    // Takes the next free column and sets its heading and format; the values are still to be
    // attached by the caller. Each call uses up a column, so it must be made only for a column
    // that is really printed.
    PvlTabellenSpalte &next(const char *heading, const char *unit, int width, int decimals)
    {
        PvlTabellenSpalte &c = columns_[used_++];
        std::snprintf(c.heading, sizeof c.heading, "%s", heading);
        std::snprintf(c.unit, sizeof c.unit, "%s", unit);
        c.width = width;
        c.decimals = decimals;
        c.factor = 1.0;
        // Not a positive byte step: the values lie packed in a vector from store().
        c.stride = -1;
        return c;
    }

    // Calls the function once per printed row, with the row and its section, and attaches the
    // results to the column. The row tells the function whether to use the top or the bottom
    // value.
    template <class F>
    void values(PvlTabellenSpalte &c, F value)
    {
        std::vector<double> &data = store();
        for (const Row &r : rows_)
            data.push_back(value(r, sections_[r.section]));
        c.data = data.data();
    }

    // Row keys of a column, when their footnote is registered.
    static void keys(PvlTabellenSpalte &c, const std::vector<int> &rowKeys, bool registered)
    {
        // Otherwise the column is left without keys. The column keeps a pointer only, so the
        // vector must outlive the printing; the member vectors passed here do.
        if (registered)
            c.footnoteKeys = rowKeys.data();
    }

    // For each printed section with the description and the reference of the coefficient: the
    // reference in the literature list and the legend entry (the first one of a symbol stays).
    void referencedLegend(int text, const char *symbol, const char *explanation)
    {
        // The rows of a section follow each other directly, so remembering the last section is
        // enough to handle each one once. -1 matches no index.
        int last = -1;
        for (const Row &r : rows_) {
            if (r.section == last)
                continue;
            last = r.section;
            const DEPTH_SECTION &s = sections_[r.section];
            // Both texts are needed for the entry; a section lacking one of them is passed over
            // and the next may supply it.
            if (s.descriptions[text] == nullptr || s.references[text] == nullptr)
                continue;
            const int n = Add_Pvl_Literature(s.references[text]);
            // The explanation is a format that must take the literature number first and the
            // description second.
            Add_Pvl_Symbol(symbol, explanation, n, s.descriptions[text]);
        }
    }

    // The columns of a coefficient block (computed, side and at-rest coefficient).
    void coefficientBlock(const Block &b)
    {
        // Picks one or three columns from two findings over all printed rows. With a side
        // coefficient of 0.30 and an at-rest one of 0.50, a computed 0.30 gives the side column
        // only, 0.40 gives all three and 0.50 gives the at-rest column only.
        bool raised = false, mixed = false;
        for (const Row &r : rows_) {
            const DEPTH_SECTION &s = sections_[r.section];
            // One section is enough to set either flag, so a table with an active and a mixed
            // section shows all three columns for both.
            raised = raised || positive(s.*b.computed - s.*b.sideValue, 3);
            mixed = mixed || !same(s.*b.computed, s.*b.rest, 3);
        }
        const std::string sideHeading = format("K\316\\%s%ch\316r", side_, b.letter);
        const std::string restHeading = format("K\316\\0%ch\316r", b.letter);
        const std::string calHeading = format("K\316\\%ch,cal\316r", b.letter);
        // The soil weight block explains its at-rest and computed symbols in every case, the other
        // blocks only with the full legend. The side symbol is not bound by this.
        const bool allLegends = b.letter == 'g' || sw_.fullLegend;
        // Answers the column so that footnote keys can still be added to it.
        const auto column = [&](const std::string &heading, double DEPTH_SECTION::*field) {
            PvlTabellenSpalte &c = next(heading.c_str(), "-", 6, 3);
            values(c, [field](const Row &, const DEPTH_SECTION &s) { return s.*field; });
            return &c;
        };
        const auto sideLegend = [&] {
            referencedLegend(b.sideText, sideHeading.c_str(), "Erddruckbeiwert entspr. [%d] %s");
        };
        const auto restLegend = [&] {
            if (allLegends)
                referencedLegend(b.restText, restHeading.c_str(), "Erdruhedruckbeiwert entspr. [%d] %s");
        };
        if (!raised) {
            // The computed values stand under the side symbol here, since none of them exceeds the
            // side coefficient at 3 decimals. Of the three cases this is the one that carries the
            // averaging keys, and not for the horizontal load.
            PvlTabellenSpalte *c = column(sideHeading, b.computed);
            if (b.letter != 'H')
                keys(*c, coefficientKeys_, anyPlane_);
            sideLegend();
        } else if (mixed) {
            column(sideHeading, b.sideValue);
            sideLegend();
            column(restHeading, b.rest);
            restLegend();
            column(calHeading, b.computed);
            if (allLegends)
                Add_Pvl_Symbol(calHeading.c_str(), "%s",
                               "rechn. Erddruckbeiwert entspr. Aktiv- und Ruhedruckanteil");
        } else {
            column(restHeading, b.rest);
            restLegend();
        }
    }

    // A reference, not a copy: the switches must exist as long as the table object.
    const Switches &sw_;
    const ERDDRUCK *problem_;
    const DEPTH_SECTION *sections_;
    int count_;
    double referenceDepth_;
    int kind_;
    const char *side_ = "";
    bool passive_ = false;
    const char *prefix_ = "";
    const char *unit_ = "";
    const char *forceUnit_ = "";
    bool spatialCase_ = false;
    // Meaningful only when spatialCase_ is set; otherwise it stays 0 and must not be compared with
    // a length.
    double spacing_ = 0.0;

    std::vector<Row> rows_;
    std::vector<int> minimumKeys_, lgKeys_, lcKeys_, coefficientKeys_;
    bool anyMinimumGoverns_ = false, anyPlane_ = false;
    bool cohesion_ = false, minimum_ = false, horizontalLoad_ = false, slopeDiffers_ = false;

    PvlTabellenSpalte *columns_ = nullptr;
    int used_ = 0;
    std::deque<std::vector<double>> data_;
};

// Built-in columns the switches can select at most.
const int BUILT_IN_COLUMNS = 27;

}  // namespace

// Builds the rows, columns and legend entries first and prints afterwards, because the legend may
// stand above the table yet its entries arise only while the columns are filled.
void Print_Erddruck_Ordinates_Ex(FILE *fp, char side, const ERDDRUCK *problem,
                                 const ERDDRUCK_RAUM *spatial, int sectionCount,
                                 const DEPTH_SECTION *sections, double referenceDepth,
                                 int extraCount, const PvlTabellenSpalte *extraColumns, int kind,
                                 unsigned switchesLow, unsigned switchesHigh)
{
    if (fp == nullptr || sectionCount < 1 || sections == nullptr)
        return;
    // A missing array or a negative count means no extra columns, so later loops and the
    // allocation can use the count as it is.
    if (extraColumns == nullptr || extraCount < 0)
        extraCount = 0;
    const Switches sw(kind, switchesLow, switchesHigh);
    OrdinateTable table(side, problem, spatial, sectionCount, sections, referenceDepth, kind, sw);
    table.collectRows(extraCount, extraColumns);
    // Leaves before any footnote or symbol is registered, so an empty table prints nothing and
    // changes no lists.
    if (table.rowCount() == 0)
        return;
    table.findings();
    table.footnotes();

    // Must come before fillColumns(), which adds the symbols of this table; entries of an earlier
    // table would otherwise appear in its legend.
    Clear_Pvl_Symbols();
    PvlTabellenSpalte *columns = nullptr;
    // With every switch on and every coefficient block in its three-column form, the built-in
    // columns number exactly 27. A new column in fillColumns() needs the constant raised as well.
    Alloc_Pvl_Columns(extraCount + BUILT_IN_COLUMNS, &columns);
    const int ncols = table.fillColumns(columns, extraCount, extraColumns);

    if (sw.legend && !sw.legendBelow) {
        // Asks for one line per symbol and five more before the legend starts.
        Pvl_Reserve_Lines(fp, Count_Pvl_Symbols() + 5);
        Print_Pvl_Symbols(fp);
        Pvl_Skip_Lines(fp, 0.3);
    }
    PvlTabelle(fp, ncols, table.rowCount(), columns, nullptr, nullptr, 0,
               PVL_TABLE_WIDTH_OF_VALUES, nullptr, nullptr, 0, nullptr);
    // The footnotes must stay registered until the table is printed, as its keys refer to them;
    // removing them now keeps them out of the next table.
    Clear_Pvl_Footnotes();
    Alloc_Pvl_Columns(0, &columns);

    if (sw.legend && sw.legendBelow) {
        Pvl_Skip_Lines(fp, -0.5);
        Print_Pvl_Symbols(fp);
        Pvl_Skip_Lines(fp, sw.forces ? 0.5 : 0.8);
    }
    // Independent of the legend and last in either layout; a table without the force switch ends
    // before this.
    if (sw.forces)
        table.forces(fp);
}

// Accepts the two angle columns as separate arguments and passes them on as bits. A zero argument
// does not clear a bit already set in the high word.
void Print_Erddruck_Ordinates(FILE *fp, char side, const ERDDRUCK *problem,
                              const ERDDRUCK_RAUM *spatial, int sectionCount,
                              const DEPTH_SECTION *sections, double referenceDepth,
                              int extraCount, const PvlTabellenSpalte *extraColumns, int kind,
                              unsigned switchesLow, unsigned switchesHigh, int deltaColumn,
                              int slipAngleColumn)
{
    if (deltaColumn != 0)
        switchesHigh |= ERDORD_DELTA;
    if (slipAngleColumn != 0)
        switchesHigh |= ERDORD_SLIP_ANGLE;
    Print_Erddruck_Ordinates_Ex(fp, side, problem, spatial, sectionCount, sections, referenceDepth,
                                extraCount, extraColumns, kind, switchesLow, switchesHigh);
}
