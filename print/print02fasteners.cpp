// The verification of a designed joint's governing fastener in the result print list: one block
// per connection type with the position of the governing point, the texts and formulas of the
// check, a picture for two types, the design internal forces of the point, a one-row table of the
// stored design values and the verdict. Everything printed is what the joint check stored in the
// joint; nothing is read from the result buffers.
// Before the Qt headers: the check engine has members named like a Qt keyword macro.
#include "tqvsbnw/calc/jointcheck.h"

#include "print/print02.h"
#include "print/print01private.h"
#include "print/print02private.h"

#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/programfolders.h"
#include "mutools/mupvlwrt.h"
#include "platform/text/dostext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One column of a fastener table: heading, unit, width, decimals, extreme mark and value.
struct Cell {
    const char *heading;
    const char *unit;
    int width;
    int decimals;
    int mark;
    double value;
};

// Writes the one-row table of the cells (print-list options 0x40).
void writeCells(FILE *fp, const std::vector<Cell> &cells)
{
    const int n = static_cast<int>(cells.size());
    print01::Columns columns(22);
    double *values = print01::allocateCells<double>(nullptr, cells.size());
    for (int i = 0; i < n; ++i) {
        const Cell &c = cells[static_cast<size_t>(i)];
        values[i] = c.value;
        print01::setColumn(columns.c[i], c.heading, c.unit, c.width, &values[i], c.decimals);
        columns.c[i].firstMarking = c.mark;
    }
    PvlTabelle(fp, n, 1, columns.c, nullptr, nullptr, n, 0x40, nullptr, nullptr, 0, nullptr);
    print01::freeCells(values);
}

// The heading of a block: the title's last number is the position of the governing point along
// the joint (mm from its start).
double governingFastenerPosition(const KOLP_FUGE *joint)
{
    return joint->relativePosition(joint->fastenerResult.governingPoint) * joint->length();
}

// The spacing e_x the check took the governing fastener's forces with (the input it stored);
// the joint's own where none is stored.
double checkedSpacing(const KOLP_FUGE *joint)
{
    const double e = joint->governingInput.spacing;
    return e > 0.0 ? e : joint->spacing;
}

// "Bei einem Verbindungsmittelabstand ..." with the spacing the check took; nothing for a
// spacing that gives no count.
void countText(FILE *fp, const KOLP_FUGE *joint, bool pairs)
{
    const double a = checkedSpacing(joint);
    if (!(a > 0.0))
        return;
    Print_Pvl_Text(fp, "Bei einem Verbindungsmittelabstand von %.0lf mm ergeben sich %.3lf Verbindungsmittel%s pro Meter",
                   a, 1000.0 / a, pairs ? "paare" : "");
}

// "Maßgebende Kombination: ..." of a stored state; nothing for a state without one (older files).
void combinationText(FILE *fp, const JointDesignResult &r)
{
    if (r.combination[0])
        Print_Pvl_Text(fp, "Ma\341gebende Kombination: %.119s", r.combination);
}

// A board state rated at the fastener's place only: the board is not rated at the nodes between
// the fasteners under that combination, said where its block stands.
void boardPlaceOnlyText(FILE *fp, const JointDesignResult &r)
{
    // wrapped to the text width: one line of this length runs off the page
    if (r.stationSet == FUGE_STATION_PLACE_ONLY)
        print02::wrappedText(fp, "Das Sto\341brett ist in dieser Kombination nur an der Stelle des Verbindungsmittels "
                                 "nachgewiesen, nicht an den Knoten zwischen den Verbindungsmitteln: ihre Faktoren sind "
                                 "nicht aus den Lastf\204llen der Berechnung bekannt.",
                             "", "");
}

// The force of the design-force table that governs a splice-board joint's stored state: for the
// fasteners the axial force from V_n,d, or the largest part of F_v,d (n_m,d from V_m,d and M_l,d,
// N_l,d, or M_n,d as the rows' couple); for the board the part of its largest utilisation.
const char *governingForce(const KOLP_FUGE *joint, const JointDesignResult &r, bool board)
{
    const FugeForceBlock &f = r.forces;
    const double along = std::fabs(f.pl), couple = 1000.0 * std::fabs(f.mn) /
                                                    std::max(jointRowLever(joint->governingInput), 1e-9);
    const char *alongName = couple > along ? "M\316\\n,d\316r" : "N\316\\l,d\316r";
    if (!board) {
        if (r.axialUtilisation > r.lateralUtilisation)
            return "V\316\\n,d\316r";
        return std::fabs(r.acrossForce) > std::max(along, couple) ? "V\316\\m,d\316r / M\316\\l,d\316r"
                                                                 : alongName;
    }
    const double sigma1 = r.sigmaUtilisation1, sigma2 = r.sigmaUtilisation2;
    const double tau1 = r.tauUtilisation1, tau2 = r.tauUtilisation2;
    const double top = std::max(std::max(sigma1, sigma2), std::max(tau1, tau2));
    if (top == sigma1)
        return "V\316\\m,d\316r / M\316\\l,d\316r";
    if (top == tau1)
        return "V\316\\n,d\316r / M\316\\m,d\316r";
    if (top == tau2)
        return alongName;
    return "N\316\\l,d\316r";
}

// "Maßgebende Kombination: ..." of a splice-board joint's stored state, its row named by the force
// that governs it (the extremization's row of another force, "min pl", said nothing of that).
void governingCombinationText(FILE *fp, const KOLP_FUGE *joint, bool board)
{
    const JointDesignResult &r = board ? joint->boardResult : joint->fastenerResult;
    if (!r.combination[0])
        return;
    std::string name(r.combination, strnlen(r.combination, sizeof r.combination));
    // The row's own suffix ", min pl" or ", max mn (Mittel ...)" of the extremization.
    for (const char *side : {", min ", ", max "}) {
        const size_t at = name.rfind(side);
        if (at != std::string::npos && name.compare(0, 12, "Extremierung") == 0) {
            name.erase(at);
            break;
        }
    }
    Print_Pvl_Text(fp, "Ma\341gebende Kombination: %s, ma\341gebend aus %s", name.c_str(),
                   governingForce(joint, r, board));
}

// Where the block's M_n,d comes from: the in-plane springs of the joint with their modes and
// values (the moment about the normal is the force of c_m,n); for a designed joint rigid about
// the normal the notice that this moment at the joint's ends then follows the net.
void springSourceLines(FILE *fp, const KOLP_FUGE *joint)
{
    if (!print01::inPlaneMode())
        return;
    print02::wrappedText(fp,
                         "M\316\\n,d\316r aus der Drehfeder um n-Richtung c\316\\m,n\316r: " +
                             joint->springText(FUGE_AXIS_MN) + "; Federn in l- und m-Richtung c\316\\p,l\316r: " +
                             joint->springText(FUGE_AXIS_PL) + ", c\316\\p,m\316r: " +
                             joint->springText(FUGE_AXIS_PM),
                         "", "");
    const std::string notice = joint->rigidCmnNotice();
    if (!notice.empty())
        print02::wrappedText(fp, "Hinweis: " + notice, "", "");
}

