// A designed joint end to end: the shipped example with a vertical splice-board joint drawn in
// the joint dialog, "Berechnung starten" (meshex, solvex and the design-check run with the
// example's check "Tragfähigkeit"), then "Druckvorschau": the print list holds the joint's
// diagrams, one governing fastener block and one splice-board block, with the values the check
// kept in the joint.
// Before the Qt headers: the check engine has members named like a Qt keyword macro.
#include "tqvsbnw/calc/jointcheck.h"
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/resultindex.h"

#include "app/tests/windowfixture.h"

#include "Meba76qt/HolzGueten/vmnamen.h"
#include "Meba76qt/fastener/fastenercatalog.h"
#include "editor/fugeitemdialog.h"
#include "editor/fugeitemdialogform.h"
#include "model/kolpchecks.h"
#include "mutools/mupvlwrt.h"
#include "orvoextr/extrem/appresult.h"
#include "platform/orvowin/pvlview.h"
#include "platform/pvlview/pvldocument.h"
#include "platform/pvlview/pvlpagelayout.h"
#include "platform/pvlview/pvlpainter.h"
#include "testdata/support/captured.h"
#include "testdata/support/treeitems.h"
#include "testdata/support/keptpictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

size_t occurrences(const std::string &text, const std::string &what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The numbers of a table row of the print list (each markup byte "\316" dropped with its code).
std::vector<double> rowNumbers(const std::string &row)
{
    std::string plain;
    for (size_t i = 0; i < row.size(); ++i) {
        if (row[i] == '\316')
            ++i;
        else
            plain += row[i];
    }
    std::istringstream in(plain);
    std::vector<double> numbers;
    for (double x; in >> x;)
        numbers.push_back(x);
    return numbers;
}

// The print-list text without the numbers of its headings (each print counts them on).
std::string unnumbered(std::string text)
{
    for (size_t at = text.find("\316@"); at != std::string::npos; at = text.find("\316@", at + 2)) {
        const size_t end = text.find_first_not_of("0123456789.", at + 2);
        text.erase(at + 2, end - (at + 2));
    }
    return text;
}

// The value under "max" in the label of the diagram whose label starts with name (-1 without).
double labelMaximum(const std::string &list, const std::string &name)
{
    const size_t at = list.find("\256" + name + "\257");
    const size_t max = at == std::string::npos ? at : list.find("\256max\257", at);
    const size_t value = max == std::string::npos ? max : list.find('\256', max + 1);
    double v = -1.0;
    if (value != std::string::npos)
        std::sscanf(list.c_str() + value + 1, "%lf", &v);
    return v;
}

// The tables of the block that starts with the paragraph holding title, up to the next heading.
std::vector<PvlBlock> blockTables(const PvlDocument &doc, const std::string &title, std::string *texts)
{
    std::vector<PvlBlock> tables;
    bool inBlock = false;
    for (const PvlBlock &b : doc.blocks()) {
        const std::string first = b.lines.empty() ? std::string() : b.lines.front();
        // A heading paragraph ends the block: levels 2 and deeper in bold ("\316H"), level 1 by
        // its number ("\316@"), such as the detail points' chapter after the check results.
        if (b.kind == PvlBlock::Paragraph &&
            (first.find("\316H") != std::string::npos || first.find("\316@") != std::string::npos)) {
            if (inBlock)
                break;
            inBlock = first.find(title) != std::string::npos;
        } else if (inBlock && b.kind == PvlBlock::Table) {
            tables.push_back(b);
        } else if (inBlock && b.kind == PvlBlock::Paragraph) {
            *texts += first + "\n";
        }
    }
    return tables;
}

// The joint's design-check buffer of the check (detail kind 7) and its row.
const APP_Result_Buffer *jointCheckBuffer(int *row)
{
    int layout = 0;
    Nachweis *check = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0);
    return findResultNode(7, check, &layout, row);
}

// The fastener chosen in the joint dialog: its code in the tree, its diameter and its length's
// entry.
struct DialogFastener {
    int code;
    double d;
    const char *length;
    int spacing = 0;  // the spacing e_x typed in (mm); 0: as the dialog puts it
};
const DialogFastener kWoodScrew{VM_SCHRAUBE_2A, 8.0, "100 mm"};

// "Neue Fuge": a vertical joint right of the window (x = 1400 mm from the wall's middle, over the
// whole height, 2800 mm), the connection of the arrangement (let-in boards fixed with 8 mm wood
// screws unless told), designed.
void drawDesignedJoint(MainWindow &w, QRadioButton *Ui_FugeItemDialog::*button,
                       const DialogFastener &fastener = kWoodScrew)
{
    const double x0 = meba95_data.inputOriginX, y0 = meba95_data.inputOriginY;
    kvt::scriptAction([&](QWidget *box) {
        auto *dialog = qobject_cast<FugeItemDialog *>(box);
        if (!dialog)
            return int(QDialog::Rejected);
        Ui_FugeItemDialog *ui = dialog->form();
        ui->le_name->setText(QStringLiteral("Stoss"));
        ui->rb_Koor->click();
        ui->sb_xa->setValue(int(1400 - x0));
        ui->sb_xe->setValue(int(1400 - x0));
        ui->sb_ya->setValue(int(-1400 - y0));
        ui->sb_ye->setValue(int(1400 - y0));
        ui->cb_Bemessung->setChecked(true);
        (ui->*button)->click();
        ui->tree_vm->setCurrentItem(treeItemWithData(ui->tree_vm, fastener.code));
        ui->cob_vm_d->setCurrentIndex(ui->cob_vm_d->findData(fastener.d));
        ui->cob_vm_l->setCurrentIndex(ui->cob_vm_l->findText(QString::fromLatin1(fastener.length)));
        if (fastener.spacing > 0)
            ui->sb_Vm_a1->setValue(fastener.spacing);
        // The board, its edge distances and rows at their minima ("min"): nothing lies below.
        ui->cbDeckbrett_min->setChecked(true);
        dialog->accept();
        return dialog->result();
    });
    ASSERT_NE(w.newJoint(true), nullptr);
}

} // namespace

