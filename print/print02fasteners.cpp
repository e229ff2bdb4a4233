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

#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/programfolders.h"
#include "mutools/mupvlwrt.h"
#include "platform/text/dostext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// "Bei einem Verbindungsmittelabstand ..." with the spacing a (mm); nothing for a spacing that
// gives no count.
void countText(FILE *fp, double a, bool pairs)
{
    if (!(a > 0.0))
        return;
    Print_Pvl_Text(fp, "Bei einem Verbindungsmittelabstand von %.0lf mm ergeben sich %.3lf Verbindungsmittel%s pro Meter",
                   a, 1000.0 / a, pairs ? "paare" : "");
}

// The raw picture record of a drawing of the data folder, named with ".ocm".
void picture(FILE *fp, const char *file, double width, double height)
{
    char *folder = toDosText(sibling_data_folder);
    const std::string name = std::string(folder ? folder : "") + file;
    std::free(folder);
    std::fprintf(fp, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
    std::fprintf(fp, "-1\n");
    std::fprintf(fp, "0 %lf 0 %lf\n", width, height);
    std::fprintf(fp, "27 0 %lf %s.ocm\n", height, name.c_str());
    std::fprintf(fp, "-1\n");
}

}  // namespace

namespace print02 {

void verdictLine(FILE *fp, const char *subject, double value)
{
    char text[300];
    if (value > 1.005) {
        std::snprintf(text, sizeof text, "Maximale Ausnutzung %s U\316\\max\316r = %.2lf > 1 => \316bNachweis nicht erf\201llt\316r",
                      subject, value);
        Print_Pvl_Warning(fp, text, 0);
    } else {
        std::snprintf(text, sizeof text, "Maximale Ausnutzung %s U\316\\max\316r = %.2lf %s 1 => \316bNachweis erf\201llt\316r",
                      subject, value, "\363");
        Print_Pvl_Warning(fp, text, 1);
    }
}

}  // namespace print02