// The room below a block's drawing for the start of its numbers: the combination line and the
// design forces' table (heading, unit and value rows with their rules).
constexpr double kNumbersAfterPicture = 2.5;  // cm

// The raw picture record of a drawing of the data folder, named with ".ocm". The drawing goes
// to the next page with the start of the numbers it explains, where they do not fit below it.
void picture(FILE *fp, const char *file, double width, double height)
{
    char *folder = toDosText(sibling_data_folder);
    const std::string name = std::string(folder ? folder : "") + file;
    std::free(folder);
    std::fprintf(fp, "#RESERVESPACE\n %lf\n", height + kNumbersAfterPicture);
    std::fprintf(fp, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
    std::fprintf(fp, "-1\n");
    std::fprintf(fp, "0 %lf 0 %lf\n", width, height);
    std::fprintf(fp, "27 0 %lf %s.ocm\n", height, name.c_str());
    std::fprintf(fp, "-1\n");
}

// What U_kom is, said once in a block: the sum of the squares of both ratios while it is at most
// 1; above 1 the joint check rates the factor eta by which the forces exceed the capacity (the
// root of the sum), not the square of the overload.
void interactionText(FILE *fp)
{
    // Two lines, each within the page's width.
    Print_Pvl_Text(fp, "U\316\\kom\316r \363 1: die Summe der Quadrate; U\316\\kom\316r > 1: \301 = sqrt(Summe der "
                       "Quadrate),");
    Print_Pvl_Text(fp, "der Faktor, um den die Kr\204fte die Tragf\204higkeit \201berschreiten");
}

}  // namespace

namespace print02 {

void verdictLine(FILE *fp, const char *subject, double value)
{
    char text[300];
    if (value > 1.005) {
        std::snprintf(text, sizeof text, "Maximale Ausnutzung %s U\316\\max\316r = %.2lf > 1 \210 \316bNachweis nicht erf\201llt\316r",
                      subject, value);
        Print_Pvl_Warning(fp, text, 0);
    } else {
        std::snprintf(text, sizeof text, "Maximale Ausnutzung %s U\316\\max\316r = %.2lf %s 1 \210 \316bNachweis erf\201llt\316r",
                      subject, value, "\363");
        Print_Pvl_Warning(fp, text, 1);
    }
}

}  // namespace print02

namespace {

const char *const kConnection = "der Verbindung";

// A joint's verdict (print02::verdictLine) and beside it, where the joint's spring about the
// panel normal is (nearly) rigid, the notice that its result follows the net, as the run's
// message table and the joint's dialog give it (print02::jointNetNotice).
void jointVerdictLine(FILE *fp, const KOLP_FUGE *joint, const char *subject, double value)
{
    print02::verdictLine(fp, subject, value);
    const std::string notice = print02::jointNetNotice(joint);
    if (!notice.empty())
        print02::wrappedText(fp, "Hinweis: " + notice, "", "   ");
}

// The joint's verdict: the largest utilisation its blocks print, the fasteners' U_VM (rated at
// the fasteners with the forces of their shares) and the board's own U_Deckbrett (rated at every
// node). The board's state also holds a fastener utilisation, from the forces at the board's
// node, where no fastener need stand: no fastener's, so it takes no part.
double jointMaximum(const KOLP_FUGE *joint)
{
    return std::max(joint->fastenerResult.fastenerUtilisation, joint->boardResult.boardUtilisation);
}
const char *const kFasteners = "der Verbindungsmittel";

// The utilisations of the splice-board fasteners (types 0 to 2) as the table lists them.
void boardFastenerFormulas(FILE *fp)
{
    Print_Pvl_Text(fp, "U\316\\Fv\316r = F\316\\v,d\316r / F\316\\vR,d\316r, U\316\\Fax\316r = Z\316\\d\316r / "
                       "F\316\\axR,d\316r, U\316\\kom\316r = U\316\\Fv\316r\375 + U\316\\Fax\316r\375, "
                       "U\316\\VM\316r = max(U\316\\Fv\316r; U\316\\Fax\316r; U\316\\kom\316r)");
    interactionText(fp);
}

// The across force of the fastener check with the sign of the design force V_m,d, so that both
// tables of a block keep the one sign convention of the joint diagrams (n_m,d < 0 pulls the
// joint apart). The check takes its size (F_v,d from the squares); a moment that opens the
// board's side adds tension.
double signedAcrossForce(const KOLP_FUGE *joint)
{
    const JointDesignResult &r = joint->fastenerResult;
    const double pm = joint->governingForces.pm;
    const bool tension = pm < 0.0 || (joint->connectionType != FUGE_STOSSBRETT_BEIDSEITIG &&
                                      momentOpensBoard(joint->connectionType, joint->governingForces.ml));
    return tension ? -std::fabs(r.acrossForce) : std::fabs(r.acrossForce);
}

// The force along the joint that the governing row of fasteners carries per metre, n_l,d =
// |N_l,d| + |M_n,d| / z, as the check took it.
double alongRowForce(const KOLP_FUGE *joint)
{
    return jointAlongRowForce(joint->governingInput, joint->governingForces);
}

// " / n" of a force per fastener when n rows share it, nothing for one row.
std::string rowDivisor(const KOLP_FUGE *joint)
{
    const int n = joint->governingInput.rowCount;
    return n > 1 ? " / n mit n = " + std::to_string(n) + " Reihen" : std::string();
}

// The lever of the rows' couple and n_l,d with F_v,d: the moment about the panel normal is taken
// as a couple of the rows on both sides of the joint, not as a force.
void alongRowForceLines(FILE *fp, const KOLP_FUGE *joint, const char *addition)
{
    const double z = jointRowLever(joint->governingInput);
    Print_Pvl_Text(fp, "z = %.0lf mm, Abstand der Verbindungsmittelreihen", z);
    Print_Pvl_Text(fp, "n\316\\l,d\316r = |N\316\\l,d\316r| + |M\316\\n,d\316r| / z = %.3lf kN/m + %.3lf kNm/m / %.4lf "
                       "m = %.3lf kN/m",
                   std::fabs(joint->governingForces.pl), std::fabs(joint->governingForces.mn), z / 1000.0,
                   alongRowForce(joint));
    if (*addition)
        Print_Pvl_Text(fp, "%s", addition);
    Print_Pvl_Text(fp, "F\316\\v,d\316r  = sqrt (n\316\\m,d\316r\375 + n\316\\l,d\316r\375) e\316\\x\316r%s",
                   rowDivisor(joint).c_str());
}

// The table of the splice-board fasteners (types 0 to 2).
void boardFastenerTable(FILE *fp, const KOLP_FUGE *joint)
{
    const JointDesignResult &r = joint->fastenerResult;
    writeCells(fp, {{"k\316\\mod\316r", "-", 5, 2, 0, r.kmod},
                    {"n\316\\m,d\316r", "kN/m", 7, 4, 0, signedAcrossForce(joint)},
                    {"n\316\\l,d\316r", "kN/m", 7, 4, 0, alongRowForce(joint)},
                    {"Z\316\\d\316r", "N", 5, 0, 0, r.axialForce},
                    {"F\316\\v,d\316r", "N", 5, 0, 0, r.lateralForce},
                    {"F\316\\vR,d\316r", "N", 5, 0, 0, r.lateralCapacity},
                    {"F\316\\axR,d\316r", "N", 5, 0, 0, r.axialCapacity},
                    {"U\316\\Fv\316r", "-", 5, 2, 1, r.lateralUtilisation},
                    {"U\316\\Fax\316r", "-", 5, 2, 1, r.axialUtilisation},
                    {"U\316\\kom\316r", "-", 5, 2, 1, r.interactionUtilisation},
                    {"U\316\\VM\316r", "-", 5, 2, 1, r.fastenerUtilisation}});
}

}  // namespace

