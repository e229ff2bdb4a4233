// The user's road for a new panel, end to end in the main window (offscreen, every input
// scripted): the wall settings of a new component, a line support, the actions editor, a line
// load, the checks editor, "Berechnen" with the real meshex and solvex, the utilisation of the
// check against the hand value, a second action that the checks follow, save and reopen.
#include "app/tests/windowfixture.h"

#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "app/editorsseam.h"
#include "app/startup.h"
#include "app/beamdialogseam.h"
#include "editor/beamitem.h"
#include "editor/beamitemdialog.h"
#include "editor/beamitemdialogform.h"
#include "editor/detailpointitems.h"
#include "editor/graphicsscene.h"
#include "editor/detailpunktdialogs.h"
#include "editor/detailpunktforms.h"
#include "editor/kolpitemdialog.h"
#include "editor/kolpitemdialogform.h"
#include "editor/linesupportitemdialog.h"
#include "editor/linesupportitemdialogform.h"
#include "editor/lineloaditemdialog.h"
#include "editor/profilemanager.h"
#include "editor/lineloaditemdialogform.h"
#include "editor/matfreikolpdialog.h"
#include "editor/matfreikolpdialogform.h"
#include "editor/orvospinbox.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "mutools/viewarea.h"
#include "nachweise/nchwbaum.h"
#include "nachweise/nchwseiten.h"
#include "nachweise/nchwstruktur.h"
#include "nachweise/nchwtree.h"
#include "tqvsbnw/resultindex.h"
#include "nachweise/nchwverwaltung.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/appresultfile.h"
#include "orvoextr/einwirkung/einwdialog.h"
#include "orvoextr/einwirkung/einwpages.h"
#include "platform/orvogrft/treeview.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxinput.h"
#include "platform/orvowin/px/pxwindow.h"
#include "testdata/support/sheetsteps.h"
#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/stab/profmgr.h"
#include "tqvsbnw/calc/membercheck.h"
#include "tqvsbnw/designrun.h"
#include "tqvsbnw/nachweisinput.h"
#include "testdata/support/tempdir.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <functional>
#include <vector>