// A splice-board arrangement of the joint dialog and what its print shows.
struct BoardCase {
    QRadioButton *Ui_FugeItemDialog::*button;
    int connectionType;
    const char *boardTitle;                        // the board block's title
    const char *otherTitle;                        // the other arrangement's, never printed here
    void (MEBA95_DATA::*fastenerBlock)(FILE *, const KOLP_FUGE *);
    void (MEBA95_DATA::*boardBlock)(FILE *, const KOLP_FUGE *);
    double acrossShare;                            // share of p_l a board carries across the joint
    // How far the governing U_f of the two unit systems' analyses may lie apart (a share of it).
    double unitSystems;
    double cmn;  // the automatic c_m,n by hand [kNm/m]
    double cmm;  // the automatic c_m,m by hand [kNm/m]
    // The boards govern at the top end of the joint, on the loaded edge, not where a force runs
    // along the joint.
    bool governsAtTheLoadedEdge = false;
};

class JointPrintTest : public WindowTest {
protected:
    void TearDown() override
    {
        resetFastenerCatalogues();
        WindowTest::TearDown();
    }
    void designedJointInThePrintList(const BoardCase &c);
    // The shipped example (laid out by the caller's ShippedExampleRun) opened with the shipped
    // catalogues, drawings and check definitions, and a designed joint drawn right of its window
    // with the arrangement of the given button.
    std::unique_ptr<MainWindow> openWithDrawnJoint(QRadioButton *Ui_FugeItemDialog::*button,
                                                   const DialogFastener &fastener = kWoodScrew)
    {
        resetFastenerCatalogues();
        // The catalogues, drawings and check definitions in a copy of the shipped data folder:
        // nothing the window writes there can reach the source tree (the caller's
        // ShippedExampleRun puts DATA back).
        const std::string data = dir.path().toStdString() + "/data";
        std::error_code failed;
        std::filesystem::copy(KOLPS_SOURCE_DIR "/data", data, std::filesystem::copy_options::recursive, failed);
        EXPECT_FALSE(failed) << failed.message();
        qputenv("DATA", QByteArray::fromStdString(data));
        EXPECT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"), dir.path() + "/nachweis.def"));
        auto w = open();
        drawDesignedJoint(*w, button, fastener);
        return w;
    }
};