void printJointDesignForces(FILE *fp, const FugeForceBlock &forces)
{
    // Forces per metre of joint in kN/m, moments in kNm/m, as the joint check stores them.
    std::vector<Cell> cells;
    if (print01::plateMode())
        cells.insert(cells.end(), {{"V\316\\n,d\316r", "kN/m", 10, 3, 0, forces.pn},
                                   {"M\316\\l,d\316r", "kNm/m", 10, 3, 0, forces.ml},
                                   {"M\316\\m,d\316r", "kNm/m", 10, 3, 0, forces.mm}});
    if (print01::inPlaneMode())
        cells.insert(cells.end(), {{"N\316\\l,d\316r", "kN/m", 10, 3, 0, forces.pl},
                                   {"V\316\\m,d\316r", "kN/m", 10, 3, 0, forces.pm},
                                   {"M\316\\n,d\316r", "kNm/m", 10, 3, 0, forces.mn}});
    // The signs are those stated once above the joint diagrams of the chapter; the blocks'
    // tables keep them (n_m,d beside V_m,d).
    Print_Pvl_Text(fp, "Bemessungsschnittgr\224\341en (Vorzeichen wie in den Fugendiagrammen)");
    if (!cells.empty())
        writeCells(fp, cells);
}

void MEBA95_DATA::printFastenerCheckScrewCross(FILE *fp, const KOLP_FUGE *joint)
{
    if (!fp || !joint)
        return;
    const JointDesignResult &r = joint->fastenerResult;
    Print_Pvl_Heading(fp, 3, "Verbindungsmittel mit maximaler Ausnutzung bei s = %.0lf mm",
                      governingFastenerPosition(joint));
    Print_Pvl_Text(fp, "\316bNachweis der Kr\204fte im Schraubenkreuz");
    Print_Pvl_Text(fp, "Die Ergebnisse beziehen sich auf je ein Schraubenkreuz (2 Schrauben)");
    countText(fp, joint, true);
    Print_Pvl_Text(fp, "F\316\\xy,d\316r = |N\316\\l,d\316r| e\316\\x\316r, F\316\\y,d\316r = |V\316\\m,d\316r| "
                       "e\316\\x\316r, F\316\\z,d\316r = |V\316\\n,d\316r| e\316\\x\316r");
    const bool moment = std::fabs(r.momentUtilisation) > 1e-6;
    // The one factor of the screws' axial force that U_Fax and U_kom take, with where it comes
    // from: the screws' axis or the larger constant of the check.
    const double kAx = crossedScrewAxialFactor(), kAxis = crossedScrewAxisFactor();
    Print_Pvl_Text(fp, "F\316\\ax,d\316r = k\316\\ax\316r (F\316\\y,d\316r + F\316\\z,d\316r): Axialkraft der "
                       "h\224her belasteten Schraube");
    Print_Pvl_Text(fp, "k\316\\ax\316r = max(1 / (2 cos %.0lf\370); sqrt(5)) = max(%.3lf; %.3lf) = %.3lf",
                   JOINT_CROSSED_SCREW_ANGLE, kAxis, JOINT_CROSSED_SCREW_SAFE_FACTOR, kAx);
    if (kAx > kAxis)
        Print_Pvl_Text(fp, "angesetzt sqrt(5) statt 1 / (2 cos %.0lf\370) der Schraubenachse (auf der sicheren Seite)",
                       JOINT_CROSSED_SCREW_ANGLE);
    Print_Pvl_Text(fp, "U\316\\Fv\316r  = F\316\\xy,d\316r / (2 F\316\\v,Rd\316r)");
    Print_Pvl_Text(fp, "U\316\\Fax\316r = k\316\\ax\316r (F\316\\y,d\316r + F\316\\z,d\316r) / F\316\\ax,Rd\316r");
    Print_Pvl_Text(fp, "U\316\\kom\316r = (F\316\\xy,d\316r / (2 F\316\\v,Rd\316r))\316/2\316r + (k\316\\ax\316r "
                       "(F\316\\y,d\316r + F\316\\z,d\316r) / F\316\\ax,Rd\316r)\316/2\316r");
    if (moment)
        Print_Pvl_Text(fp, "U\316\\My\316r = M\316\\y,d\316r / M\316\\yR,d\316r mit M\316\\y,d\316r = "
                           "|M\316\\l,d\316r| e\316\\x\316r");
    Print_Pvl_Text(fp, "U = max(%sU\316\\Fv\316r; U\316\\Fax\316r; U\316\\kom\316r)",
                   moment ? "U\316\\My\316r; " : "");
    interactionText(fp);
    springSourceLines(fp, joint);
    picture(fp, "trsv_wirkg_fgkr", 5.75, 2.85);
    combinationText(fp, r);
    printJointDesignForces(fp, joint->governingForces);
    std::vector<Cell> cells{{"k\316\\mod\316r", "-", 5, 2, 0, r.kmod}};
    if (moment)
        cells.insert(cells.end(), {{"M\316\\y,d\316r", "Nm", 5, 2, 0, r.moment},
                                   {"M\316\\yR,d\316r", "Nm", 5, 2, 0, r.momentCapacity}});
    cells.insert(cells.end(), {{"F\316\\xy,d\316r", "N", 5, 0, 0, r.forceL},
                               {"F\316\\y,d\316r", "N", 5, 0, 0, r.forceM},
                               {"F\316\\z,d\316r", "N", 5, 0, 0, r.forceN},
                               {"F\316\\v,Rd\316r", "N", 5, 0, 0, r.lateralCapacity},
                               {"F\316\\ax,Rd\316r", "N", 5, 0, 0, r.axialCapacity}});
    if (moment)
        cells.push_back({"U\316\\My\316r", "-", 5, 2, 1, r.momentUtilisation});
    cells.insert(cells.end(), {{"U\316\\Fv\316r", "-", 5, 2, 1, r.lateralUtilisation},
                               {"U\316\\Fax\316r", "-", 5, 2, 1, r.axialUtilisation},
                               {"U\316\\kom\316r", "-", 5, 2, 1, r.interactionUtilisation},
                               {"U", "-", 5, 2, 1, r.connectorUtilisation}});
    writeCells(fp, cells);
    jointVerdictLine(fp, joint, kConnection, r.connectorUtilisation);
}