namespace {

const char *const kConnection = "der Verbindung";
const char *const kFasteners = "der Verbindungsmittel";

// The table of the splice-board fasteners (types 0 to 2).
void boardFastenerTable(FILE *fp, const KOLP_FUGE *joint)
{
    const JointDesignResult &r = joint->fastenerResult;
    writeCells(fp, {{"k\316\\mod\316r", "-", 5, 2, 0, r.kmod},
                    {"n\316\\m,d\316r", "kN/m", 7, 4, 0, r.acrossForce},
                    {"n\316\\l,d\316r", "kN/m", 7, 4, 0, joint->governingForces.pl},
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
    Print_Pvl_Text(fp, "Bemessungsschnittgr\224\341en");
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
    Print_Pvl_Text(fp, "Die Ergebnisse beziehen sich auf auf je ein Schraubenkreuz (2 Schrauben)");
    countText(fp, joint->spacing, true);
    Print_Pvl_Text(fp, "U\316\\Fv\316r  = F\316\\xy,d\316r / (2 F\316\\v,Rd\316r)");
    Print_Pvl_Text(fp, "U\316\\Fax\316r = (F\316\\y,d\316r + F\316\\z,d\316r) / (sqrt(2) F\316\\ax,Rd\316r)");
    Print_Pvl_Text(fp, "U\316\\kom\316r = (F\316\\xy,d\316r / (2 F\316\\v,Rd\316r))\316/2\316r + ((F\316\\y,d\316r + "
                       "F\316\\z,d\316r) / (sqrt(2) F\316\\ax,Rd\316r))\316/2\316r");
    picture(fp, "trsv_wirkg_fgkr", 5.75, 2.85);
    printJointDesignForces(fp, joint->governingForces);
    const bool moment = std::fabs(r.momentUtilisation) > 1e-6;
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
    print02::verdictLine(fp, kConnection, r.connectorUtilisation);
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
    if (momentOpensBoard(joint->connectionType, joint->governingForces.ml)) {
        Print_Pvl_Text(fp, "%s Momente werden in ein Kr\204ftepaar mit Zugkraft im Sto\341brett und Druckzone in der "
                           "Platte zerlegt.",
                       joint->connectionType == FUGE_STOSSBRETT_OBEN ? "Negative" : "Positive");
        Print_Pvl_Text(fp, "n\316\\m,d\316r wird erh\224ht um: m\316\\yy,d\316r / e\316\\M\316r mit e\316\\M\316r = %.0lf mm",
                       in.leverPanel);
    }
    countText(fp, joint->spacing, false);
    Print_Pvl_Text(fp, "e\316\\D\316r = %.0lf mm, e\316\\Z\316r = %.0lf mm", in.leverBoard, in.edgeDistanceCopy);
    Print_Pvl_Text(fp, "F\316\\v,d\316r  = sqrt (n\316\\m,d\316r\375 + n\316\\l,d\316r\375) e\316\\x\316r");
    Print_Pvl_Text(fp, "Z\316\\d\316r  = q\316\\z,d\316r e\316\\x\316r e\316\\D\316r / (e\316\\D\316r - e\316\\Z\316r)");
    picture(fp, "trsv_ubertragg_fugenquerkraefte", 6.31, 2.2);
    printJointDesignForces(fp, joint->governingForces);
    boardFastenerTable(fp, joint);
    print02::verdictLine(fp, kFasteners, r.fastenerUtilisation);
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
    countText(fp, joint->governingInput.spacing, false);
    Print_Pvl_Text(fp, "e\316\\D\316r = %.0lf mm, e\316\\Z\316r = %.0lf mm, e\316\\M\316r = %.0lf mm", in.leverBoard,
                   in.edgeDistanceCopy, in.restThickness + joint->governingInput.boardThickness);
    Print_Pvl_Text(fp, "n\316\\l,d\316r wird erh\224ht um: m\316\\d\316r / e\316\\M\316r");
    Print_Pvl_Text(fp, "F\316\\v,d\316r  = sqrt ((n\316\\m,d\316r/2 + m\316\\l,d\316r/e\316\\M\316r)\375 + "
                       "(n\316\\l,d\316r/2)\375) e\316\\x\316r");
    Print_Pvl_Text(fp, "Z\316\\d\316r  = q\316\\z,d\316r/2 e\316\\x\316r e\316\\D\316r / (e\316\\D\316r - e\316\\Z\316r)");
    printJointDesignForces(fp, joint->governingForces);
    boardFastenerTable(fp, joint);
    print02::verdictLine(fp, kFasteners, joint->fastenerResult.fastenerUtilisation);
}

void MEBA95_DATA::printFastenerCheckSlot(FILE *fp, const KOLP_FUGE *joint)
{
    if (!fp || !joint)
        return;
    const JointDesignResult &r = joint->fastenerResult;
    Print_Pvl_Heading(fp, 3, "Nachweis der Rothoblaas SLOT90 - Verbinder mit maximaler Ausnutzung bei s = %.0lf mm",
                      governingFastenerPosition(joint));
    Print_Pvl_Text(fp, "Die Ergebnisse beziehen sich auf eine Fuge von 1 m L\204nge");
    countText(fp, joint->spacing, false);
    Print_Pvl_Text(fp, "U  = F\316\\xy,d\316r / F\316\\v,Rd\316r");
    writeCells(fp, {{"k\316\\mod\316r", "-", 5, 2, 0, r.kmod},
                    {"F\316\\x,d\316r", "N", 5, 0, 0, r.connectorForce1},
                    {"F\316\\x,Rd\316r", "N", 5, 0, 0, r.connectorCapacity1},
                    {"U", "-", 5, 2, 1, r.connectorUtilisation}});
    print02::verdictLine(fp, kConnection, r.connectorUtilisation);
}

void MEBA95_DATA::printFastenerCheckXfix(FILE *fp, const KOLP_FUGE *joint)
{
    if (!fp || !joint)
        return;
    const JointDesignResult &r = joint->fastenerResult;
    Print_Pvl_Heading(fp, 3, "Nachweis der X-fix C%s - Verbinder mit maximaler Ausnutzung bei s = %.0lf mm",
                      joint->connectionType == FUGE_XFIX_C45 ? "45" : "90", governingFastenerPosition(joint));
    Print_Pvl_Text(fp, "U\316\\x\316r  = F\316\\x,d\316r / F\316\\x,Rd\316r");
    Print_Pvl_Text(fp, "U\316\\y\316r  = F\316\\y,d\316r / F\316\\y,Rd\316r");
    Print_Pvl_Text(fp, "U\316\\kom\316r  = U\316\\x\316r\375 + U\316\\y\316r\375");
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
    print02::verdictLine(fp, kConnection, r.connectorUtilisation);
}