void JointPrintTest::designedJointInThePrintList(const BoardCase &c)
{
    ShippedExampleRun run(dir.path());
    auto w = openWithDrawnJoint(c.button);
    ASSERT_EQ(meba95_data.joints.size(), 1);
    KOLP_FUGE *joint = meba95_data.joints[0];
    ASSERT_EQ(joint->connectionType, c.connectionType);
    EXPECT_EQ(joint->bemessen, 1);
    EXPECT_DOUBLE_EQ(joint->x1, 1400.0);
    EXPECT_DOUBLE_EQ(joint->x2, 1400.0);
    EXPECT_DOUBLE_EQ(joint->length(), 2800.0);

    ASSERT_DOUBLE_EQ(joint->spacing, 100.0);

    // Calculated and printed in the example's unit system and in the other one: the joint check
    // gets its spring forces in kN/m from either analysis, and both analyses mesh the panel alike
    // (the net generator meshes in metres in both), so the governing U_f agrees to 0.5 % (a unit
    // slip would be a factor 1000). "Fuge bemessen" gave the spring about the normal the
    // connection's own stiffness ("auto"), that of its fasteners: each screw's K_ser times the
    // square of its distance e from the joint line, per unit length, with the sides in series.
    // By hand (8 mm screws, rho_k 400 kg/m3 of the plywood board and 350 kg/m3 of the C24 layers,
    // e = 48 mm, s = 100 mm): K_ser = (1.2 sqrt(400 x 350))^1.5 x 8 / 23 = 3309.4 N/mm; one board
    // K e^2 / s x 0.5 = 3309.4 x 2304 / 100 x 0.5 = 38124 Nmm/mm = 38.12 kNm/m, two boards twice
    // that, 76.25 kNm/m. The boards' bending stiffness stays c_m,m's, in Nmm/mm (N/mm2 x mm3 /
    // mm), / 1000 in kNm/m: one board (plywood across, E_m = 1500 N/mm2, t = 24 mm) E_m t^3 / 12 x
    // 0.5 / s x 0.5 = 1500 x 1152 x 0.25 / 100 = 4.32 kNm/m; two boards (E = 5500 N/mm2, c = H - 2
    // t = 92 mm) (t^3 / 6 + t c^2 / 2) E 2 / s = (2304 + 101568) x 5500 x 2 / 100 = 11425.92
    // kNm/m. Taken about the normal, that nearly rigid value made m_n follow the net: with the
    // nets of the two unit systems 5 nodes apart it read 0.740 and 0.707 kNm/m and U_f 0.379 and
    // 0.353, 7.5 % apart.
    EXPECT_EQ(joint->modeCmn, FUGE_FEDER_AUTO);
    EXPECT_NEAR(joint->federCmn(), c.cmn, 0.01);
    EXPECT_NEAR(joint->automaticSpring(FUGE_AXIS_MM), c.cmm, 0.005);
    const int exampleUnits = meba95_data.unitsKNm;
    std::vector<double> governing;
    for (int units : {exampleUnits, exampleUnits ? 0 : 1}) {
        SCOPED_TRACE(units);
        meba95_data.unitsKNm = units;
        w->setDirty(1, 1, 1);  // as the settings do when the unit system changes
        ASSERT_TRUE(w->calcAct->isEnabled());
        w->calcAct->trigger();
        ASSERT_FALSE(designRunAborted());
        ASSERT_TRUE(meba95_data.calc_state & 0x10);

        // The check kept the governing states of the fastener and of the board.
        const JointDesignResult &fastener = joint->fastenerResult;
        const JointDesignResult &board = joint->boardResult;
        ASSERT_GE(fastener.governingPoint, 0);
        ASSERT_GE(board.governingPoint, 0);
        ASSERT_GT(fastener.sequenceNumber, 0);
        ASSERT_GT(board.sequenceNumber, 0);
        EXPECT_GT(fastener.fastenerUtilisation, 0.0);

        // The check's row of the joint buffer: U_f (component 24 + 11) at every point of the joint,
        // the largest is the governing fastener's; the stamps stand at exactly one point each.
        int row = 0;
        const APP_Result_Buffer *buffer = jointCheckBuffer(&row);
        ASSERT_NE(buffer, nullptr);
        ASSERT_GT(buffer->ncomp, 24 + JOINT_ROW_UF);
        const int points = jointResultPointCount(joint);
        ASSERT_EQ(buffer->npoint, points);
        double largest = 0.0;
        int fastenerStamps = 0, boardStamps = 0, fastenerAt = -1;
        for (int p = 0; p < points; ++p) {
            const double *v = buffer->values.data() + size_t(row) * buffer->layerStride + size_t(p) * buffer->pointStride;
            largest = std::max(largest, v[24 + JOINT_ROW_UF]);
            if (v[24 + JOINT_ROW_FASTENER_STATE] == double(fastener.sequenceNumber)) {
                ++fastenerStamps;
                fastenerAt = p;
            }
            boardStamps += v[24 + JOINT_ROW_BOARD_STATE] == double(board.sequenceNumber) ? 1 : 0;
        }
        EXPECT_NEAR(fastener.fastenerUtilisation, largest, 1e-9);
        EXPECT_EQ(fastenerStamps, 1);
        EXPECT_EQ(boardStamps, 1);
        EXPECT_EQ(fastenerAt, fastener.governingPoint);

        // "Druckvorschau" with the joint results of the load-bearing check: the force diagrams,
        // the diagrams of the check's results and the governing blocks.
        DRUCKEIN_DATA &o = meba95_data.druckEinData;
        o.printUlsResults = 1;
        o.ulsLineResults = 1;
        o.ulsJointFlags = 0x08 | 0x20 | 0x40;
        const std::string list = previewedPrintList(*w);
        const size_t chapter = list.find("Tragf\204higkeit Fugenergebnisse");
        ASSERT_NE(chapter, std::string::npos);
        const std::string joints = list.substr(chapter);
        EXPECT_EQ(occurrences(joints, "Bemessungsschnittgr\224\341en min/max Stoss"), 1u);
        EXPECT_NE(joints.find("pl [kN/m]"), std::string::npos);
        // The largest values along the joint in the labels of the check diagrams: U_VM the
        // governing U_f, U_Deckbrett the governing U_b.
        EXPECT_EQ(occurrences(joints, "Bemessungsergebnisse Stoss"), 1u);
        EXPECT_NEAR(labelMaximum(joints, "U\316\\VM\316r [-]"), largest, 0.0005);
        EXPECT_NEAR(labelMaximum(joints, "U\316\\Deckbrett\316r [-]"), board.boardUtilisation, 0.0005);
        // Each diagram carries the name its quantity has in the block's tables (tau_par,d, U_tau,
        // U_Deckbrett, sigma_t/c,d and sigma_m,d), never a name of its own.
        for (const char *name : {"\326\316\\\206,d\316r [N/mm\375]", "U\316\\\326\206\316r [-]",
                                 "\314\316\\t/c,d\316r \361 \314\316\\m,d\316r [N/mm\375]"})
            EXPECT_EQ(occurrences(joints, std::string("\256") + name + "\257"), 1u) << name;
        for (const char *old : {" sc\316r", "\\min/max\316r", "Deckbr\316r"})
            EXPECT_EQ(joints.find(old), std::string::npos) << old;
        EXPECT_EQ(occurrences(list, "Verbindungsmittel mit maximaler Ausnutzung bei s = "), 1u);
        EXPECT_EQ(occurrences(list, c.boardTitle), 1u);
        EXPECT_EQ(occurrences(list, c.otherTitle), 0u);

        // The fastener block: the position of the governing point, U_VM of the check in its table
        // and its verdict.
        char text[200];
        std::snprintf(text, sizeof text, "Verbindungsmittel mit maximaler Ausnutzung bei s = %.0lf mm",
                      joint->relativePosition(fastener.governingPoint) * joint->length());
        const size_t block = list.find(text);
        ASSERT_NE(block, std::string::npos) << text;
        std::snprintf(text, sizeof text, "Maximale Ausnutzung der Verbindungsmittel U\316\\max\316r = %.2lf",
                      largest);
        EXPECT_NE(list.find(text, block), std::string::npos) << text;

        PvlDocument doc;
        ASSERT_TRUE(doc.read(pvl_file_name, component_base));

        // The fastener table by hand from its own numbers (k_mod, n_m,d, n_l,d, Z_d, F_v,d, F_vR,d,
        // F_axR,d, U_Fv, U_Fax, U_kom, U_VM): F_v,d = sqrt(n_m,d^2 + n_l,d^2) e with e = 100 mm,
        // U_Fv = F_v,d / F_vR,d, and U_VM the governing U_f of the check.
        std::string texts;
        std::vector<PvlBlock> tables = blockTables(doc, "Verbindungsmittel mit maximaler Ausnutzung", &texts);
        ASSERT_EQ(tables.size(), 2u);  // the design forces, the fastener values
        std::vector<double> v = rowNumbers(tables[1].lines.at(0));
        ASSERT_EQ(v.size(), 11u) << tables[1].lines[0];
        EXPECT_NEAR(v[4], std::hypot(v[1], v[2]) * joint->spacing, 1.0);
        // and the block's printed formula is that one: n_l,d enters whole, on both faces too
        EXPECT_NE(texts.find("F\316\\v,d\316r  = sqrt (n\316\\m,d\316r\316/2\316r + n\316\\l,d\316r\316/2\316r) e\316\\x\316r"),
                  std::string::npos)
            << texts;
        EXPECT_EQ(texts.find("l,d\316r/2"), std::string::npos) << texts;
        EXPECT_NEAR(v[7], v[4] / v[5], 0.006);
        EXPECT_NEAR(v[10], largest, 0.005);
        EXPECT_NEAR(v[10], std::max({v[7], v[8], v[9]}), 0.005);
        // U_kom by the check's rule, said once above the table: the sum of the squares up to 1,
        // above it eta, the root of that sum.
        const double squares = v[7] * v[7] + v[8] * v[8];
        EXPECT_NEAR(v[9], squares > 1.0 ? std::sqrt(squares) : squares, 0.01);
        EXPECT_EQ(occurrences(texts, "U\316\\kom\316r > 1: \301 = sqrt(Summe der Quadrate)"), 1u) << texts;
        // The design forces of the governing point: N_l,d, V_m,d, M_n,d of the wall.
        const std::vector<double> forces = rowNumbers(tables[0].lines.at(0));
        ASSERT_EQ(forces.size(), 3u);
        EXPECT_NEAR(forces[0], joint->governingForces.pl, 0.0005);
        // n_l,d = |N_l,d| + |M_n,d| / z: the moment about the normal as the couple of the rows,
        // z printed above the table.
        double z = 0.0;
        ASSERT_EQ(std::sscanf(texts.c_str() + texts.find("z = "), "z = %lf mm", &z), 1) << texts;
        EXPECT_NEAR(z, jointRowLever(joint->governingInput), 0.5);
        EXPECT_NE(texts.find("Abstand der Verbindungsmittelreihen"), std::string::npos);
        EXPECT_NEAR(v[2], std::fabs(forces[0]) + std::fabs(forces[2]) / (z / 1000.0), 0.002 + 0.001 * v[2]);

        // The board block's m table by hand from its own numbers (n_l,d, m_m,d, f_m,d, f_t,d, f_c,d,
        // sigma_t,d, sigma_m,d, U_sigma, U_Deckbrett): the check rates the magnitude of the across
        // force as tension, sigma = 1000 |n| / A_n with A_n of the section line above the table, U_sigma
        // = sigma / f_t,d; U_Deckbrett the board's governing U_b.
        texts.clear();
        tables = blockTables(doc, c.boardTitle, &texts);
        ASSERT_EQ(tables.size(), 2u);  // l and m
        const size_t across = texts.find("m-Richtung");
        ASSERT_NE(across, std::string::npos) << texts;
        double area = 0.0;
        ASSERT_EQ(std::sscanf(texts.c_str() + texts.find("A\316\\n\316r = ", across), "A\316\\n\316r = %lf", &area), 1);
        ASSERT_GT(area, 0.0);
        v = rowNumbers(tables[1].lines.at(0));
        ASSERT_EQ(v.size(), 9u) << tables[1].lines[0];
        EXPECT_NEAR(v[0], c.acrossShare * joint->boardResult.forces.pl, 0.005);
        EXPECT_NEAR(v[5], 1000.0 * std::fabs(v[0]) / area, 0.006);
        std::printf("units %d: board U_b %.4f at s %.1f mm, p_l %.4f kN/m, p_m %.4f kN/m\n", units,
                    board.boardUtilisation, board.station, board.forces.pl, board.forces.pm);
        if (c.governsAtTheLoadedEdge) {
            // The force along the joint is 0 at the top edge, which is loaded across it alone.
            EXPECT_LT(board.station, 50.0);
            EXPECT_NEAR(board.forces.pl, 0.0, 0.05);
        } else {
            EXPECT_GT(v[5], 0.0);
        }
        EXPECT_NEAR(v[7], v[5] / v[3], 0.006);
        EXPECT_NEAR(v[8], board.boardUtilisation, 0.0005);

        // Read back from its joint result file, as the window does when it opens the component
        // with its results, the joint prints the same blocks.
        KOLP_FUGE reread = *joint;
        reread.resetResults();
        std::memset(&reread.boardResult, 0, sizeof reread.boardResult);
        std::memset(&reread.governingForces, 0, sizeof reread.governingForces);
        ASSERT_EQ(readJointResultFile(0, &reread), 1);
        for (auto block : {c.fastenerBlock, c.boardBlock})
            EXPECT_EQ(unnumbered(captured([&](FILE *fp) { (meba95_data.*block)(fp, &reread); })),
                      unnumbered(captured([&](FILE *fp) { (meba95_data.*block)(fp, joint); })));

        // The block's drawing stands on the page where its numbers start (the combination line and
        // the design forces' unit row), wherever the text above pushes the block: n lines of text
        // before it move the drawing's place over a whole page.
        const std::string fastenerBlock = captured([&](FILE *fp) { (meba95_data.*c.fastenerBlock)(fp, joint); });
        const bool drawn = fastenerBlock.find("#SHOWGRAFIC") != std::string::npos;  // one face only
        for (int n = 0; drawn && n < 75; n += 3) {
            SCOPED_TRACE(n);
            PvlDocument pushed;
            pushed.readText(captured([&](FILE *fp) {
                                for (int i = 0; i < n; ++i)
                                    Print_Pvl_Text(fp, "Zeile %d", i);
                            }) + fastenerBlock);
            const PvlLayout laid(pushed);
            int drawing = -1, combination = -1, units = -1;
            for (size_t p = 0; p < laid.pages().size(); ++p)
                for (const PvlItem &item : laid.pages()[p].items) {
                    if (item.kind == PvlItem::Graphic && drawing < 0)
                        drawing = int(p);
                    if (item.kind == PvlItem::Text && combination < 0 && item.text.startsWith(QStringLiteral("Ma\u00dfgebende")))
                        combination = int(p);
                    if (item.kind == PvlItem::Text && combination >= 0 && units < 0 && item.text == QStringLiteral("kN/m"))
                        units = int(p);
                }
            ASSERT_GE(drawing, 0);
            EXPECT_EQ(combination, drawing);
            EXPECT_EQ(units, drawing);
        }

        const PvlLayout layout(doc);
        int page = -1;
        for (size_t p = 0; p < layout.pages().size() && page < 0; ++p)
            for (const PvlItem &item : layout.pages()[p].items)
                if (item.kind == PvlItem::Text && item.text == QStringLiteral("Verbindungsmittel") && item.bold)
                    page = int(p);
        ASSERT_GE(page, 0);
        if (units == exampleUnits && !qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
            // The page of the fastener block and the one before it, with the check diagrams.
            for (int p : {page - 1, page})
                EXPECT_TRUE(PvlPainter(layout).render(p, 80).save(qEnvironmentVariable("KOLPS_KEEP_PICTURES") +
                                                                  QStringLiteral("/jointprint%1-%2.png")
                                                                      .arg(c.connectionType)
                                                                      .arg(p == page ? 1 : 0)));
        }
        std::printf("units %d: U_f %.4f, c_m,n %.2f kNm/m, m_n %.4f kNm/m at the governing fastener\n", units,
                    largest, joint->federCmn(), joint->governingForces.mn);
        governing.push_back(largest);
    }
    ASSERT_EQ(governing.size(), 2u);
    EXPECT_NEAR(governing[1], governing[0], c.unitSystems * governing[0]);

    w.reset();
    dropExampleChecks();
}