namespace {

QString sheetTitle() { return Prop_Sheet_Window() ? Prop_Sheet_Window()->windowTitle() : QString(); }

// The next Qt box: its text into *text, answered with OK.
void collectBox(QString *text)
{
    kvt::scriptAction([text](QWidget *box) {
        *text = kvt::messageText(box);
        return 1;
    });
}

// The next Qt dialog as a T, worked by fill and accepted with its own OK.
template <class T> void acceptDialog(std::function<void(T &)> fill)
{
    kvt::scriptAction([fill](QWidget *box) {
        auto *d = qobject_cast<T *>(box);
        EXPECT_NE(d, nullptr) << "another dialog: " << box->metaObject()->className();
        if (!d)
            return 0;
        fill(*d);
        return d->result() == QDialog::Accepted ? 1 : 0;
    });
}

// The largest utilisation of the panel: column 36 of the check summary over every node.
double largestUtilisation()
{
    for (APP_Result_Buffer *b : appResultList)
        if (b->owner == 1 && b->resultType % 100 == 15 && b->ncomp > 36) {
            double largest = 0.0;
            for (int i = 0; i < b->npoint; ++i)
                largest = std::max(largest, b->values[size_t(i) * b->ncomp + 36]);
            return largest;
        }
    return -1.0;
}

// The product values of the own layup in the free-layup dialog: the shear and torsional
// strengths a product line declares (without them the shear check cannot rate the panel).
void ownLayupStrengths(MatfreiKolpDialog &m)
{
    m.ui->sb_schubfestigkeit->setValue(2.5);
    m.ui->sb_torsionsschubfestigkeit->setValue(2.5);
    m.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
}

// A click on a row of the type tree of "einen neuen Nachweis hinzufügen" (rows of the shipped
// tree, closed: 999, the folder "Holzbau", the folder "Stahl und Aluminium").
void clickTypeRow(int row)
{
    const Scrollable_View_Area *a = View_Area_Slot(Nchw_Typ_Baum_Area());
    ASSERT_NE(a, nullptr);
    const int y = a->y1 + NCHW_BAUM_KOPF + NCHW_BAUM_ZEILE * row + 7;
    KVTPostMouse(KVT_LEFT_DOWN, a->x1 + 60, y);
    KVTPostMouse(KVT_LEFT_UP, a->x1 + 60, y);
}

class NewPanelTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        for (const char *name : {"EXEC", "DRAM", "TEMP", "DATA"})
            saved.append({name, qgetenv(name)});
        // the programs of the build, the scratch and data folders in the test's folder
        const QString exec = QDir(QStringLiteral(KOLPS_PROGRAM_DIR "/..")).absolutePath();
        qputenv("EXEC", QFile::encodeName(exec));
        setProgramFolders(exec);
        for (const char *name : {"DRAM", "TEMP", "DATA"})
            qputenv(name, QFile::encodeName(dir.path()));
        Set_CurOb_Privat_Datapath(QFile::encodeName(dir.path()).constData());
        ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"),
                                dir.path() + QStringLiteral("/nachweis.def")));
        Set_Picture_Path(KOLPS_SOURCE_DIR "/data");
        installEditorsAndCalculation();
    }
    void TearDown() override
    {
        KVTSetIdleScript({});
        setActionsEditor({});
        setChecksEditor({});
        setDesignRun({});
        Free_NachweisGruppe(Global_NachweisGruppe);
        Global_NachweisGruppe = nullptr;
        for (const auto &e : saved)
            qputenv(e.first, e.second);
        WindowTest::TearDown();
    }

    // The new component: Scheibe 5000 x 2800, service class 1, an own layup 40/20/40 of C24
    // with the outer layers in x and the shear and torsional strengths a product line declares.
    static void scriptNewScheibe()
    {
        acceptDialog<KOLPItemDialog>([](KOLPItemDialog &d) {
            Ui_KOLPItemDialog &ui = *d.ui;
            ui.rbCalcScheibe->setChecked(true);
            ui.rb_form_rechteck->setChecked(true);
            ui.sb_breite->setValue(5000);
            ui.sb_hoehe->setValue(2800);
            ui.rb_nkl1->setChecked(true);
            ui.rb_decklagen_x->setChecked(true);
            ui.cb_hersteller_benutzerdef->setChecked(true);
            acceptDialog<MatfreiKolpDialog>([](MatfreiKolpDialog &m) {
                QTableWidget *t = m.ui->table_schicht;
                while (t->rowCount() > 0)
                    m.delSchicht(t->rowCount() - 1, 4);
                const double d[3] = {40, 20, 40};
                for (int i = 0; i < 3; ++i) {
                    m.new_schicht();
                    QAbstractItemModel *cells = t->model();
                    cells->setData(cells->index(i, 0), QStringLiteral("Nadelvollholz"), Qt::EditRole);
                    cells->setData(cells->index(i, 1), QStringLiteral("C24"), Qt::EditRole);
                    cells->setData(cells->index(i, 3), d[i], Qt::EditRole);
                }
                ownLayupStrengths(m);
            });
            ui.pb_hersteller_benutzerdef->click();
            ui.buttonBox->button(QDialogButtonBox::Ok)->click();
        });
    }
    // The line support along the left edge, held in x, y and the rotation.
    static void addLeftEdgeSupport(MainWindow &w)
    {
        acceptDialog<LineSupportItemDialog>([](LineSupportItemDialog &d) {
            d.ui->rb_Koor->setChecked(true);
            d.ui->rbLineVertikal->setChecked(true);
            d.ui->fillLineInput(-2500, -1400, -2500, 1400, 0);
            d.ui->rb_xFest->setChecked(true);
            d.ui->rb_yFest->setChecked(true);
            d.ui->rb_mzFest->setChecked(true);
            d.accept();
        });
        w.lineSupportAct->trigger();
    }
    // "Einwirkungsverwaltung": past the assistant, a new action (the first is permanent) and a
    // load case under it, "Bearbeitung beenden".
    static void addActionWithLoadCase(MainWindow &w)
    {
        auto pressEinw = [](int code) { clickControl(Einw_Dialog_Button(code)); };
        runDialog({[] {
                      EXPECT_EQ(sheetTitle(), QStringLiteral("Assistent zur Laststrukturierung"));
                      KVTPostKey(27);
                  },
                  [&] {
                      EXPECT_EQ(sheetTitle(), QStringLiteral("Verwaltung der Einwirkungen"));
                      pressEinw(EINW_BTN_EINWIRKUNG);
                  },
                  [&] { pressEinw(EINW_BTN_LASTFALL); },
                  [&] { pressEinw(EINW_BTN_FINISH); }},
                 [&] { w.einwirkungenAct->trigger(); });
    }
    // The line load 10 kN/m in x on the right edge, in the first load case.
    static void addRightEdgeLoad(MainWindow &w)
    {
        acceptDialog<LineLoadItemDialog>([](LineLoadItemDialog &d) {
            Ui_LineLoadItemDialog &ui = *d.ui;
            ui.cob_Einwirkung->setCurrentIndex(0);
            ui.cob_Lastfall->setCurrentIndex(0);
            ui.cob_Lasttyp->setCurrentIndex(ui.cob_Lasttyp->findData(0));
            ui.rb_Koor->setChecked(true);
            ui.rbLineVertikal->setChecked(true);
            ui.fillLineInput(2500, -1400, 2500, 1400, 0);
            ui.cbLoadParallelConstant->setChecked(true);
            ui.sb_qlxa->setValue(10.0);
            ui.sb_qmya->setValue(0.0);
            d.accept();
        });
        w.lineLoadAct->trigger();
    }

    QList<QPair<const char *, QByteArray>> saved;
};

} // namespace