void MEBA95_DATA::printFastenerCheckBoardOneSide(FILE *fp, const KOLP_FUGE *joint)
{
    if (!fp || !joint)
        return;
    const JointDesignResult &r = joint->fastenerResult;
    const FugeNachweisBoardInput &in = joint->governingInput.values.board;
    Print_Pvl_Heading(fp, 3, "Verbindungsmittel mit maximaler Ausnutzung bei s = %.0lf mm",
                      governingFastenerPosition(joint));
    Print_Pvl_Text(fp, "Die Ergebnisse beziehen sich auf eine Fuge von 1 m L\204nge");
    const bool opens = momentOpensBoard(joint->connectionType, joint->governingForces.ml);
    if (opens)
        Print_Pvl_Text(fp, "%s Momente werden in ein Kr\204ftepaar mit Zugkraft im Sto\341brett und Druckzone in der "
                           "Platte zerlegt.",
                       joint->connectionType == FUGE_STOSSBRETT_OBEN ? "Negative" : "Positive");
    countText(fp, joint, false);
    Print_Pvl_Text(fp, "e\316\\D\316r = %.0lf mm, e\316\\Z\316r = %.0lf mm", in.leverBoard, in.edgeDistanceCopy);
    if (opens)
        Print_Pvl_Text(fp, "|n\316\\m,d\316r| = |V\316\\m,d\316r| + |M\316\\l,d\316r| / e\316\\M\316r mit "
                           "e\316\\M\316r = %.0lf mm, Zug negativ",
                       in.leverPanel);
    else
        Print_Pvl_Text(fp, "n\316\\m,d\316r = V\316\\m,d\316r");
    alongRowForceLines(fp, joint, "");
    Print_Pvl_Text(fp, "Z\316\\d\316r  = |V\316\\n,d\316r| e\316\\x\316r e\316\\D\316r / (e\316\\D\316r - e\316\\Z\316r)%s",
                   rowDivisor(joint).c_str());
    boardFastenerFormulas(fp);
    springSourceLines(fp, joint);
    picture(fp, "trsv_ubertragg_fugenquerkraefte", 6.31, 2.2);
    governingCombinationText(fp, joint, false);
    printJointDesignForces(fp, joint->governingForces);
    boardFastenerTable(fp, joint);
    jointVerdictLine(fp, joint, kFasteners, r.fastenerUtilisation);
    if (r.axialCapacity < 0.0001)
        Print_Pvl_Text(fp, "\316bVerbindungsmittel kann keine Axialkr\204fte aufnehmen!");
}

void MEBA95_DATA::printFastenerCheckBoardsBothSides(FILE *fp, const KOLP_FUGE *joint)
{
    if (!fp || !joint)
        return;
    const FugeNachweisBoardInput &in = joint->governingInput.values.board;
    Print_Pvl_Heading(fp, 3, "Verbindungsmittel mit maximaler Ausnutzung bei s = %.0lf mm",
                      governingFastenerPosition(joint));
    Print_Pvl_Text(fp, "Die Ergebnisse beziehen sich auf eine Fuge von 1 m L\204nge");
    countText(fp, joint, false);
    Print_Pvl_Text(fp, "e\316\\D\316r = %.0lf mm, e\316\\Z\316r = %.0lf mm, e\316\\M\316r = %.0lf mm", in.leverBoard,
                   in.edgeDistanceCopy, in.restThickness + joint->governingInput.boardThickness);
    // The forces as the check takes them (and the table below lists them): per board half the
    // across force and the moment as the couple of both boards, the full force along the joint
    // (on the safe side).
    Print_Pvl_Text(fp, "|n\316\\m,d\316r| = |V\316\\m,d\316r|/2 + |M\316\\l,d\316r|/e\316\\M\316r mit dem Vorzeichen "
                       "von V\316\\m,d\316r");
    alongRowForceLines(fp, joint, "n\316\\l,d\316r: volle L\204ngskraft je Sto\341brett");
    Print_Pvl_Text(fp, "Z\316\\d\316r  = |V\316\\n,d\316r|/2 e\316\\x\316r e\316\\D\316r / (e\316\\D\316r - e\316\\Z\316r)%s",
                   rowDivisor(joint).c_str());
    boardFastenerFormulas(fp);
    springSourceLines(fp, joint);
    governingCombinationText(fp, joint, false);
    printJointDesignForces(fp, joint->governingForces);
    boardFastenerTable(fp, joint);
    jointVerdictLine(fp, joint, kFasteners, joint->fastenerResult.fastenerUtilisation);
}

void MEBA95_DATA::printFastenerCheckSlot(FILE *fp, const KOLP_FUGE *joint)
{
    if (!fp || !joint)
        return;
    const JointDesignResult &r = joint->fastenerResult;
    Print_Pvl_Heading(fp, 3, "Nachweis der Rothoblaas SLOT90 - Verbinder mit maximaler Ausnutzung bei s = %.0lf mm",
                      governingFastenerPosition(joint));
    Print_Pvl_Text(fp, "Die Ergebnisse beziehen sich auf eine Fuge von 1 m L\204nge");
    countText(fp, joint, false);
    springSourceLines(fp, joint);
    // The connector takes the force across the joint: F_x,d = V_m,d e_x with its sign.
    Print_Pvl_Text(fp, "F\316\\x,d\316r = V\316\\m,d\316r e\316\\x\316r = %.3lf kN/m \236 %.0lf mm = %.0lf N",
                   joint->governingForces.pm, checkedSpacing(joint), r.connectorForce1);
    Print_Pvl_Text(fp, "U  = |F\316\\x,d\316r| / F\316\\x,Rd\316r");
    writeCells(fp, {{"k\316\\mod\316r", "-", 5, 2, 0, r.kmod},
                    {"F\316\\x,d\316r", "N", 5, 0, 0, r.connectorForce1},
                    {"F\316\\x,Rd\316r", "N", 5, 0, 0, r.connectorCapacity1},
                    {"U", "-", 5, 2, 1, r.connectorUtilisation}});
    jointVerdictLine(fp, joint, kConnection, r.connectorUtilisation);
}