namespace {

const char *const kOneBoard = "Nachweis des eingelassenen Sto\341bretts mit maximaler Ausnutzung bei s = ";
const char *const kTwoBoards = "Nachweis der eingelassenen Sto\341bretter mit maximaler Ausnutzung bei s = ";

} // namespace

TEST_F(JointPrintTest, BoardOnTheUpperFace)
{
    designedJointInThePrintList({&Ui_FugeItemDialog::rbDeckOben, FUGE_STOSSBRETT_OBEN, kOneBoard, kTwoBoards,
                                 &MEBA95_DATA::printFastenerCheckBoardOneSide,
                                 &MEBA95_DATA::printSpliceBoardCheck, 1.0, 0.005, 38.12, 4.32});
}

// Each of the two boards carries half of the across force. Halved, the force along the joint
// (p_l -5.96 kN/m at s = 1941 mm, which governs one board) yields to the across force the boards
// take at the loaded top edge (p_m -6.97 kN/m at s = 5 mm, U_b 0.141), where p_l is 0.
TEST_F(JointPrintTest, BoardsOnBothFaces)
{
    designedJointInThePrintList({&Ui_FugeItemDialog::rbDeckBeidseitg, FUGE_STOSSBRETT_BEIDSEITIG, kTwoBoards,
                                 kOneBoard, &MEBA95_DATA::printFastenerCheckBoardsBothSides,
                                 &MEBA95_DATA::printSpliceBoardsCheck, 0.5, 0.005, 76.25, 11425.92, true});
}