TEST_F(NewPanelTest, FromTheEmptyFolderToTheUtilisation)
{
    // 1. The new component: the wall settings come first. Scheibe 5000 x 2800, service class 1,
    //    an own layup 40/20/40 of C24 with the outer layers in x and the shear and torsional
    //    strengths a product line declares.
    scriptNewScheibe();
    auto w = open();
    ASSERT_FALSE(w->startCancelled);
    EXPECT_EQ(KVTScriptPending(), 0);
    const KOLP_WAND &wall = meba95_data.wall;
    EXPECT_EQ(calc_mode, CALC_SCHEIBE);
    EXPECT_DOUBLE_EQ(wall.width, 5000.0);
    EXPECT_DOUBLE_EQ(wall.height, 2800.0);
    ASSERT_EQ(wall.userLayup, 1);
    ASSERT_EQ(wall.layup.anz_schichten, 3);
    EXPECT_DOUBLE_EQ(wall.layup.d_x, 80.0);
    EXPECT_DOUBLE_EQ(wall.layup.d_y, 20.0);
    EXPECT_EQ(wall.outerLayerAxis, 0);

    // The line support along the left edge, held in x, y and the rotation.
    addLeftEdgeSupport(*w);
    ASSERT_EQ(meba95_data.lineSupports.size(), 1);
    const KOLP_LINESUPPORT *support = meba95_data.lineSupports[0];
    EXPECT_DOUBLE_EQ(support->x1, -2500.0);
    EXPECT_DOUBLE_EQ(support->x2, -2500.0);
    EXPECT_DOUBLE_EQ(std::fabs(support->y2 - support->y1), 2800.0);

    // 2. The checks before any action: the message, 0, nothing changed.
    QStandardItemModel *checksModel = w->nachwModel;
    QString message;
    collectBox(&message);
    w->nachweiseAct->trigger();
    EXPECT_EQ(message, QStringLiteral("Es sind aktuell\n(noch) keine\nEinwirkungen\ndefiniert!"));
    EXPECT_EQ(w->nachwModel, checksModel);
    EXPECT_EQ(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), 0);
    EXPECT_EQ(Count_EinwirkungsGruppe_Einwirkungen(Global_EinwirkungsGruppe), 0);
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("ZMRA.TMP")));

    // 3. "Einwirkungsverwaltung": past the assistant, a new action (the first is permanent) and
    //    a load case under it, "Bearbeitung beenden".
    addActionWithLoadCase(*w);
    ASSERT_EQ(Count_EinwirkungsGruppe_Einwirkungen(Global_EinwirkungsGruppe), 1);
    Einwirkung *G = Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 0);
    EXPECT_EQ(G->actionType, 1);
    ASSERT_EQ(Count_Einwirkung_Lastfaelle(G), 1);
    Lastfall *g = Get_Einwirkung_Lastfall(G, 0);
    ASSERT_EQ(w->gesamteBelastungItem->rowCount(), 1);
    ASSERT_EQ(w->gesamteBelastungItem->child(0)->rowCount(), 1);
    EXPECT_TRUE(w->lineLoadAct->isEnabled());

    // 4. The line load 10 kN/m in x on the right edge, in that load case.
    addRightEdgeLoad(*w);
    ASSERT_EQ(meba95_data.lineLoads.size(), 1);
    const KOLP_LINELOAD *load = meba95_data.lineLoads[0];
    EXPECT_EQ(load->loadCase, g->head.ID);
    EXPECT_DOUBLE_EQ(load->qlStart, 10.0);
    EXPECT_DOUBLE_EQ(load->qlEnd, 10.0);
    EXPECT_DOUBLE_EQ(load->qmStart, 0.0);
    EXPECT_DOUBLE_EQ(load->x1, 2500.0);

    // 5. The checks editor: the general settings first (no check yet), then a check of type 221
    //    from the shipped type tree ("Holzbau"), "Ende Nachweise".
    // rows of the type tree: 999, the folder "Holzbau", its types
    QString options;
    runDialog({[] {
                  EXPECT_EQ(sheetTitle(), QStringLiteral("Allgemeine Nachweiseinstellungen"));
                  KVTPostKey(13);
              },
              [] {
                  EXPECT_EQ(sheetTitle(), QStringLiteral("Verwaltung der Nachweise"));
                  EXPECT_EQ(Prop_Sheet_Window()->screenRect().size(),
                            QSize(NCHW_DIALOG_WIDTH, NCHW_DIALOG_HEIGHT));
                  EXPECT_EQ(Nchw_Dialog_Flags(), 0x0FA0);
                  clickControl(Nchw_Dialog_Button(NCHW_BTN_NACHWEIS));
              },
              [&] {
                  EXPECT_EQ(sheetTitle(), QString::fromUtf8("einen neuen Nachweis hinzufügen"));
                  clickTypeRow(1);  // the folder "Holzbau" opens
              },
              [&] {
                  ASSERT_NE(Nchw_Struktur_Auswahl(), nullptr);
                  EXPECT_EQ(Nchw_Struktur_Auswahl()->id, 0);
                  EXPECT_EQ(Nchw_Struktur_Auswahl()->expanded, 1);
                  clickTypeRow(2);  // its first type
              },
              [] {
                  ASSERT_NE(Nchw_Struktur_Auswahl(), nullptr);
                  EXPECT_EQ(Nchw_Struktur_Auswahl()->id, 221);
                  clickControl(Nchw_Typ_Auswahl_OK_Button());
              },
              [&] {
                  EXPECT_EQ(sheetTitle(), QStringLiteral("Verwaltung der Nachweise"));
                  const NchwTreeNachweis *n = First_Nchw_Nachweis();
                  ASSERT_NE(n, nullptr);
                  ASSERT_NE(n->firstExtr, nullptr);
                  // The tree of the sheet: the root, the new check once, its combination.
                  QStringList rows;
                  for (const TreeViewRow &r : treeViewTestRows(Nchw_Tree_Window().tree))
                      rows << QString::number(r.depth) + QLatin1Char(' ')
                                  + QString::fromLatin1(r.text.c_str());
                  EXPECT_EQ(rows, QStringList({QStringLiteral("0 Nachweise"),
                                               QStringLiteral("1 1: Holz: Tragf\u0084higkeit (EN 1995-1-1)"),
                                               QStringLiteral("2 1: Standardkombination")}))
                      << rows.join(QLatin1Char('|')).toStdString();
                  // "..." of the optional settings: this type has none, and says so.
                  kvt::scriptAction([&options](QWidget *box) {
                      options = kvt::messageText(box);
                      return 1;
                  });
                  clickControl(Nchw_Page_State().nachweisControls[NACHWEIS_SEITE_OPTIONEN]);
              },
              [&] {
                  EXPECT_EQ(options, QString::fromUtf8("Für den aktuell ausgewählten\nNachweis sind "
                                                       "keine optionalen\nEinstellungen verfügbar"));
                  clickControl(Nchw_Dialog_Button(NCHW_BTN_ENDE));
              }},
             [&] { w->nachweiseAct->trigger(); });
    ASSERT_EQ(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), 1);
    Nachweis *check = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0);
    EXPECT_EQ(check->typ, 221);
    ASSERT_EQ(Count_Nachweis_Extremierungen(check), 1);
    Extremierung *standard = Get_Nachweis_Extremierung(check, 0);
    EXPECT_STREQ(standard->head.name, "Standardkombination");
    ASSERT_EQ(Count_Extremierung_Zeilen(standard), 1);
    const ExtremierungsZeile *row = Get_Extremierung_Zeile(standard, 0);
    EXPECT_EQ(row->target, G);
    EXPECT_DOUBLE_EQ(row->f1, 1.0);
    EXPECT_DOUBLE_EQ(row->f2, 1.35);
    EXPECT_DOUBLE_EQ(row->f3, 1.0);
    EXPECT_DOUBLE_EQ(row->f4, 1.0);
    // the checks tree of the window: the check and its extremization
    ASSERT_EQ(w->nachwRoot->rowCount(), 1);
    ASSERT_EQ(w->nachwRoot->child(0)->rowCount(), 1);
    EXPECT_EQ(w->nachwRoot->child(0)->child(0)->text(), QStringLiteral("Standardkombination"));

    // 6. "Berechnen": the analysis and the check run. By hand: sigma = 1.35 x 10 N/mm / d_x
    //    (80 mm) against f_t,0,d = k_mod f_t,0,k / gamma_M with f_t,0,k = 14.5 N/mm2 (C24),
    //    k_mod and gamma_M of glulam in service class 1 for the permanent action.
    double kmod = 0.0;
    ASSERT_EQ(materialKmod(MAT_BSH_EC, 0, 1, 0, &kmod, nullptr), 1);
    const double U = (1.35 * 10.0 / 80.0) / (kmod * 14.5 / gammaM(MAT_BSH_EC, 0, 0));
    ASSERT_TRUE(w->calcAct->isEnabled());
    w->calcAct->trigger();
    ASSERT_FALSE(designRunAborted());
    EXPECT_TRUE(meba95_data.calc_state & 0x10);
    EXPECT_NEAR(largestUtilisation(), U, 1e-6 * U);
    EXPECT_NEAR(meba95_data.checkValue, U, 1e-6 * U);
    for (const char *name : {"ZMRA.TMP", "LGRP.TMP", "NWIN.TMP"})
        EXPECT_FALSE(QFile::exists(base + QLatin1String(name))) << name;
    // the area view offers "U" for the check
    w->modeCombo->setCurrentIndex(w->modeCombo->findData(1));
    int checkEntry = -1;
    for (int i = 0; i < w->resultTypeCombo->count(); ++i)
        if (w->resultTypeCombo->itemData(i, TypeRole).toInt() == int(NachweisType))
            checkEntry = i;
    ASSERT_GE(checkEntry, 0);
    w->resultTypeCombo->setCurrentIndex(checkEntry);
    EXPECT_GE(w->resultQuantityCombo->findText(QStringLiteral("U")), 0);

    auto pressEinw = [](int code) { clickControl(Einw_Dialog_Button(code)); };
    // 7. A second action (variable, category A "Wohn-, Büroräume" picked on its page) with a
    //    load case: the check's standard extremization lists it.
    runDialog({[&] { pressEinw(EINW_BTN_EINWIRKUNG); },
              [&] { clickControl(Einw_Page_Kategorie_Button(1)); },
              [&] { pressEinw(EINW_BTN_LASTFALL); },
              [&] { pressEinw(EINW_BTN_FINISH); }},
             [&] { w->einwirkungenAct->trigger(); });
    // the results named the check records the edit replaced: they are gone with them
    EXPECT_TRUE(appResultList.empty());
    EXPECT_EQ(resultItemCount, 0);
    EXPECT_FALSE(meba95_data.calc_state & 0x10);
    ASSERT_EQ(Count_EinwirkungsGruppe_Einwirkungen(Global_EinwirkungsGruppe), 2);
    Einwirkung *Q = Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 1);
    EXPECT_EQ(Q->actionType, 2);
    ASSERT_EQ(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), 1);
    check = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0);
    standard = Get_Nachweis_Extremierung(check, 0);
    ASSERT_EQ(Count_Extremierung_Zeilen(standard), 2);
    const ExtremierungsZeile *q = Get_Extremierung_Zeile(standard, 1);
    EXPECT_EQ(q->target, Q);
    // Eurocode: gamma_Q 1.5 / 0, psi0 of category A 0.7
    EXPECT_DOUBLE_EQ(q->f1, 0.0);
    EXPECT_DOUBLE_EQ(q->f2, 1.5);
    EXPECT_DOUBLE_EQ(q->f3, 0.7);
    EXPECT_DOUBLE_EQ(q->f4, 1.0);

    // Save, reopen: the checks read back equal, and "Berechnen" gives the same U (Q has no load).
    ASSERT_TRUE(w->fileSave());
    w.reset();
    resetWindowProject();
    auto again = open();
    ASSERT_FALSE(again->startCancelled);
    ASSERT_EQ(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), 1);
    check = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0);
    EXPECT_EQ(check->typ, 221);
    standard = Get_Nachweis_Extremierung(check, 0);
    ASSERT_NE(standard, nullptr);
    EXPECT_STREQ(standard->head.name, "Standardkombination");
    ASSERT_EQ(Count_Extremierung_Zeilen(standard), 2);
    // (the data file keeps the factors in single precision)
    const double factors[2][4] = {{1.0, 1.35, 1.0, 1.0}, {0.0, 1.5, 0.7, 1.0}};
    for (int i = 0; i < 2; ++i) {
        const ExtremierungsZeile *z = Get_Extremierung_Zeile(standard, i);
        EXPECT_NEAR(z->f1, factors[i][0], 1e-6) << i;
        EXPECT_NEAR(z->f2, factors[i][1], 1e-6) << i;
        EXPECT_NEAR(z->f3, factors[i][2], 1e-6) << i;
        EXPECT_NEAR(z->f4, factors[i][3], 1e-6) << i;
    }
    // The layup block of the data file carries the layers and the product values of the own
    // layup: the reopened wall computes the same U without the user giving them again.
    EXPECT_EQ(meba95_data.wall.layup.anz_schichten, 3);
    EXPECT_DOUBLE_EQ(meba95_data.wall.layup.d_x, 80.0);
    EXPECT_DOUBLE_EQ(meba95_data.wall.layup.f_v, 2.5);
    EXPECT_DOUBLE_EQ(meba95_data.wall.layup.f_tor, 2.5);
    again->calcAct->trigger();
    ASSERT_FALSE(designRunAborted());
    EXPECT_NEAR(largestUtilisation(), U, 1e-6 * U);
    again.reset();
}