void MEBA95_DATA::printFastenerCheckXfix(FILE *fp, const KOLP_FUGE *joint)
{
    if (!fp || !joint)
        return;
    const JointDesignResult &r = joint->fastenerResult;
    Print_Pvl_Heading(fp, 3, "Nachweis der X-fix C%s - Verbinder mit maximaler Ausnutzung bei s = %.0lf mm",
                      joint->connectionType == FUGE_XFIX_C45 ? "45" : "90", governingFastenerPosition(joint));
    Print_Pvl_Text(fp, "F\316\\x,d\316r = N\316\\l,d\316r e\316\\x\316r, F\316\\y,d\316r = V\316\\m,d\316r "
                       "e\316\\x\316r mit e\316\\x\316r = %.0lf mm",
                   checkedSpacing(joint));
    Print_Pvl_Text(fp, "U\316\\x\316r  = |F\316\\x,d\316r| / F\316\\x,Rd\316r");
    Print_Pvl_Text(fp, "U\316\\y\316r  = |F\316\\y,d\316r| / F\316\\y,Rd\316r");
    Print_Pvl_Text(fp, "U\316\\kom\316r  = U\316\\x\316r\375 + U\316\\y\316r\375");
    Print_Pvl_Text(fp, "U = max(U\316\\x\316r; U\316\\y\316r; U\316\\kom\316r)");
    interactionText(fp);
    springSourceLines(fp, joint);
    printJointDesignForces(fp, joint->governingForces);
    writeCells(fp, {{"k\316\\mod\316r", "-", 5, 2, 0, r.kmod},
                    {"F\316\\x,d\316r", "N", 5, 0, 0, r.connectorForce1},
                    {"F\316\\x,Rd\316r", "N", 5, 0, 0, r.connectorCapacity1},
                    {"F\316\\y,d\316r", "N", 5, 0, 0, r.connectorForce2},
                    {"F\316\\y,Rd\316r", "N", 5, 0, 0, r.connectorCapacity2},
                    {"U\316\\x\316r", "-", 5, 2, 1, r.connectorUtilisation1},
                    {"U\316\\y\316r", "-", 5, 2, 1, r.connectorUtilisation2},
                    {"U\316\\kom\316r", "-", 5, 2, 1, r.connectorInteraction},
                    {"U", "-", 5, 2, 1, r.connectorUtilisation}});
    jointVerdictLine(fp, joint, kConnection, r.connectorUtilisation);
}

// ---- The governing splice board of a joint (connection types 0 to 2) ---------------------------