namespace {

// A connection type drawn in the joint dialog with its fastener.
struct VerdictCase {
    const char *name;
    QRadioButton *Ui_FugeItemDialog::*button;
    int connectionType;
    DialogFastener fastener;
    double cmn;  // c_m,n "auto" by hand [kNm/m]
    // Rated by the force across the joint, the panel's own stress there: calculated at the finest
    // density too (each calculation at density 8 takes the longest of all).
    bool ratedAcross = false;
    // The fastener given to the record after the dialog (none: the dialog's).
    void (*fastenerAfterDialog)(KOLP_FUGE &) = nullptr;
};

// Crossed ASSY full-thread screws 8 x 160 mm (core 5 mm, thread 150 mm, head 12 mm): the data
// folder ships no catalogue of full-thread screws for the dialog to offer.
void crossedAssyScrews(KOLP_FUGE &joint)
{
    FugeFastenerData &f = joint.fastener;
    f.fastenerType = VM_ASSY_VG_ZYL;
    f.d = 8.0;
    f.d1 = 5.0;
    f.length = 160.0;
    f.lef = 150.0;
    f.dk = 12.0;
    f.fuk = 400.0;
    f.washerUsed = 0;
}

// The connectors at 400 mm, above their minimum spacing (SLOT 320 mm, X-fix 300 mm).
const DialogFastener kConnectors{VM_SCHRAUBE_2A, 8.0, "100 mm", 400};

class JointVerdictTest : public JointPrintTest, public ::testing::WithParamInterface<VerdictCase> {};

} // namespace