// The user's road of a steel beam: a new Scheibe with the support, the action and the load of
// the panel road; a beam "Stahlprofil" S235 along the middle of the wall whose profile IPE 300
// the profile manager hands over; the check 211 from "Stahl und Aluminium" of the shipped type
// tree; "Berechnen". The largest beam utilisation is the hand value of the beam's forces (EN
// 1993-1-1, the timber annex being active): the wall's tension N and the in-plane M_z about the
// profile's strong axis, |N| / A + |M_z| 15 / I (A 53.81 cm2, I 8356 cm4) against f_y,d = 235 /
// gamma_M0; the check list carries the steel lines; saved and reopened, "Berechnen" gives the
// same utilisation.
TEST_F(NewPanelTest, SteelBeamFromTheEmptyFolderToItsUtilisation)
{
    for (const char *file : {"PROFIL", "Steelcat.bin"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/") + QLatin1String(file),
                                dir.path() + QLatin1Char('/') + QLatin1String(file)));
    const BeamDialogMakers previousMakers = setBeamDialogMakers({});
    installBeamDialogs();
    resetProfileManagerKind();
    profileManagerSwitch = 0;
    struct Restore {
        BeamDialogMakers makers;
        ~Restore()
        {
            resetProfileManagerKind();
            profileManagerSwitch = 0;
            setBeamDialogMakers(makers);
        }
    } restore{previousMakers};

    scriptNewScheibe();
    auto w = open();
    ASSERT_FALSE(w->startCancelled);
    addLeftEdgeSupport(*w);
    addActionWithLoadCase(*w);
    addRightEdgeLoad(*w);
    ASSERT_EQ(meba95_data.lineLoads.size(), 1);

    // The beam: "Neuer Stab", material "Stahlprofil", S235, from (-2000, 0) to (2000, 0), the
    // profile from the manager (a stand-in in EXEC answering IPE300 through TEMP/PROFIL), a
    // detail point in its middle.
    TempDir managerFolder{"kolps-manager"};
    const std::string manager = managerFolder.write("Tarvex", profileManagerStandIn());
    std::filesystem::permissions(manager, std::filesystem::perms::owner_all);
    managerFolder.write("answer", "IPE300\n");
    TempDir scratch{"kolps-scratch"};
    const QByteArray programs = qgetenv("EXEC"), temp = qgetenv("TEMP");
    qputenv("EXEC", QFile::encodeName(managerFolder.path().c_str()));
    qputenv("TEMP", QFile::encodeName(scratch.path().c_str()));
    acceptDialog<BeamItemDialog>([](BeamItemDialog &d) {
        Ui_BeamItemDialog &ui = *d.ui;
        ui.cob_Mat->setCurrentIndex(ui.cob_Mat->findData(MAT_STAHLBLECH));
        ui.cob_Guete->setCurrentIndex(ui.cob_Guete->findData(5));
        ui.cb_dreh90->setChecked(false);
        ui.input.rb_Koor->setChecked(true);
        ui.input.fillLineInput(-2000, 0, 2000, 0, 0);
        ui.pb_profilmanager->click();
        EXPECT_EQ(ui.pb_profilmanager->text(), QStringLiteral("IPE300"));
        // a detail point in the middle ("standard") for the lines of the check list
        acceptDialog<DetailPunktDialog>([](DetailPunktDialog &p) {
            p.AddPoint();
            p.ui->twDtlPoints->item(0, 0)->setData(Qt::EditRole, 2000.0);
            p.accept();
        });
        ui.pbDetailPkt->click();
        d.accept();
    });
    w->beamAct->trigger();
    qputenv("EXEC", programs);
    qputenv("TEMP", temp);
    EXPECT_EQ(KVTScriptPending(), 0);
    ASSERT_EQ(meba95_data.beams.size(), 1);
    const KOLP_BEAM *beam = meba95_data.beams[0];
    EXPECT_EQ(beam->materialType, MAT_STAHLBLECH);
    EXPECT_EQ(beam->grade, 5);
    EXPECT_STREQ(beam->profileName, "IPE300");
    EXPECT_NE(beam->notRotated, 0);
    EXPECT_DOUBLE_EQ(beam->x1, -2000.0);
    EXPECT_DOUBLE_EQ(beam->x2, 2000.0);
    EXPECT_EQ(beam->detailPoints.size(), 1);

    // The check 211 from the folder "Stahl und Aluminium".
    runDialog({[] {
                  EXPECT_EQ(sheetTitle(), QStringLiteral("Allgemeine Nachweiseinstellungen"));
                  KVTPostKey(13);
              },
              [] { clickControl(Nchw_Dialog_Button(NCHW_BTN_NACHWEIS)); },
              [] { clickTypeRow(2); },  // the folder "Stahl und Aluminium" opens
              [] { clickTypeRow(3); },  // its type
              [] {
                  ASSERT_NE(Nchw_Struktur_Auswahl(), nullptr);
                  EXPECT_EQ(Nchw_Struktur_Auswahl()->id, 211);
                  clickControl(Nchw_Typ_Auswahl_OK_Button());
              },
              [] { clickControl(Nchw_Dialog_Button(NCHW_BTN_ENDE)); }},
             [&] { w->nachweiseAct->trigger(); });
    ASSERT_EQ(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), 1);
    EXPECT_EQ(Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0)->typ, 211);

    // "Berechnen" and the hand value of every beam point.
    BeamNachweisInput in;
    in.materialType = MAT_STAHLBLECH;
    in.fyk = 235.0;
    const double fyd = metalMemberFactors(&in, 0).fyd;
    auto largestBeamUtilisation = [fyd](double *byHand) {
        const APP_Result_Buffer *cases = nullptr, *summary = nullptr;
        for (APP_Result_Buffer *b : appResultList) {
            if (b->owner == 2 && b->resultType % 100 == 2)
                cases = b;
            if (b->owner == 2 && b->resultType % 100 == 15)
                summary = b;
        }
        if (!cases || !summary || cases->npoint != summary->npoint)
            return -1.0;
        double largest = 0.0;
        *byHand = 0.0;
        for (int i = 0; i < cases->npoint; ++i) {
            const double *f = &cases->values[size_t(i * cases->pointStride)];
            const double N = 1.35 * f[6], Mz = 1.35 * f[11] * 100.0;
            *byHand = std::max(*byHand, (std::fabs(N) / 53.81 + std::fabs(Mz) * 15.0 / 8356.0) *
                                            10.0 / fyd);
            // the column the beam view offers as "U" and the governing U of the row
            const double *row = &summary->values[size_t(i * summary->pointStride)];
            EXPECT_NEAR(row[27], row[24 + STEEL_U], 1e-12) << i;
            largest = std::max(largest, row[27]);
        }
        return largest;
    };
    ASSERT_TRUE(w->calcAct->isEnabled());
    w->calcAct->trigger();
    ASSERT_FALSE(designRunAborted());
    // The steel check alone leaves the panel unchecked, and it does not rate the c/t limits of
    // the beam: the run names both and nothing else.
    EXPECT_EQ(designRunUncheckedNotes(),
              (std::vector<std::string>{std::string("Bauteil \"") + meba95_data.wall.name +
                                            "\": von keinem Nachweis erfasst",
                                        std::string("Stahl/Aluminium: Tragf\204higkeit von St\204ben, Grenzwerte c/t: "
                                                    "nicht gef\201hrt: ") +
                                            steelClassNotRatedReason()}));
    EXPECT_EQ(meba95_data.statusLabel->text(),
              QString::fromUtf8("Berechnung der Nachweise abgeschlossen, Bauteil nicht nachgewiesen, "
                                "1 Nachweisteil nicht gef\u00fchrt"));
    double hand = 0.0;
    const double U = largestBeamUtilisation(&hand);
    EXPECT_GT(hand, 0.0);
    EXPECT_NEAR(U, hand, 0.01 * hand);
    QFile checkList(QFile::decodeName(KVTComponentFile("NWLB.PVL")));
    ASSERT_TRUE(checkList.open(QIODevice::ReadOnly));
    const std::string list = checkList.readAll().toStdString();
    // the point's lines with their utilisations, in N/mm2 only
    EXPECT_NE(list.find("U\316\\\314v\316r = "), std::string::npos);
    EXPECT_EQ(list.find("MN/m"), std::string::npos);

    // Saved and reopened: the same utilisation.
    ASSERT_TRUE(w->fileSave());
    w.reset();
    resetWindowProject();
    auto again = open();
    ASSERT_FALSE(again->startCancelled);
    ASSERT_EQ(meba95_data.beams.size(), 1);
    EXPECT_STREQ(meba95_data.beams[0]->profileName, "IPE300");
    again->calcAct->trigger();
    ASSERT_FALSE(designRunAborted());
    EXPECT_NEAR(largestBeamUtilisation(&hand), U, 1e-9 * U);
    again.reset();
}