namespace {

const char *const kStress = "N/mm\316/2\316r";

// The net sections of the board check from the joint-check input: along the joint (l) the net
// section per metre of joint, across it (m) the half net board; a one-sided board's list starts
// with its lever.
struct BoardSections {
    double A1, W1, I1, A2, W2, I2;
};

BoardSections boardSections(const KOLP_FUGE *joint)
{
    const FugeNachweisBoardInput &b = joint->governingInput.values.board;
    const double *s = b.section + (joint->connectionType == FUGE_STOSSBRETT_BEIDSEITIG ? 0 : 1);
    return {s[5], s[6], s[7], s[1], s[2], s[3]};
}

void sectionLine(FILE *fp, double A, double W, double I, const char *addition)
{
    Print_Pvl_Text(fp, "A\316\\n\316r = %.0lf mm\316/2\316r/m, W\316\\n\316r = %.0lf mm\316/3\316r/m, I\316\\n\316r = %.0lf "
                       "mm\316/4\316r/m%s",
                   A, W, I, addition);
}

// The across-joint force of the m check: p_l of the point's forces, half of it per board on
// both faces.
double acrossNormalForce(const KOLP_FUGE *joint)
{
    const double pl = joint->boardResult.forces.pl;
    return joint->connectionType == FUGE_STOSSBRETT_BEIDSEITIG ? 0.5 * pl : pl;
}

// The m section of a timber board is printed when it carries a moment or a normal force (m_md
// is 0: the check across the joint has no bending).
bool hasAcrossSection(double mmd, double nm)
{
    return std::fabs(mmd) > 0.001 || nm != 0.0;
}

// The heading of a board block: the position of the point where the board check governs.
double governingBoardPosition(const KOLP_FUGE *joint)
{
    // The board is rated at the nodes of the fastener's share: its state keeps where.
    const JointDesignResult &r = joint->boardResult;
    return r.stationSet ? r.station : joint->relativePosition(r.governingPoint) * joint->length();
}

// The board's shear stresses with their formula and inputs (the names of the design-force
// table): tau from V_1 = |V_n,d| + |M_m,d| / e_M and V_2 = |N_l,d| + |M_n,d| / z over the net
// section per metre A_n, on both faces half of each per board. The moments enter as the forces of
// their couples: m_m through the thickness (lever e_M), m_n between the fastener rows (lever z).
void boardShearLines(FILE *fp, const KOLP_FUGE *joint, double A, bool bothFaces)
{
    const JointDesignResult &r = joint->boardResult;
    const FugeForceBlock &f = r.forces;
    const char *factor = bothFaces ? "750" : "1500";
    if (print01::plateMode()) {
        Print_Pvl_Text(fp, "\326\316\\\207,d\316r = %s (|V\316\\n,d\316r| + |M\316\\m,d\316r| / e\316\\M\316r) / A\316\\n\316r "
                           "mit e\316\\M\316r = %.0lf mm",
                       factor, jointThicknessLever(joint->governingInput));
        Print_Pvl_Text(fp, "\326\316\\\207,d\316r = %s (%.3lf kN/m + %.3lf kNm/m / %.4lf m) / %.0lf mm\316/2\316r/m = %.2lf %s",
                       factor, std::fabs(f.pn), std::fabs(f.mm), jointThicknessLever(joint->governingInput) / 1000.0,
                       A, r.tau1, kStress);
    }
    if (print01::inPlaneMode()) {
        const double z = jointRowLever(joint->governingInput);
        Print_Pvl_Text(fp, "\326\316\\\206,d\316r = %s (|N\316\\l,d\316r| + |M\316\\n,d\316r| / z) / A\316\\n\316r "
                           "mit z = %.0lf mm, Abstand der Verbindungsmittelreihen",
                       factor, z);
        Print_Pvl_Text(fp, "\326\316\\\206,d\316r = %s (%.3lf kN/m + %.3lf kNm/m / %.4lf m) / %.0lf mm\316/2\316r/m = %.2lf %s",
                       factor, std::fabs(f.pl), std::fabs(f.mn), z / 1000.0, A, r.tau2, kStress);
    }
}

// The shear of a steel or aluminium board's section along the joint line from both shear forces
// (each board on both faces half of them), the moments as the forces of their couples.
void metalShearLines(FILE *fp, const KOLP_FUGE *joint, double A, bool bothFaces)
{
    const JointDesignResult &r = joint->boardResult;
    const FugeForceBlock &f = r.forces;
    const double z = jointRowLever(joint->governingInput);
    const double eM = jointThicknessLever(joint->governingInput);
    const char *half = bothFaces ? "(" : "";
    const char *halfEnd = bothFaces ? ")/2" : "";
    Print_Pvl_Text(fp, "z = %.0lf mm, Abstand der Verbindungsmittelreihen; e\316\\M\316r = %.0lf mm", z, eM);
    Print_Pvl_Text(fp, "V\316\\1\316r = %s|V\316\\n,d\316r| + |M\316\\m,d\316r| / e\316\\M\316r%s = %s%.3lf kN/m + %.3lf "
                       "kNm/m / %.4lf m%s = %.3lf kN/m",
                   half, halfEnd, half, std::fabs(f.pn), std::fabs(f.mm), eM / 1000.0, halfEnd, r.boardShear1);
    Print_Pvl_Text(fp, "V\316\\2\316r = %s|N\316\\l,d\316r| + |M\316\\n,d\316r| / z%s = %s%.3lf kN/m + %.3lf "
                       "kNm/m / %.4lf m%s = %.3lf kN/m",
                   half, halfEnd, half, std::fabs(f.pl), std::fabs(f.mn), z / 1000.0, halfEnd, r.boardShear2);
    Print_Pvl_Text(fp, "\326\316\\%sv,d\316r = 1500 sqrt(V\316\\1\316r\375 + V\316\\2\316r\375) / A\316\\n\316r mit "
                       "A\316\\n\316r = %.0lf mm\316/2\316r/m",
                   bothFaces ? "" : "l-", A);
}

// How a steel or aluminium board's stresses and utilisations follow from its forces, section and
// strengths: the one-sided board's section along the joint line ("l-") beside its half boards
// ("m-", their largest); on both faces the one section of each board.
void metalStressFormulas(FILE *fp, bool oneSided)
{
    if (oneSided) {
        Print_Pvl_Text(fp, "\314\316\\l-y,d\316r = 1000 N\316\\b,d\316r / A\316\\n\316r \361 10\316/6\316r "
                           "|M\316\\b,d\316r| / W\316\\n\316r, am Rand, an dem sich beide addieren");
        Print_Pvl_Text(fp, "\314\316\\sv,d\316r = sqrt(\314\316\\y,d\316r\316/2\316r + 3 \326\316\\v,d\316r\316/2\316r) "
                           "je Schnitt, f\316\\v,d\316r = f\316\\y,d\316r / sqrt(3)");
        Print_Pvl_Text(fp, "U\316\\l-\314sv\316r = \314\316\\l-sv,d\316r / f\316\\y,d\316r, U\316\\m-\314sv\316r = "
                           "\314\316\\m-sv,d\316r / f\316\\y,d\316r, U\316\\\314\316r = |\314\316\\l-y,d\316r| / "
                           "f\316\\y,d\316r, U\316\\\326\316r = max(\326\316\\l-v,d\316r; \326\316\\m-v,d\316r) / "
                           "f\316\\v,d\316r");
        return;
    }
    Print_Pvl_Text(fp, "\314\316\\y,d\316r = 1000 N\316\\b,d\316r / A\316\\n\316r \361 10\316/6\316r |M\316\\b,d\316r| / "
                       "W\316\\n\316r, am Rand, an dem sich beide addieren");
    Print_Pvl_Text(fp, "\314\316\\sv,d\316r = sqrt(\314\316\\y,d\316r\316/2\316r + 3 \326\316\\v,d\316r\316/2\316r), "
                       "f\316\\v,d\316r = f\316\\y,d\316r / sqrt(3)");
    Print_Pvl_Text(fp, "U\316\\\314sv\316r = \314\316\\sv,d\316r / f\316\\y,d\316r, U\316\\\314\316r = "
                       "|\314\316\\y,d\316r| / f\316\\y,d\316r, U\316\\\326\316r = \326\316\\v,d\316r / f\316\\v,d\316r");
}

// The board's own force is named N_b,d (tension positive), apart from the force across the joint
// V_m,d of the design-force table (the analysis's sign, < 0 pulling the joint apart): said where
// both stand.
void boardForceNote(FILE *fp, bool bothFaces)
{
    if (bothFaces)
        Print_Pvl_Text(fp, "N\316\\b,d\316r, M\316\\b,d\316r: Kraft und Moment in einem Brett, Zug positiv");
    else
        Print_Pvl_Text(fp, "N\316\\b,d\316r, M\316\\b,d\316r: Kraft und Moment im Brett, Zug positiv;\neine "
                           "auseinandergezogene Fuge (V\316\\m,d\316r < 0) zieht das Brett");
}

// The l table of a timber board (14 columns), per metre of joint (both faces: per board).
void timberAlongTable(FILE *fp, const JointDesignResult &r)
{
    // The normal stress under the name of the strength the check rated it against: sigma_c,d
    // (with f_c,d) for a negative board force, sigma_t,d (with f_t,d) else.
    const bool compression = r.boardNormalForce < 0.0;
    const double sigmaN = compression ? r.sigmaC : r.sigmaT;
    const char *sigmaName = compression ? "\314\316\\c,d\316r" : "\314\316\\t,d\316r";
    // The board's own force and moment (per board on both faces), per metre of joint.
    std::vector<Cell> cells{{"k\316\\mod\316r", "-", 5, 2, 0, r.kmod},
                            {"N\316\\b,d\316r", "kN/m", 7, 3, 0, r.boardNormalForce},
                            {"M\316\\b,d\316r", "kNm/m", 7, 3, 0, r.boardMoment}};
    cells.insert(cells.end(), {{"f\316\\m,d\316r", kStress, 5, 2, 0, r.fmd},
                               {"f\316\\t,d\316r", kStress, 5, 2, 0, r.ftd},
                               {"f\316\\c,d\316r", kStress, 5, 2, 0, r.fcd},
                               {"f\316\\v\207,d\316r", kStress, 5, 2, 0, r.fvd1},
                               {"f\316\\v\206,d\316r", kStress, 5, 2, 0, r.fvd2},
                               {sigmaName, kStress, 6, 2, 2, sigmaN},
                               {"\314\316\\m,d\316r", kStress, 6, 2, 2, r.sigmaM},
                               {"\326\316\\\207,d\316r", kStress, 6, 2, 2, r.tau1},
                               {"\326\316\\\206,d\316r", kStress, 5, 2, 2, r.tau2},
                               {"U\316\\\314\316r", "-", 5, 2, 1, r.sigmaUtilisation1},
                               {"U\316\\\326\316r", "-", 5, 2, 1, r.tauUtilisation}});
    writeCells(fp, cells);
}

// How the l table's stresses and utilisations follow from its forces, section and strengths:
// the board's normal stress under the name of the strength it is rated against, the bending
// stress, their interaction (compression squared, EN 1995-1-1 6.2.4; without a moment the
// normal stress alone) and the larger of the two shear ratios.
void timberAlongFormulas(FILE *fp, const JointDesignResult &r)
{
    const bool compression = r.boardNormalForce < 0.0;
    const bool bending = std::fabs(r.boardMoment) > 1e-4;
    const char *sigma = compression ? "\314\316\\c,d\316r" : "\314\316\\t,d\316r";
    const char *strength = compression ? "f\316\\c,d\316r" : "f\316\\t,d\316r";
    Print_Pvl_Text(fp, "%s = 1000 N\316\\b,d\316r / A\316\\n\316r, \314\316\\m,d\316r = 10\316/6\316r |M\316\\b,d\316r| / "
                       "W\316\\n\316r",
                   sigma);
    if (!bending)
        Print_Pvl_Text(fp, "U\316\\\314\316r = |%s| / %s (ohne Moment)", sigma, strength);
    else if (compression)
        Print_Pvl_Text(fp, "U\316\\\314\316r = (%s / %s)\316/2\316r + \314\316\\m,d\316r / f\316\\m,d\316r", sigma, strength);
    else
        Print_Pvl_Text(fp, "U\316\\\314\316r = %s / %s + \314\316\\m,d\316r / f\316\\m,d\316r", sigma, strength);
    Print_Pvl_Text(fp, "U\316\\\326\316r = max(\326\316\\\207,d\316r / f\316\\v\207,d\316r; \326\316\\\206,d\316r / "
                       "f\316\\v\206,d\316r)");
}

// The normal stress of the m check as the joint check computed and rated it. The check takes the
// magnitude of the across force (a tension stress sigma_t,2 whatever the force's sign) and fills
// sigma_c,2 only for a negative stress: the column shows the stress the check stored, never the
// empty one of the other sign (a compressive n_m would otherwise print 0 beside its U).
double acrossStress(const JointDesignResult &r)
{
    return r.sigmaC2 < 0.0 ? r.sigmaC2 : r.sigmaT2;
}

// The m table of a timber board (9 columns).
void timberAcrossTable(FILE *fp, const JointDesignResult &r, double nm, bool bothFaces)
{
    writeCells(fp, {bothFaces ? Cell{"N\316\\l,d\316r/2", "kN/m", 7, 3, 0, nm} : Cell{"N\316\\l,d\316r", "kN/m", 7, 3, 0, nm},
                    {"m\316\\m,d\316r", "kNm/m", 7, 3, 0, 0.0},
                    {"f\316\\m,d\316r", kStress, 5, 2, 0, r.fmd2},
                    {"f\316\\t,d\316r", kStress, 5, 2, 0, r.ftd2},
                    {"f\316\\c,d\316r", kStress, 5, 2, 0, r.fcd2},
                    {"\314\316\\t,d\316r", kStress, 6, 2, 2, acrossStress(r)},
                    {"\314\316\\m,d\316r", kStress, 6, 2, 2, 0.0},
                    {"U\316\\\314\316r", "-", 5, 2, 1, r.sigmaUtilisation2},
                    {"U\316\\Deckbrett\316r", "-", 5, 3, 1, r.boardUtilisation}});
}

// Which strengths a section of a timber board takes: its stress runs across the joint (the
// section along the joint line) or along it (the half board), and so along the board's fibres
// (face grain) or across them, as the board lies.
void strengthDirectionLine(FILE *fp, const KOLP_FUGE *joint, bool stressAcrossJoint)
{
    const bool alongFibres = (joint->boardCrosswise != 0) == stressAcrossJoint;
    const char *stress = stressAcrossJoint ? "quer zur Fuge" : "l\204ngs der Fuge";
    const char *fibres = joint->boardMaterial == MAT_NADELHOLZ ? "Fasern" : "Decklagenfasern";
    const char *index = alongFibres ? "0" : "90";
    Print_Pvl_Text(fp, "Spannung %s, %s %s: f\316\\t,d\316r = f\316\\t,%s,d\316r, f\316\\c,d\316r = "
                       "f\316\\c,%s,d\316r",
                   stress, alongFibres ? "l\204ngs der" : "quer zu den", fibres, index, index);
}

// The partial factor the board's design strengths divide by: its material's row of the annex.
void boardGammaLine(FILE *fp, const KOLP_FUGE *joint)
{
    const JointDesignResult &r = joint->boardResult;
    const int ldc = r.forces.loadDurationClass;
    const char *row = gammaMRowName(joint->boardMaterial, joint->boardGrade, ldc == 6 || ldc == 7);
    Print_Pvl_Text(fp, "f\316\\d\316r = k\316\\mod\316r f\316\\k\316r / \300\316\\M\316r mit \300\316\\M\316r = %.2lf%s%s%s",
                   r.gammaM, *row ? " (" : "", row, *row ? ")" : "");
}

void timberSections(FILE *fp, const KOLP_FUGE *joint, bool bothFaces)
{
    const JointDesignResult &r = joint->boardResult;
    const BoardSections b = boardSections(joint);
    Print_Pvl_Text(fp, "\316_Beanspruchung in l-Richtung (Fugenrichtung)");
    sectionLine(fp, b.A1, b.W1, b.I1, "");
    strengthDirectionLine(fp, joint, true);
    boardGammaLine(fp, joint);
    boardForceNote(fp, bothFaces);
    timberAlongFormulas(fp, r);
    timberAlongTable(fp, r);
    boardShearLines(fp, joint, b.A1, bothFaces);
    const double nm = acrossNormalForce(joint);
    if (!hasAcrossSection(0.0, nm))
        return;
    Print_Pvl_Text(fp, "\316_Beanspruchung in m-Richtung (senkrecht zur Fugenrichtung)");
    sectionLine(fp, b.A2, b.W2, b.I2, "");
    strengthDirectionLine(fp, joint, false);
    // n_l,d runs along the joint: whichever its direction, it pulls the board at every fastener
    // on one side of it, so the check rates its size as a tension stress.
    Print_Pvl_Text(fp, "\314\316\\t,d\316r = 1000 |N\316\\l,d\316r%s| / A\316\\n\316r: Zug im Brett bei jeder Richtung der "
                       "Kraft l\204ngs der Fuge",
                   bothFaces ? "/2" : "");
    Print_Pvl_Text(fp, "U\316\\\314\316r = \314\316\\t,d\316r / f\316\\t,d\316r, U\316\\Deckbrett\316r = "
                       "max(U\316\\\314\316r, U\316\\\326\316r der l-Richtung; U\316\\\314\316r der m-Richtung)");
    timberAcrossTable(fp, r, nm, bothFaces);
}

}  // namespace