// A new joint of each connection type, designed in the joint dialog as it comes, calculated at
// the net densities 1 and 8, the coarsest and the finest the calculation settings offer; the
// joints rated by the force across at 1, 2, 4 and 8. Its c_m,n "auto" is the stiffness of its fasteners about the panel
// normal (by hand in designedJointInThePrintList: 38.12 kNm/m for one board, 76.25 for two; the
// connectors and the crossed screws stand on the joint line, no lever: 0), so the moment about the
// normal stays the connection's, about 0 at the governing fastener, and the verdict does not
// follow the net: the governing U_f within 5 % at each density. With the boards' bending
// stiffness about the normal (11 426 kNm/m on both faces, nearly rigid) m_n followed the net.
// Each fastener is rated by the resultant over its share. SLOT and the crossed screws are rated
// by the force p_m across the joint (SLOT by it alone), the panel's own stress across the joint
// line, which has a thin layer along the loaded edge and beside the window: with the nets of the
// densities alone it followed the net (crossed screws U_f 0.265 / 0.217 / 0.251 / 0.314 at
// densities 1 / 2 / 4 / 8, SLOT 0.101 / 0.103 / 0.112 / 0.116); with the net refined along the
// joint, the edges and the window 0.365 / 0.361 / 0.362 / 0.362 and 0.117 / 0.118 / 0.118 / 0.118.
TEST_P(JointVerdictTest, DoesNotFollowTheNet)
{
    const VerdictCase &c = GetParam();
    ShippedExampleRun run(dir.path());
    auto w = openWithDrawnJoint(c.button, c.fastener);
    ASSERT_EQ(meba95_data.joints.size(), 1);
    KOLP_FUGE *joint = meba95_data.joints[0];
    ASSERT_EQ(joint->connectionType, c.connectionType);
    ASSERT_EQ(joint->bemessen, 1);
    ASSERT_EQ(joint->modeCmn, FUGE_FEDER_AUTO);
    if (c.fastenerAfterDialog)
        c.fastenerAfterDialog(*joint);
    EXPECT_NEAR(joint->federCmn(), c.cmn, 0.01);
    EXPECT_EQ(joint->rigidCmnNotice(), "");

    std::vector<double> U;
    // The coarsest and the finest density the settings offer; the force across the joint, which
    // meets the layers along the loaded edge and the window, at every density between too.
    std::vector<double> densities = {1.0, 8.0};
    if (c.ratedAcross)
        densities = {1.0, 2.0, 4.0, 8.0};
    for (double density : densities) {
        SCOPED_TRACE(density);
        calculateAtNetDensity(*w, density);
        ASSERT_FALSE(designRunAborted());
        ASSERT_TRUE(meba95_data.calc_state & 0x10);
        ASSERT_GE(joint->fastenerResult.governingPoint, 0);
        U.push_back(joint->fastenerResult.fastenerUtilisation);
        std::printf("%s, density %.0f, %d nodes: U_f %.4f, m_n %.4f kNm/m, p_m %.4f kN/m at the governing fastener\n",
                    c.name, density, int(meba95_data.kolp.netNodes.size()), U.back(), joint->governingForces.mn,
                    joint->governingForces.pm);
        EXPECT_GT(U.back(), 0.05);
        EXPECT_LT(std::fabs(joint->governingForces.mn), 0.01);
    }
    const auto [lo, hi] = std::minmax_element(U.begin(), U.end());
    EXPECT_LE(*hi, 1.05 * *lo);
    w.reset();
    dropExampleChecks();
}

INSTANTIATE_TEST_SUITE_P(
    EveryConnectionType, JointVerdictTest,
    ::testing::Values(
        VerdictCase{"BoardOnTheUpperFace", &Ui_FugeItemDialog::rbDeckOben, FUGE_STOSSBRETT_OBEN, kWoodScrew, 38.12},
        VerdictCase{"BoardOnTheLowerFace", &Ui_FugeItemDialog::rbDeckUnten, FUGE_STOSSBRETT_UNTEN, kWoodScrew, 38.12},
        VerdictCase{"BoardsOnBothFaces", &Ui_FugeItemDialog::rbDeckBeidseitg, FUGE_STOSSBRETT_BEIDSEITIG, kWoodScrew,
                    76.25},
        VerdictCase{"Slot", &Ui_FugeItemDialog::rbSLOT, FUGE_SLOT, kConnectors, 0.0, true},
        VerdictCase{"XfixC45", &Ui_FugeItemDialog::rbX_FIX_C45, FUGE_XFIX_C45, kConnectors, 0.0},
        VerdictCase{"XfixC90", &Ui_FugeItemDialog::rbX_FIX_C90, FUGE_XFIX_C90, kConnectors, 0.0},
        VerdictCase{"CrossedScrews", &Ui_FugeItemDialog::rbVollgewinde, FUGE_VG_SCHRAUBEN_45, kWoodScrew, 0.0, true,
                    crossedAssyScrews}),
    [](const ::testing::TestParamInfo<VerdictCase> &info) { return std::string(info.param.name); });