// Detail points made in a new beam's dialog ("Neuer Stab", button "Detailpunkte"), with the
// window registered as the program start does: each point has its row among the beam points
// and its item on the beam, as a point of a stored beam has; a rejected new beam takes the
// points its dialog made with it. (Without a registered window the points have no row; the
// beam's row frees them then.)
TEST_F(NewPanelTest, DetailPointsOfANewBeamHaveTheirRowsAndGoWithARejectedBeam)
{
    const BeamDialogMakers previousMakers = setBeamDialogMakers({});
    installBeamDialogs();
    struct Restore {
        BeamDialogMakers makers;
        ~Restore() { setBeamDialogMakers(makers); }
    } restore{previousMakers};
    scriptNewScheibe();
    auto w = open();
    ASSERT_FALSE(w->startCancelled);
    setEditorHost(w.get());  // as the program start registers its window (its end unregisters)

    auto newBeamWithPoint = [](double s, bool keep) {
        acceptDialog<BeamItemDialog>([s, keep](BeamItemDialog &d) {
            d.ui->input.rb_Koor->setChecked(true);
            d.ui->input.fillLineInput(-2000, 0, 2000, 0, 0);
            acceptDialog<DetailPunktDialog>([s](DetailPunktDialog &p) {
                p.AddPoint();
                p.ui->twDtlPoints->item(0, 0)->setData(Qt::EditRole, s);
                p.accept();
            });
            d.ui->pbDetailPkt->click();
            if (keep)
                d.accept();
            else
                d.reject();
        });
    };
    newBeamWithPoint(1500.0, true);
    w->beamAct->trigger();
    ASSERT_EQ(meba95_data.beams.size(), 1);
    const KOLP_BEAM *beam = meba95_data.beams[0];
    ASSERT_EQ(beam->detailPoints.size(), 1);
    const DetailPunkt *point = beam->detailPoints[0];
    EXPECT_DOUBLE_EQ(point->s, 1500.0);
    EXPECT_DOUBLE_EQ(point->x, -500.0);  // -2000 + 1500 / 4000 * 4000
    ASSERT_EQ(w->detailBeamGroup->rowCount(), 1);
    EXPECT_EQ(point->treeItem, w->detailBeamGroup->child(0));
    EXPECT_EQ(variantPointer(point->treeItem->data(RecordRole)), point);
    auto *beamItem = static_cast<BeamItem *>(sceneItemOf(w->beamGroup->child(0)));
    ASSERT_EQ(beamItem->detailItems.size(), 1);
    EXPECT_EQ(beamItem->detailItems[0]->pos(), QPointF(point->x, point->y));

    // A second new beam with a point, rejected: the first beam and its point stay alone.
    const int items = w->scene->items().size();
    newBeamWithPoint(500.0, false);
    w->beamAct->trigger();
    EXPECT_EQ(KVTScriptPending(), 0);
    ASSERT_EQ(meba95_data.beams.size(), 1);
    EXPECT_EQ(meba95_data.beams[0]->detailPoints, (QList<DetailPunkt *>{const_cast<DetailPunkt *>(point)}));
    EXPECT_EQ(w->beamGroup->rowCount(), 1);
    EXPECT_EQ(w->detailBeamGroup->rowCount(), 1);
    EXPECT_EQ(w->scene->items().size(), items);
}