void MEBA95_DATA::printSpliceBoardCheck(FILE *fp, const KOLP_FUGE *joint)
{
    if (!fp || !joint)
        return;
    const JointDesignResult &r = joint->boardResult;
    const FugeNachweisBoardInput &in = joint->governingInput.values.board;
    const FugeForceBlock &f = joint->boardResult.forces;
    Print_Pvl_Heading(fp, 3, "Nachweis des eingelassenen Sto\341bretts mit maximaler Ausnutzung bei s = %.0lf mm",
                      governingBoardPosition(joint));
    governingCombinationText(fp, joint, true);
    boardPlaceOnlyText(fp, r);
    if (momentOpensBoard(joint->connectionType, f.ml)) {
        Print_Pvl_Text(fp, "%s Momente werden in ein Kr\204ftepaar mit Zugkraft im Sto\341brett und Druckzone in der "
                           "Platte zerlegt.\nDas Sto\341brett erh\204lt dann ein Moment aus exzentrischer Krafteinleitung.",
                       joint->connectionType == FUGE_STOSSBRETT_OBEN ? "Negative" : "Positive");
        Print_Pvl_Text(fp, "N\316\\b,d\316r = |M\316\\l,d\316r| / e\316\\M\316r - V\316\\m,d\316r mit "
                           "e\316\\M\316r = %.0lf mm, M\316\\b,d\316r = N\316\\b,d\316r t/2",
                       in.section[0]);
    }
    if (std::fabs(f.pn) > 1e-7)
        Print_Pvl_Text(fp, "M\316\\b,d\316r wird erh\224ht um: |V\316\\n,d\316r| e\316\\z\316r mit e\316\\z\316r = %.0lf mm",
                       in.edgeDistanceCopy);
    if (isMetalPlate(joint->boardMaterial)) {
        // The l check rates n_m,d and m_l,d of the table, the m check (its sections each on half
        // the net half board) the force along the joint p_l: named with its area, so that the
        // printed m stresses follow from printed values.
        metalShearLines(fp, joint, boardSections(joint).A1, false);
        Print_Pvl_Text(fp, "Spannungen in m-Richtung aus N\316\\l,d\316r = %.3lf kN/m auf A\316\\n\316r/2 = %.0lf "
                           "mm\316/2\316r",
                       acrossNormalForce(joint), 0.5 * boardSections(joint).A2);
        Print_Pvl_Text(fp, "\326\316\\m-v,d\316r = 1500 max(|M\316\\m,d\316r| / e\316\\M\316r; |M\316\\n,d\316r| / z) / "
                       "(A\316\\n\316r/2)");
        boardForceNote(fp, false);
        metalStressFormulas(fp, true);
        writeCells(fp, {{"N\316\\b,d\316r", "kN/m", 6, 2, 0, r.boardNormalForce},
                        {"M\316\\b,d\316r", "kNm/m", 7, 3, 0, r.boardMoment},
                        {"f\316\\y,d\316r", kStress, 6, 2, 0, r.fyd},
                        {"f\316\\v,d\316r", kStress, 6, 2, 0, r.tauyd},
                        {"\314\316\\l-y,d\316r", kStress, 7, 2, 0, r.sigma1},
                        {"\326\316\\l-v,d\316r", kStress, 7, 2, 2, r.tau1},
                        {"\314\316\\l-sv,d\316r", kStress, 7, 2, 2, r.sigmaV1},
                        {"U\316\\l-\314sv\316r", "-", 5, 2, 1, r.equivalentUtilisation1},
                        {"\314\316\\m-y,d\316r", kStress, 7, 2, 0, std::max(r.sigma2, r.sigma3)},
                        {"\326\316\\m-v,d\316r", kStress, 7, 2, 2, std::max(r.tau2, r.tau3)},
                        {"\314\316\\m-sv,d\316r", kStress, 7, 2, 2, std::max(r.sigmaV2, r.sigmaV3)},
                        {"U\316\\m-\314sv\316r", "-", 5, 2, 1,
                         std::max(r.equivalentUtilisation2, r.equivalentUtilisation3)},
                        {"U\316\\\314\316r", "-", 5, 2, 1, r.sigmaUtilisation1},
                        {"U\316\\\326\316r", "-", 5, 2, 1, r.tauUtilisation}});
    } else {
        timberSections(fp, joint, false);
    }
    jointVerdictLine(fp, joint, "der Fuge", jointMaximum(joint));
}