namespace {

// The text of the label line after the caption name and its "min/max" ("" without one).
std::string labelValues(const std::string &list, const std::string &name)
{
    const size_t at = list.find("\256" + name + "\257");
    const size_t caption = at == std::string::npos ? at : list.find("\256min/max\257", at);
    const size_t open = caption == std::string::npos ? caption : list.find('\256', caption + 1);
    const size_t close = open == std::string::npos ? open : list.find('\257', open);
    return close == std::string::npos ? std::string() : list.substr(open + 1, close - open - 1);
}

double bufferValue(const APP_Result_Buffer *b, int row, int point, int component)
{
    return b->values[size_t(row) * size_t(b->layerStride) + size_t(point) * size_t(b->pointStride) +
                     size_t(component)];
}

} // namespace

// The joint's force and motion diagrams run along the whole joint whatever the fastener spacing,
// and each fastener is checked with its share of the joint: the splice-board joint (rigid springs
// across and along it, so the same analysis) at 100 mm and at 1400 mm, where the two fasteners
// stand at s = 700 and 2100 mm with the shares 0 - 1400 and 1400 - 2800 mm.
TEST_F(JointPrintTest, DiagramsAlongTheWholeJointWhateverTheSpacing)
{
    ShippedExampleRun run(dir.path());
    auto w = openWithDrawnJoint(&Ui_FugeItemDialog::rbDeckOben);
    ASSERT_EQ(meba95_data.joints.size(), 1);
    KOLP_FUGE *joint = meba95_data.joints[0];
    // Rigid in the wall's plane, so that the springs do not follow the spacing.
    joint->modeCpl = joint->modeCpm = joint->modeCmn = FUGE_FEDER_STARR;
    DRUCKEIN_DATA &o = meba95_data.druckEinData;
    o.printUlsResults = 1;
    o.ulsLineResults = 1;
    o.ulsJointFlags = 0x08 | 0x02 | 0x20;

    const char *const names[] = {"pl [kN/m]", "pm [kN/m]", "mn [kNm/m]", "\243ux [mm]", "\243uy [mm]"};
    std::vector<std::string> labels[2];
    int shares = 0;
    for (int run = 0; run < 2; ++run) {
        joint->spacing = run == 0 ? 100.0 : 1400.0;
        SCOPED_TRACE(joint->spacing);
        w->setDirty(1, 1, 1);
        w->calcAct->trigger();
        ASSERT_FALSE(designRunAborted());
        ASSERT_TRUE(meba95_data.calc_state & 0x10);
        const std::string list = previewedPrintList(*w);
        const size_t chapter = list.find("Tragf\204higkeit Fugenergebnisse");
        ASSERT_NE(chapter, std::string::npos);
        for (const char *name : names) {
            labels[run].push_back(labelValues(list.substr(chapter), name));
            EXPECT_FALSE(labels[run].back().empty()) << name;
        }
        // The pages of the joint results (load cases, check), saved for a look.
        PvlDocument doc;
        ASSERT_TRUE(doc.read(pvl_file_name, component_base));
        const PvlLayout layout(doc);
        int saved = 0;
        for (size_t p = 0; p < layout.pages().size(); ++p)
            for (const PvlItem &item : layout.pages()[p].items)
                if (item.kind == PvlItem::Text && item.text.contains(QStringLiteral("Fugenergebnisse"))) {
                    // the check chapter with the page of its design diagrams after it
                    for (size_t q = p; q < std::min(p + (saved ? 2 : 1), layout.pages().size()); ++q) {
                        if (!qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
                            EXPECT_TRUE(PvlPainter(layout).render(int(q), 80).save(
                                qEnvironmentVariable("KOLPS_KEEP_PICTURES") +
                                QStringLiteral("/jointwhole%1-%2-%3.png").arg(run).arg(saved).arg(q)));
                        }
                    }
                    ++saved;
                    break;
                }
        EXPECT_EQ(saved, 2);
    }
    // The same extremes along the joint at either spacing.
    EXPECT_EQ(labels[0], labels[1]);

    // Each load case at 1400 mm: a fastener's forces (kind 7) are the node-by-node forces along
    // the joint (kind 6), linear between the nodes, at its place and integrated by hand over its
    // share and divided by 1400 mm.
    const double L = joint->length(), e = joint->spacing;
    const QList<FeSpringResult *> records = meba95_data.kolp.springResults(jointFeLines(joint), meba95_data.feModel);
    ASSERT_EQ(jointResultPointCount(joint), 2);
    for (int k = 0; k < std::min(resultItemCount, int(resultItemTable.size())); ++k) {
        const APP_Result_Buffer *points = resultItemTable[size_t(k)].buffer;
        const int row = resultItemTable[size_t(k)].row;
        if (!points || points->owner != 7 || Get_Result_LType(points->resultType) != 2)
            continue;
        int layout = 0, nodeRow = 0;
        const APP_Result_Buffer *nodes = findResultNode(6, points->rows[size_t(row)], &layout, &nodeRow);
        ASSERT_NE(nodes, nullptr);
        for (int p = 0; p < 2; ++p) {
            const double at = jointResultPointLocation(p).t * L;
            const double from = p == 0 ? 0.0 : 1400.0, to = p == 0 ? 1400.0 : L;
            EXPECT_NEAR(at, p == 0 ? 700.0 : 2100.0, 1e-6);
            for (int c : {6, 7, 11}) {
                double integral = 0.0, place = 0.0;
                for (const FeSpringResult *r : records) {
                    if (!r || !r->valid)
                        continue;
                    const int first = meba95_data.kolp.springNodeOffset(r);
                    for (int n = 1; n < r->nodeNumbers.size(); ++n) {
                        const FeNetNode *a = meba95_data.kolp.findNetNode(r->nodeNumbers[n - 1]);
                        const FeNetNode *b = meba95_data.kolp.findNetNode(r->nodeNumbers[n]);
                        ASSERT_TRUE(a && b);
                        double sa = std::hypot(a->x - joint->x1, a->y - joint->y1);
                        double sb = std::hypot(b->x - joint->x1, b->y - joint->y1);
                        double va = bufferValue(nodes, nodeRow, first + n - 1, c);
                        double vb = bufferValue(nodes, nodeRow, first + n, c);
                        if (sb < sa) {
                            std::swap(sa, sb);
                            std::swap(va, vb);
                        }
                        if (!(sb > sa))
                            continue;
                        auto v = [&](double s) { return va + (vb - va) * (s - sa) / (sb - sa); };
                        if (sa <= at && at <= sb)
                            place = v(at);
                        const double u0 = std::max(sa, from), u1 = std::min(sb, to);
                        if (u1 > u0)
                            integral += 0.5 * (v(u0) + v(u1)) * (u1 - u0);
                    }
                }
                // The load case's row holds both: the value at the place and the share's mean
                // (the check takes the larger of both after combining them).
                const double share = integral / e;
                EXPECT_NEAR(bufferValue(points, row, p, c), place, 1e-6 + 1e-6 * std::fabs(place))
                    << "fastener " << p << " component " << c;
                EXPECT_NEAR(bufferValue(points, row, p, JOINT_ROW_SHARES + c - 6), share, 1e-6 + 1e-6 * std::fabs(share))
                    << "fastener " << p << " share of component " << c;
                shares += std::fabs(share) > std::fabs(place) + 1e-9 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(shares, 0);  // some fastener carries more than its place's value x e
    w.reset();
    dropExampleChecks();
}

// The summary points at what governs the overall utilisation: the splice-board joint at a spacing
// of 1400 mm (fasteners at s = 700 and 2100 mm) governs the example wall; the summary names the
// check, the joint and the fastener's place, and, where the joint results are not ticked in the
// print settings, which setting shows them.
TEST_F(JointPrintTest, SummaryNamesTheGoverningJointAndTheSettingThatShowsIt)
{
    ShippedExampleRun run(dir.path());
    auto w = openWithDrawnJoint(&Ui_FugeItemDialog::rbDeckOben);
    ASSERT_EQ(meba95_data.joints.size(), 1);
    KOLP_FUGE *joint = meba95_data.joints[0];
    joint->modeCpl = joint->modeCpm = joint->modeCmn = FUGE_FEDER_STARR;
    joint->spacing = 1400.0;
    DRUCKEIN_DATA &o = meba95_data.druckEinData;
    o.printUlsResults = 1;
    o.ulsLineResults = 1;
    o.ulsJointFlags = 0x08 | 0x02 | 0x20;
    w->setDirty(1, 1, 1);
    w->calcAct->trigger();
    ASSERT_FALSE(designRunAborted());
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    // The joint governs: its fastener's U is the overall utilisation.
    ASSERT_GT(joint->fastenerResult.connectorUtilisation, 0.0);
    EXPECT_EQ(meba95_data.checkValue, joint->fastenerResult.connectorUtilisation);
    const double s = jointResultPointLocation(joint->fastenerResult.governingPoint).t * joint->length();
    char place[64];
    std::snprintf(place, sizeof place, "Verbindungsmittel bei s = %.0f mm", s);
    const std::string governing =
        std::string("Ma\341gebend: Nachweis \"Tragf\204higkeit\", ") + joint->name + ", " + place;
    std::string list = previewedPrintList(*w);
    std::string summary = list.substr(list.rfind("Zusammenfassung"));
    EXPECT_NE(summary.find(governing), std::string::npos) << summary;
    EXPECT_EQ(summary.find("nicht ausgegeben"), std::string::npos) << summary;
    // The joint's check results not ticked: the summary says which setting shows them.
    o.ulsJointFlags = 0x08 | 0x02;
    list = previewedPrintList(*w);
    summary = list.substr(list.rfind("Zusammenfassung"));
    EXPECT_NE(summary.find(governing), std::string::npos) << summary;
    EXPECT_NE(summary.find("In dieser Druckliste nicht ausgegeben (Druckeinstellungen > Tragf\204higkeit >"),
              std::string::npos)
        << summary;
    // The setting's path wraps at a blank of the line's width: its last words end the note.
    const size_t path = summary.find("Linienergebnisse > Fugen");
    EXPECT_NE(path, std::string::npos) << summary;
    EXPECT_NE(summary.find("Nachweisergebnisse)", path), std::string::npos) << summary;
    keepPrintList(QStringLiteral("governingjoint.pdf"));
    w.reset();
    dropExampleChecks();
}