void MEBA95_DATA::printSpliceBoardsCheck(FILE *fp, const KOLP_FUGE *joint)
{
    if (!fp || !joint)
        return;
    const JointDesignResult &r = joint->boardResult;
    const FugeNachweisBoardInput &in = joint->governingInput.values.board;
    const BoardSections b = boardSections(joint);
    Print_Pvl_Heading(fp, 3, "Nachweis der eingelassenen Sto\341bretter mit maximaler Ausnutzung bei s = %.0lf mm",
                      governingBoardPosition(joint));
    governingCombinationText(fp, joint, true);
    boardPlaceOnlyText(fp, r);
    sectionLine(fp, b.A1, b.W1, b.I1, " (Nachweis f\201r ein Sto\341brett)");
    Print_Pvl_Text(fp, "N\316\\b,d\316r = |V\316\\m,d\316r|/2 + |M\316\\l,d\316r| / e\316\\M\316r mit e\316\\M\316r = %.0lf mm",
                   in.restThickness + joint->governingInput.boardThickness);
    Print_Pvl_Text(fp, "M\316\\b,d\316r = N\316\\b,d\316r t/2 + |V\316\\n,d\316r|/2 e\316\\z\316r mit e\316\\z\316r = %.0lf mm",
                   in.edgeDistanceCopy);
    if (isMetalPlate(joint->boardMaterial)) {
        metalShearLines(fp, joint, b.A1, true);
        boardForceNote(fp, true);
        metalStressFormulas(fp, false);
        writeCells(fp, {{"N\316\\b,d\316r", "kN/m", 7, 3, 0, r.boardNormalForce},
                        {"M\316\\b,d\316r", "kNm/m", 7, 3, 0, r.boardMoment},
                        {"f\316\\y,d\316r", kStress, 6, 2, 0, r.fyd},
                        {"f\316\\v,d\316r", kStress, 6, 2, 0, r.tauyd},
                        {"\314\316\\y,d\316r", kStress, 7, 2, 0, r.sigma1},
                        {"\326\316\\v,d\316r", kStress, 7, 2, 2, r.tau1},
                        {"\314\316\\sv,d\316r", kStress, 7, 2, 2, r.sigmaV1},
                        {"U\316\\\314sv\316r", "-", 5, 2, 1, r.equivalentUtilisation1},
                        {"U\316\\\314\316r", "-", 5, 2, 1, r.sigmaUtilisation1},
                        {"U\316\\\326\316r", "-", 5, 2, 1, r.tauUtilisation}});
    } else {
        timberSections(fp, joint, true);
    }
    jointVerdictLine(fp, joint, "der Fuge", jointMaximum(joint));
}
