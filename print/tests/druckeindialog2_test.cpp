// The print-settings dialog: its form (pages, boxes, fields and their ranges), the options loaded
// into it and written back through the one option table, Restore Defaults, the remarks editor,
// the table of selected print graphics (order, print marks, removal, their dialogs) and the
// window geometry in the settings store.
#include "print/tests/resultfixture.h"

#include "print/druckeindialog2.h"
#include "ui_druckeindialog2.h"

#include "model/druckein.h"
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "model/kolpviews.h"
#include "model/tests/printoptionfields.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/script.h"
#include "print/druareadialog.h"
#include "print/drulinedialog.h"
#include "ui_druareadialog.h"
#include "testdata/support/tempdir.h"
#include "testdata/support/keptpictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// One row of the form's inventory, read by FormInventoryAndStartState. The widget is looked up by
// name, cls is compared with inherits(), so a derived class passes too, and box is the name boxOf
// must return. A null text means the text is not compared at all, while "" demands an empty one,
// as for the check boxes whose caption stands in a label beside them.
struct WidgetEntry {
    const char *name, *cls, *box, *text;
};

// Every widget of the form: objectName, class, the nearest enclosing group box or tab page (or
// the dialog), and its text, title or tab text.
const WidgetEntry kInventory[] = {
    {"tabWidget", "QTabWidget", "DruckEinDialog2", nullptr},
    {"tab_1", "QWidget", "DruckEinDialog2", "Eingabedaten"},
    {"groupBox_4", "QGroupBox", "tab_1", "Allgemeines"},
    {"cb_Vorbemerkungen", "QCheckBox", "groupBox_4", "Vorbemerkungen drucken"},
    {"pb_Vorbemerkungen", "QPushButton", "groupBox_4", "Vorbemerkungen"},
    {"cb_paramNA", "QCheckBox", "groupBox_4", "Parameter des nationalen Anhangs drucken"},
    {"gbSystemGraf", "QGroupBox", "tab_1", "System grafisch"},
    {"label_76", "QLabel", "gbSystemGraf", "Breite [cm]"},
    {"sbGrafSystemB", "ORVOSpinBox", "gbSystemGraf", nullptr},
    {"label_77", "QLabel", "gbSystemGraf", "Höhe [cm]"},
    {"sbGrafSystemH", "ORVOSpinBox", "gbSystemGraf", nullptr},
    {"cbSystemOptimal", "QCheckBox", "gbSystemGraf", "Maßstab optimal"},
    {"cbSystemDreh90", "QCheckBox", "gbSystemGraf", "um 90° drehen"},
    {"cbSysMassLoch", "QCheckBox", "gbSystemGraf", "Vermaßung Öffnungen"},
    {"cbSysMassPointSupport", "QCheckBox", "gbSystemGraf", "Vermaßung Punktlager"},
    {"cbSysMassLineSupport", "QCheckBox", "gbSystemGraf", "Vermaßung Linienlager"},
    {"cbSysMassBeam", "QCheckBox", "gbSystemGraf", "Vermaßung Stäbe"},
    {"cbSysMassWand", "QCheckBox", "gbSystemGraf", "Vermaßung Gesamt"},
    {"gbEinGrafFuge", "QGroupBox", "tab_1", "Fugen grafisch"},
    {"label_29", "QLabel", "gbEinGrafFuge", "Breite [cm]"},
    {"sbGrafEinFugeB", "ORVOSpinBox", "gbEinGrafFuge", nullptr},
    {"label_31", "QLabel", "gbEinGrafFuge", "Höhe [cm]"},
    {"sbGrafEinFugeH", "ORVOSpinBox", "gbEinGrafFuge", nullptr},
    {"cbEinGrafFugeOptimal", "QCheckBox", "gbEinGrafFuge", "Maßstab optimal"},
    {"cbEinGrafFugeDreh90", "QCheckBox", "gbEinGrafFuge", "um 90° drehen"},
    {"cbEinGrafFugeMass", "QCheckBox", "gbEinGrafFuge", "mit Vermaßung"},
    {"gbEinGrafFugeDetail", "QGroupBox", "tab_1", "Fugen Detailskizzen"},
    {"cbSkizzeFugeAnsicht", "QCheckBox", "gbEinGrafFugeDetail", "Draufsicht"},
    {"lb_SkizzeFugeAnsichtB", "QLabel", "gbEinGrafFugeDetail", "Breite"},
    {"sb_SkizzeFugeAnsichtB", "ORVOSpinBox", "gbEinGrafFugeDetail", nullptr},
    {"lb_SkizzeFugeAnsichtH", "QLabel", "gbEinGrafFugeDetail", "Höhe"},
    {"sb_SkizzeFugeAnsichtH", "ORVOSpinBox", "gbEinGrafFugeDetail", nullptr},
    {"lb_SkizzeFugeAnsicht", "QLabel", "gbEinGrafFugeDetail", "in [cm]"},
    {"cbSkizzeFugeSchnitt", "QCheckBox", "gbEinGrafFugeDetail", "Schnitt"},
    {"lb_SkizzeFugeSchnittB", "QLabel", "gbEinGrafFugeDetail", "Breite"},
    {"sb_SkizzeFugeSchnittB", "ORVOSpinBox", "gbEinGrafFugeDetail", nullptr},
    {"lb_SkizzeFugeSchnittH", "QLabel", "gbEinGrafFugeDetail", "Höhe"},
    {"sb_SkizzeFugeSchnittH", "ORVOSpinBox", "gbEinGrafFugeDetail", nullptr},
    {"lb_SkizzeFugeSchnitt", "QLabel", "gbEinGrafFugeDetail", "in [cm]"},
    {"gbEinGrafEinzel", "QGroupBox", "tab_1", "Lasten grafisch Einzelplots"},
    {"label_28", "QLabel", "gbEinGrafEinzel", "Breite [cm]"},
    {"sbGrafEinEinzelB", "ORVOSpinBox", "gbEinGrafEinzel", nullptr},
    {"label_27", "QLabel", "gbEinGrafEinzel", "Höhe [cm]"},
    {"sbGrafEinEinzelH", "ORVOSpinBox", "gbEinGrafEinzel", nullptr},
    {"cbGrafEinEinzelOptimal", "QCheckBox", "gbEinGrafEinzel", "Maßstab optimal"},
    {"cbGrafEinEinzelDreh90", "QCheckBox", "gbEinGrafEinzel", "um 90° drehen"},
    {"cbEinEinzelMass", "QCheckBox", "gbEinGrafEinzel", "mit Vermaßung"},
    {"label_5", "QLabel", "gbEinGrafEinzel", "Lastskalierungsfaktor:"},
    {"sbScaleEinEinzelLast", "QSpinBox", "gbEinGrafEinzel", nullptr},
    {"gbEinGrafGesamt", "QGroupBox", "tab_1", "Lasten grafisch Gesamtplot"},
    {"label_37", "QLabel", "gbEinGrafGesamt", "Breite [cm]"},
    {"sbGrafEinGesamtB", "ORVOSpinBox", "gbEinGrafGesamt", nullptr},
    {"label_36", "QLabel", "gbEinGrafGesamt", "Höhe [cm]"},
    {"sbGrafEinGesamtH", "ORVOSpinBox", "gbEinGrafGesamt", nullptr},
    {"cbGrafEinGesamtOptimal", "QCheckBox", "gbEinGrafGesamt", "Maßstab optimal"},
    {"cbGrafEinGesamtDreh90", "QCheckBox", "gbEinGrafGesamt", "um 90° drehen"},
    {"cbEinGesamtMass", "QCheckBox", "gbEinGrafGesamt", "mit Vermaßung"},
    {"label_11", "QLabel", "gbEinGrafGesamt", "Lastskalierungsfaktor:"},
    {"sbScaleEinGesamtLast", "QSpinBox", "gbEinGrafGesamt", nullptr},
    {"tab_2", "QWidget", "DruckEinDialog2", "Ergebnisse"},
    {"tabWidget_2", "QTabWidget", "tab_2", nullptr},
    {"tab_LF", "QWidget", "tab_2", "Lastfälle"},
    {"gbLFprint", "QGroupBox", "tab_LF", "Ergebnisse"},
    {"gbAreaLFPrint", "QGroupBox", "gbLFprint", "Flächenelemente"},
    {"label_7", "QLabel", "gbAreaLFPrint", "Verformungen"},
    {"cbAreaLFverfGraf", "QCheckBox", "gbAreaLFPrint", ""},
    {"label_6", "QLabel", "gbAreaLFPrint", "Schnittgrößen"},
    {"cbAreaLFschniGraf", "QCheckBox", "gbAreaLFPrint", ""},
    {"gbStabLFPrint", "QGroupBox", "gbLFprint", "Linienergebnisse"},
    {"label_72", "QLabel", "gbStabLFPrint", "Linienlager Schnittgrößen"},
    {"cbLinesupportLFschniGraf", "QCheckBox", "gbStabLFPrint", ""},
    {"label_73", "QLabel", "gbStabLFPrint", "Stäbe Schnittgrößen"},
    {"cbStabLFschniGraf", "QCheckBox", "gbStabLFPrint", ""},
    {"label_74", "QLabel", "gbStabLFPrint", "Fugen Schnittgrößen"},
    {"cbFugeLFschniGraf", "QCheckBox", "gbStabLFPrint", ""},
    {"label_75", "QLabel", "gbStabLFPrint", "Fugen Verformungen"},
    {"cbFugeLFverfGraf", "QCheckBox", "gbStabLFPrint", ""},
    {"cbLagerLFPrint", "QCheckBox", "gbLFprint", "Punktlagerergebnisse"},
    {"cbSummaryLFPrint", "QCheckBox", "gbLFprint", "Lastsummen"},
    {"tab_NW_Tragf", "QWidget", "tab_2", "Tragfähigkeit"},
    {"gb_NW_Tragf", "QGroupBox", "tab_NW_Tragf", "Nachweisergebnisse"},
    {"gb_NW_TragfAreaExtrePrint", "QGroupBox", "gb_NW_Tragf", "Flächenelemente"},
    {"label_15", "QLabel", "gb_NW_TragfAreaExtrePrint", "extremale Schnittgrößen"},
    {"cb_NW_TragfAreaExtreSchni", "QCheckBox", "gb_NW_TragfAreaExtrePrint", ""},
    {"lbAreaExtreVerfGrafel_19", "QLabel", "gb_NW_TragfAreaExtrePrint", "extremale Verformungen"},
    {"cb_NW_TragfAreaExtreVerf", "QCheckBox", "gb_NW_TragfAreaExtrePrint", ""},
    {"label_16", "QLabel", "gb_NW_TragfAreaExtrePrint", "Nachweisergebnisse"},
    {"cb_NW_TragfAreaExtreErg", "QCheckBox", "gb_NW_TragfAreaExtrePrint", ""},
    {"gb_NW_TragfLineExtrePrint", "QGroupBox", "gb_NW_Tragf", "Linienergebnisse"},
    {"lbLinesupportNWschniGraf", "QLabel", "gb_NW_TragfLineExtrePrint", "Linienlager"},
    {"cb_NW_TragfLinesupportExtre", "QCheckBox", "gb_NW_TragfLineExtrePrint", ""},
    {"label_17", "QLabel", "gb_NW_TragfLineExtrePrint", "Stäbe extremale Schnittgrößen"},
    {"cb_NW_TragfBeamExtreSchni", "QCheckBox", "gb_NW_TragfLineExtrePrint", ""},
    {"lbStabExtreVerfGrafbel_20", "QLabel", "gb_NW_TragfLineExtrePrint", "Stäbe extremale Verformungen"},
    {"cb_NW_TragfBeamExtreVerf", "QCheckBox", "gb_NW_TragfLineExtrePrint", ""},
    {"label_18", "QLabel", "gb_NW_TragfLineExtrePrint", "Stäbe Nachweisergebnisse"},
    {"cb_NW_TragfBeamExtreErg", "QCheckBox", "gb_NW_TragfLineExtrePrint", ""},
    {"label_32", "QLabel", "gb_NW_TragfLineExtrePrint", "Fugen extremale Schnittgrößen"},
    {"cb_NW_TragfFugeExtreSchni", "QCheckBox", "gb_NW_TragfLineExtrePrint", ""},
    {"lbFugeExtreVerfGrafbel_20", "QLabel", "gb_NW_TragfLineExtrePrint", "Fugen extremale Verformungen"},
    {"cb_NW_TragfFugeExtreVerf", "QCheckBox", "gb_NW_TragfLineExtrePrint", ""},
    {"label_33", "QLabel", "gb_NW_TragfLineExtrePrint", "Fugen Nachweisergebnisse"},
    {"cb_NW_TragfFugeExtreErg", "QCheckBox", "gb_NW_TragfLineExtrePrint", ""},
    {"lbStabExtreVerfGrafbel_24", "QLabel", "gb_NW_TragfLineExtrePrint", "Fugen maßgebendes Verbindungsmittel"},
    {"cb_NW_TragfFugeVMErg", "QCheckBox", "gb_NW_TragfLineExtrePrint", ""},
    {"cb_NW_TragfPointExtrePrint", "QCheckBox", "gb_NW_Tragf", "Punktlagerergebnisse"},
    {"tab_NW_Brand", "QWidget", "tab_2", "Brandschutz"},
    {"gb_NW_Brand", "QGroupBox", "tab_NW_Brand", "Nachweisergebnisse"},
    {"gb_NW_BrandAreaExtrePrint", "QGroupBox", "gb_NW_Brand", "Flächenelemente"},
    {"label_19", "QLabel", "gb_NW_BrandAreaExtrePrint", "extremale Schnittgrößen"},
    {"cb_NW_BrandAreaExtreSchni", "QCheckBox", "gb_NW_BrandAreaExtrePrint", ""},
    {"lbAreaExtreVerfGrafel_20", "QLabel", "gb_NW_BrandAreaExtrePrint", "extremale Verformungen"},
    {"cb_NW_BrandAreaExtreVerf", "QCheckBox", "gb_NW_BrandAreaExtrePrint", ""},
    {"label_20", "QLabel", "gb_NW_BrandAreaExtrePrint", "Nachweisergebnisse"},
    {"cb_NW_BrandAreaExtreErg", "QCheckBox", "gb_NW_BrandAreaExtrePrint", ""},
    {"gb_NW_BrandLineExtrePrint", "QGroupBox", "gb_NW_Brand", "Linienergebnisse"},
    {"lbLinesupportNWschniGraf_2", "QLabel", "gb_NW_BrandLineExtrePrint", "Linienlager"},
    {"cb_NW_BrandLinesupportExtre", "QCheckBox", "gb_NW_BrandLineExtrePrint", ""},
    {"label_21", "QLabel", "gb_NW_BrandLineExtrePrint", "Stäbe extremale Schnittgrößen"},
    {"cb_NW_BrandBeamExtreSchni", "QCheckBox", "gb_NW_BrandLineExtrePrint", ""},
    {"lbStabExtreVerfGrafbel_21", "QLabel", "gb_NW_BrandLineExtrePrint", "Stäbe extremale Verformungen"},
    {"cb_NW_BrandBeamExtreVerf", "QCheckBox", "gb_NW_BrandLineExtrePrint", ""},
    {"label_22", "QLabel", "gb_NW_BrandLineExtrePrint", "Stäbe Nachweisergebnisse"},
    {"cb_NW_BrandBeamExtreErg", "QCheckBox", "gb_NW_BrandLineExtrePrint", ""},
    {"cb_NW_BrandPointExtrePrint", "QCheckBox", "gb_NW_Brand", "Punktlagerergebnisse"},
    {"tab_NW_Verf", "QWidget", "tab_2", "Verformung"},
    {"gb_NW_Verf", "QGroupBox", "tab_NW_Verf", "Nachweisergebnisse"},
    {"gb_NW_VerfAreaExtrePrint", "QGroupBox", "gb_NW_Verf", "Flächenelemente"},
    {"label_23", "QLabel", "gb_NW_VerfAreaExtrePrint", "extremale Schnittgrößen"},
    {"cb_NW_VerfAreaExtreSchni", "QCheckBox", "gb_NW_VerfAreaExtrePrint", ""},
    {"lbAreaExtreVerfGrafel_21", "QLabel", "gb_NW_VerfAreaExtrePrint", "extremale Verformungen"},
    {"cb_NW_VerfAreaExtreVerf", "QCheckBox", "gb_NW_VerfAreaExtrePrint", ""},
    {"label_24", "QLabel", "gb_NW_VerfAreaExtrePrint", "Nachweisergebnisse (grafisch)"},
    {"cb_NW_VerfAreaExtreErgGraf", "QCheckBox", "gb_NW_VerfAreaExtrePrint", ""},
    {"label_35", "QLabel", "gb_NW_VerfAreaExtrePrint", "Nachweisergebnisse (tabellarisch)"},
    {"cb_NW_VerfAreaExtreErgTab", "QCheckBox", "gb_NW_VerfAreaExtrePrint", ""},
    {"gb_NW_VerfLineExtrePrint", "QGroupBox", "gb_NW_Verf", "Linienergebnisse"},
    {"lbLinesupportNWschniGraf_3", "QLabel", "gb_NW_VerfLineExtrePrint", "Linienlager"},
    {"cb_NW_VerfLinesupportExtre", "QCheckBox", "gb_NW_VerfLineExtrePrint", ""},
    {"label_25", "QLabel", "gb_NW_VerfLineExtrePrint", "Stäbe extremale Schnittgrößen"},
    {"cb_NW_VerfBeamExtreSchni", "QCheckBox", "gb_NW_VerfLineExtrePrint", ""},
    {"lbStabExtreVerfGrafbel_22", "QLabel", "gb_NW_VerfLineExtrePrint", "Stäbe extremale Verformungen"},
    {"cb_NW_VerfBeamExtreVerf", "QCheckBox", "gb_NW_VerfLineExtrePrint", ""},
    {"cb_NW_VerfPointExtrePrint", "QCheckBox", "gb_NW_Verf", "Punktlagerergebnisse"},
    {"tab_NW_999", "QWidget", "tab_2", "Schnittgrößenermittlung"},
    {"gb_NW_999", "QGroupBox", "tab_NW_999", "Ergebnisse"},
    {"gb_NW_999AreaExtrePrint", "QGroupBox", "gb_NW_999", "Flächenelemente"},
    {"label_26", "QLabel", "gb_NW_999AreaExtrePrint", "extremale Schnittgrößen"},
    {"cb_NW_999AreaExtreSchni", "QCheckBox", "gb_NW_999AreaExtrePrint", ""},
    {"lbAreaExtreVerfGrafel_22", "QLabel", "gb_NW_999AreaExtrePrint", "extremale Verformungen"},
    {"cb_NW_999AreaExtreVerf", "QCheckBox", "gb_NW_999AreaExtrePrint", ""},
    {"gb_NW_999LineExtrePrint", "QGroupBox", "gb_NW_999", "Linienergebnisse"},
    {"lbLinesupportNWschniGraf_4", "QLabel", "gb_NW_999LineExtrePrint", "Linienlager"},
    {"cb_NW_999LinesupportExtre", "QCheckBox", "gb_NW_999LineExtrePrint", ""},
    {"label_30", "QLabel", "gb_NW_999LineExtrePrint", "Stäbe extremale Schnittgrößen"},
    {"cb_NW_999BeamExtreSchni", "QCheckBox", "gb_NW_999LineExtrePrint", ""},
    {"lbStabExtreVerfGrafbel_23", "QLabel", "gb_NW_999LineExtrePrint", "Stäbe extremale Verformungen"},
    {"cb_NW_999BeamExtreVerf", "QCheckBox", "gb_NW_999LineExtrePrint", ""},
    {"label_34", "QLabel", "gb_NW_999LineExtrePrint", "Fugen extremale Schnittgrößen"},
    {"cb_NW_999FugeExtreSchni", "QCheckBox", "gb_NW_999LineExtrePrint", ""},
    {"lbStabExtreVerfGrafbel_25", "QLabel", "gb_NW_999LineExtrePrint", "Fugen extremale Verformungen"},
    {"cb_NW_999FugeExtreVerf", "QCheckBox", "gb_NW_999LineExtrePrint", ""},
    {"cb_NW_999PointExtrePrint", "QCheckBox", "gb_NW_999", "Punktlagerergebnisse"},
    {"groupBox", "QGroupBox", "tab_2", "Abmessung Linienplots"},
    {"label_46", "QLabel", "groupBox", "Breite [cm]"},
    {"sbStabExtreGrafB", "ORVOSpinBox", "groupBox", nullptr},
    {"label_47", "QLabel", "groupBox", "Höhe [cm]"},
    {"sbStabExtreGrafH", "ORVOSpinBox", "groupBox", nullptr},
    {"gbDetailPoints", "QGroupBox", "tab_2", "Detailnachweispunkte drucken"},
    {"lbDetailpointGrafH", "QLabel", "gbDetailPoints", "Höhe der Diagramme [cm]"},
    {"sbDetailpointGrafH", "ORVOSpinBox", "gbDetailPoints", nullptr},
    {"tab_3", "QWidget", "DruckEinDialog2", "Ausgewählte Grafiken"},
    {"gbDruScreen", "QGroupBox", "tab_3", "Ausgewählte Grafiken"},
    {"tblDruScreen", "TableWidget", "gbDruScreen", nullptr},
    {"rbDruScreenKat", "QRadioButton", "gbDruScreen", "Grafiken in entsprechende Kategorie einordnen"},
    {"rbDruScreenEnde", "QRadioButton", "gbDruScreen", "Grafiken am Ende drucken"},
};

// The nearest group box or tab page around the widget, or the dialog.
QString boxOf(const QWidget *w)
{
    // The walk starts at the parent, so a group box or tab page reports what surrounds it and not
    // itself. The prefix is "tab_" with the underscore: "tabWidget" and "tabWidget_2" do not match
    // and are passed over. So tab_LF, a page of tabWidget_2, reports tab_2, and tab_1 reports the
    // dialog.
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QGroupBox *>(p) || p->objectName().startsWith(QLatin1String("tab_")) ||
            qobject_cast<const QDialog *>(p))
            return p->objectName();
    }
    // Reached when neither a group box, a tab page nor a dialog lies around the widget. The empty
    // name equals no box in kInventory, so such a widget fails its comparison.
    return QString();
}

// Returns the visible text by the kind of widget, the first matching cast deciding. What is
// neither group box, button nor label is taken for a tab page, so rows for a spin box, a table or
// a tab widget carry a null text and do not come here.
QString textOf(const QWidget *w)
{
    if (const auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    // QAbstractButton is the common base of check boxes, radio buttons and push buttons, so one
    // cast serves all three.
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    // A tab page: its tab's text.
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (const auto *tabs = qobject_cast<const QTabWidget *>(p))
            return tabs->tabText(tabs->indexOf(const_cast<QWidget *>(w)));
    // No tab widget around it: the widget has no text of its own that this function knows.
    return QString();
}

// Fixture for the tests of the dialog. The dialog works on process-wide state: the option record
// and the list of print graphics in meba95_data, calc_mode, the default QSettings store and the
// static deleteWarning. SetUp brings the mode, the store and the flag to a known start, and tests
// change the options before they call open(), because the dialog loads them while it is being
// built.
class PrintSettings : public ResultListFixture {
protected:
    void SetUp() override
    {
        ResultListFixture::SetUp();
        // Start in the mode in which the detail-point height is shown. Tests of the hidden field
        // switch to CALC_SCHEIBE themselves before they open a dialog.
        calc_mode = CALC_PLATTE;
        // The settings store of this test alone.
        QCoreApplication::setOrganizationName(QStringLiteral("KOLPS-Test"));
        // A default-constructed QSettings takes its place from the organization name, the
        // application name and the path set for its format and scope. All three must therefore be
        // set before the first QSettings object below, or clear() would empty some other store.
        QCoreApplication::setApplicationName(QStringLiteral("druckeindialog2_test"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settingsDir.path()));
        QSettings().clear();
        // The flag is static and outlives its dialog. TableOfTheSelectedGraphics ends with it
        // false, and without this line a later test in the same process would delete rows without
        // the question.
        DruckEinDialog2::deleteWarning = true;
    }
    void TearDown() override
    {
        // Geometry stored by an accepted dialog would otherwise place the dialogs of the next run.
        QSettings().clear();
        // Drops scripted answers that no box has used up, so that they cannot answer a box of the
        // next test.
        KVTScriptClear();
        calc_mode = CALC_SCHEIBE;
        ResultListFixture::TearDown();
    }
    // Appends a new print graphic to meba95_data.printScreens, so the order of the calls is the
    // order of the table's rows. Just the large caption is filled, the other five stay empty. The
    // source is an untyped pointer and may be null or match no record. The returned pointer is
    // good until an accepted dialog has removed the row.
    DRUCKSCREEN_DATA *screen(int kind, int treeType, void *source, int resultType, const char *caption)
    {
        auto *s = new DRUCKSCREEN_DATA(QString::fromUtf8(caption), QString(), QString(), QString(), QString(),
                                       QString(), 0, 0);
        s->kind = kind;
        s->treeType = treeType;
        s->resultObject = source;
        s->resultType = resultType;
        meba95_data.printScreens.append(s);
        return s;
    }
    // Builds the dialog on the global option record without showing or executing it. Tests drive
    // it through its widgets and slots and end it with accept() or reject(); accept() then writes
    // straight into meba95_data.druckEinData.
    std::unique_ptr<DruckEinDialog2> open()
    {
        return std::make_unique<DruckEinDialog2>(nullptr, &meba95_data.druckEinData);
    }
    // The texts of one column from top to bottom. A cell without an item gives an empty string, so
    // the list has one entry per row and its indexes stay row numbers.
    static QStringList column(const QTableWidget *t, int c)
    {
        QStringList out;
        for (int r = 0; r < t->rowCount(); ++r)
            out << (t->item(r, c) ? t->item(r, c)->text() : QString());
        return out;
    }

    // A member, so that the directory exists before SetUp asks for its path.
    TempDir settingsDir;
};

// Checks the form by itself: setupUi runs on a plain QDialog, so the values seen are those of the
// form and not what DruckEinDialog2 loads from the options. The order matters further down,
// because the later steps change boxes whose start state the inventory loop has checked before.
TEST_F(PrintSettings, FormInventoryAndStartState)
{
    QDialog dialog;
    Ui_DruckEinDialog2 ui;
    // The dialog has no name yet and gets "DruckEinDialog2" here. boxOf returns that name for the
    // outermost widgets, so the inventory rows depend on it.
    ui.setupUi(&dialog);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("DruckEinDialog2"));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog.size(), QSize(441, 735));
    EXPECT_EQ(dialog.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(dialog.font().pointSize(), 10);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Druckeinstellungen [*]"));
    EXPECT_TRUE(dialog.isSizeGripEnabled());
    EXPECT_EQ(ui.tabWidget->currentIndex(), 0);
    EXPECT_EQ(ui.tabWidget_2->currentIndex(), 0);
    // The loop goes from the list to the form, so a widget added to the form is covered once it
    // has a row in kInventory.
    for (const WidgetEntry &e : kInventory) {
        const QWidget *w = dialog.findChild<QWidget *>(QLatin1String(e.name));
        // Ends the test at a missing widget, since the lines below dereference w.
        ASSERT_NE(w, nullptr) << e.name;
        // The class is compared by its meta-object name, which lets the list name ORVOSpinBox and
        // TableWidget as plain strings.
        EXPECT_TRUE(w->inherits(e.cls)) << e.name;
        EXPECT_EQ(boxOf(w), QLatin1String(e.box)) << e.name;
        // Null skips the comparison; an empty string is still compared.
        if (e.text) {
            EXPECT_EQ(textOf(w), QString::fromUtf8(e.text)) << e.name;
        }
        // Start state: every check box and radio button off, checkable boxes on.
        if (const auto *b = qobject_cast<const QCheckBox *>(w)) {
            EXPECT_FALSE(b->isChecked()) << e.name;
        }
        if (const auto *b = qobject_cast<const QRadioButton *>(w)) {
            EXPECT_FALSE(b->isChecked()) << e.name;
        }
        if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
            // One comparison for both kinds of group box. Not checkable: false on both sides,
            // which passes. Checkable: the right side is true, so the box must be checked as well.
            EXPECT_EQ(g->isCheckable() && g->isChecked(), g->isCheckable()) << e.name;
        }
    }
    for (QGroupBox *plain : {ui.groupBox_4, ui.gbEinGrafFugeDetail, ui.groupBox})
        EXPECT_FALSE(plain->isCheckable()) << plain->objectName().toStdString();
    // Spin boxes: start values, ranges, decimal point and comma, the load-scale steps.
    const struct {
        // A selection of the size fields with the value the form starts them at and their lower
        // limit. Most start at the limit of 3 cm, the joint plot at 15 x 8 cm, and the fields of
        // the joint sketches go down to 0.
        ORVOSpinBox *box;
        double start, minimum;
    } sizes[] = {{ui.sbGrafSystemB, 3, 3}, {ui.sbGrafEinFugeB, 15, 3}, {ui.sbGrafEinFugeH, 8, 3},
                 {ui.sb_SkizzeFugeAnsichtB, 0, 0}, {ui.sb_SkizzeFugeSchnittH, 0, 0}, {ui.sbGrafEinGesamtH, 3, 3},
                 {ui.sbStabExtreGrafB, 3, 3}, {ui.sbDetailpointGrafH, 3, 3}};
    for (const auto &s : sizes) {
        EXPECT_EQ(s.box->value(), s.start) << s.box->objectName().toStdString();
        EXPECT_EQ(s.box->minimum(), s.minimum);
        EXPECT_EQ(s.box->maximum(), 99.99);
        EXPECT_EQ(s.box->decimals(), 2);
        EXPECT_EQ(s.box->alignment() & Qt::AlignRight, Qt::AlignRight);
        // 2.5 lies below the limit of the plot fields and above that of the sketch fields: with
        // minimum 3 the box shows max(2.5, 3) = 3, with minimum 0 it keeps 2.5.
        s.box->setValue(2.5);
        EXPECT_EQ(s.box->value(), std::max(2.5, s.minimum));
        // Above the upper limit the value is clamped and not refused: 120 becomes 99.99.
        s.box->setValue(120);
        EXPECT_EQ(s.box->value(), 99.99);
        // The text goes into the inner line edit, as typing would put it there, and interpretText
        // makes the box read it. Decimal comma and decimal point must both give 12.5.
        for (const char *typed : {"12,5", "12.5"}) {
            s.box->findChild<QLineEdit *>()->setText(QString::fromLatin1(typed));
            s.box->interpretText();
            EXPECT_EQ(s.box->value(), 12.5) << typed;
        }
    }
    QSpinBox *scale = ui.sbScaleEinEinzelLast;
    EXPECT_EQ(scale->value(), 1);
    EXPECT_EQ(ui.sbScaleEinGesamtLast->value(), 1);
    QList<int> steps;
    // The value is noted before each step, so the list begins with the start value 1. Steps of 10
    // lead to 91 after nine of them; the tenth would give 101 and stops at the maximum of 100.
    for (int i = 0; i < 11; ++i) {
        steps << scale->value();
        scale->stepUp();
    }
    EXPECT_EQ(steps, (QList<int>{1, 11, 21, 31, 41, 51, 61, 71, 81, 91, 100}));
    // An unchecked box disables its contents; checked again each keeps its own state.
    ui.gbAreaLFPrint->setChecked(false);
    // The inner box goes off before the outer one. When the outer box comes back on, the inner one
    // must still be off, which shows that the outer box disables its contents without changing
    // their check marks.
    ui.gbLFprint->setChecked(false);
    for (QWidget *w : {static_cast<QWidget *>(ui.gbAreaLFPrint), static_cast<QWidget *>(ui.gbStabLFPrint),
                       static_cast<QWidget *>(ui.cbLagerLFPrint), static_cast<QWidget *>(ui.cbSummaryLFPrint)})
        EXPECT_FALSE(w->isEnabled());
    ui.gbLFprint->setChecked(true);
    // The line box was left checked, so it and its contents are usable again as soon as the outer
    // box is on.
    EXPECT_TRUE(ui.gbStabLFPrint->isEnabled());
    EXPECT_TRUE(ui.cbStabLFschniGraf->isEnabled());
    EXPECT_FALSE(ui.cbAreaLFverfGraf->isEnabled());  // its own box is still off
    ui.rbDruScreenKat->setChecked(true);
    // Checking the second radio button has to release the first; the pair stores a single value,
    // screenPlacement.
    ui.rbDruScreenEnde->setChecked(true);
    EXPECT_FALSE(ui.rbDruScreenKat->isChecked());
    // The table: seven headings, no rows; the buttons.
    QStringList heads;
    for (int c = 0; c < ui.tblDruScreen->columnCount(); ++c)
        heads << ui.tblDruScreen->horizontalHeaderItem(c)->text();
    // The column numbers are used as such in the tests below: 3 moves a row up, 4 moves it down, 5
    // holds the print mark and 6 deletes the row. Another column order would change what
    // tableItemClicked(row, column) means there.
    EXPECT_EQ(heads, (QStringList{"Typ", "Lastfall/Extremierung", "Wert", "", "", "aktiv", ""}));
    EXPECT_EQ(ui.tblDruScreen->rowCount(), 0);
    EXPECT_EQ(ui.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                                   QDialogButtonBox::Help | QDialogButtonBox::RestoreDefaults);
    // Translating again changes texts only.
    ui.cbSysMassLoch->setChecked(true);
    ui.retranslateUi(&dialog);
    EXPECT_TRUE(ui.cbSysMassLoch->isChecked());
    EXPECT_TRUE(ui.rbDruScreenEnde->isChecked());
    // Index 4 is the fifth result page. Its caption must be there again after the second
    // translation.
    EXPECT_EQ(ui.tabWidget_2->tabText(4), QStringLiteral("Schnittgrößenermittlung"));
    // A dialog with a name keeps it.
    QDialog named;
    named.setObjectName(QStringLiteral("eigen"));
    Ui_DruckEinDialog2 other;
    other.setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("eigen"));
}

// Sets options that exercise the ways a value reaches the form: switches, bits of a flag word,
// sizes outside a field's range, and boxes that enable others. All of it is set before open(), as
// the dialog reads the record while it is built.
TEST_F(PrintSettings, LoadingTheOptions)
{
    DRUCKEIN_DATA &o = meba95_data.druckEinData;
    o.printRemarks = 7;               // any nonzero switch
    // Together 0x49, which turns on three widgets: the group box, the point support dimensions and
    // the rotation. 0x40 is the rotation, as the standard word 0xBF is the one without it and
    // leaves that box off. The dimensions of the openings must stay off.
    o.systemPlotFlags = 0x01 | 0x08 | 0x40;
    // A content bit without the bit of its group box. Both are loaded independently: the results
    // box is checked although the group around it is not.
    o.ulsAreaFlags = 0x20;
    // The flag words do not share one layout. Here 0x08 is the deformations box, while in
    // ulsAreaFlags the box for extreme deformations is stored as 0x02.
    o.areaLoadCaseFlags = 0x08;
    o.printLoadCaseResults = 1;
    o.systemPlotWidth = 150;          // clamped by the field
    o.systemPlotHeight = 11.5;
    // Stepping from 1 passes 21 and 31 but not 25, so a field that rounded to its steps would show
    // up here.
    o.singleLoadPlotScale = 25;
    o.screenPlacement = 1;
    // The plan sketch is on and the section sketch stays off, so the size fields of the first must
    // be enabled and those of the second disabled.
    o.jointSketchPlan = 1;
    // The capture begins before the dialog is built, so that output of its constructor is caught;
    // it is looked at in the last line of the test.
    testing::internal::CaptureStdout();
    auto d = open();
    const std::string out = testing::internal::GetCapturedStdout();
    Ui_DruckEinDialog2 *ui = d->ui;
    EXPECT_TRUE(ui->cb_Vorbemerkungen->isChecked());
    EXPECT_TRUE(ui->pb_Vorbemerkungen->isEnabled());
    EXPECT_TRUE(ui->gbSystemGraf->isChecked());
    EXPECT_TRUE(ui->cbSysMassPointSupport->isChecked());
    EXPECT_TRUE(ui->cbSystemDreh90->isChecked());
    EXPECT_FALSE(ui->cbSysMassLoch->isChecked());
    EXPECT_TRUE(ui->cb_NW_TragfAreaExtreErg->isChecked());
    EXPECT_FALSE(ui->gb_NW_TragfAreaExtrePrint->isChecked());
    EXPECT_TRUE(ui->cbAreaLFverfGraf->isChecked());     // load-case words: 0x08 deformations
    EXPECT_FALSE(ui->cbAreaLFschniGraf->isChecked());
    EXPECT_EQ(ui->sbGrafSystemB->value(), 99.99);
    EXPECT_EQ(ui->sbGrafSystemH->value(), 11.5);
    EXPECT_EQ(ui->sbScaleEinEinzelLast->value(), 25);  // the stored scale as it stands
    EXPECT_TRUE(ui->rbDruScreenEnde->isChecked());
    EXPECT_FALSE(ui->rbDruScreenKat->isChecked());
    EXPECT_TRUE(ui->sb_SkizzeFugeAnsichtB->isEnabled());
    EXPECT_FALSE(ui->sb_SkizzeFugeSchnittB->isEnabled());
    EXPECT_FALSE(ui->lb_SkizzeFugeSchnitt->isEnabled());
    ui->tabWidget->setCurrentIndex(1);
    ui->tabWidget_2->setCurrentIndex(1);
    EXPECT_TRUE(keepPicture(d->grab(), "druckeindialog2_ergebnisse.png"));
    ui->cb_Vorbemerkungen->setChecked(false);
    EXPECT_FALSE(ui->pb_Vorbemerkungen->isEnabled());
    // isHidden() and not isVisible(): the dialog is not shown in this test, so isVisible() would
    // be false for its children in either mode. isHidden() tells whether the widget itself was
    // hidden.
    EXPECT_FALSE(ui->sbDetailpointGrafH->isHidden());
    EXPECT_FALSE(ui->lbDetailpointGrafH->isHidden());
    d.reset();
    // In the in-plane mode the detail-point height is hidden.
    calc_mode = CALC_SCHEIBE;
    // The temporary dialog lives to the end of the full expression, so its ui is still there while
    // the field is asked.
    EXPECT_TRUE(open()->ui->sbDetailpointGrafH->isHidden());
    // The dialog writes no trace lines to standard output.
    EXPECT_EQ(out.find("DruckEinDialog2"), std::string::npos) << out;
}

// Follows a record that was never edited through the dialog and back. What the form shows for
// values its fields cannot hold is also what OK stores, while bits without a widget and the hidden
// height come back as they were.
TEST_F(PrintSettings, NewProjectAndOkWritesBackTheWidgets)
{
    meba95_data.druckEinData = DRUCKEIN_DATA();
    DRUCKEIN_DATA &o = meba95_data.druckEinData;
    o.ulsAreaFlags = 0x100;  // a bit no widget owns
    // The pair of fields for the line plots is stored twice, as linePlot and as extremePlot sizes.
    // The odd value 1 makes sure that the 14.5 expected below was really written to the second
    // one.
    o.extremePlotWidth = 1;
    o.detailPointPlotHeight = 4.25;
    calc_mode = CALC_SCHEIBE;           // the detail-point height hidden and written back unchanged
    auto d = open();
    Ui_DruckEinDialog2 *ui = d->ui;
    // A new project's scale is the one shown and, after OK, the one stored.
    EXPECT_EQ(ui->sbScaleEinEinzelLast->value(), 50);
    EXPECT_EQ(ui->sbScaleEinGesamtLast->value(), 50);
    // 0.0 stored, below the field's minimum of 3 cm: the standard size shown (never the
    // minimum, which would print a stamp); the sketches' fields take 0 (reported in the list).
    EXPECT_EQ(ui->sbGrafEinGesamtB->value(), 16.0);
    // The joint plot started at 15 x 8 cm in the bare form; the dialog replaces these by the
    // standard 16 x 12 cm when the record holds 0.
    EXPECT_EQ(ui->sbGrafEinFugeB->value(), 16.0);
    EXPECT_EQ(ui->sbGrafEinFugeH->value(), 12.0);
    EXPECT_EQ(ui->sbGrafSystemH->value(), 12.0);
    EXPECT_EQ(ui->sb_SkizzeFugeAnsichtB->value(), 0.0);
    ui->sbScaleEinEinzelLast->setValue(51);
    ui->sbScaleEinGesamtLast->setValue(1);
    ui->sbStabExtreGrafB->setValue(14.5);
    ui->sbStabExtreGrafH->setValue(4);
    // The content box is checked and its group box then switched off. Each has its own bit, so the
    // check mark must survive in the stored word.
    ui->cb_NW_TragfAreaExtreVerf->setChecked(true);
    ui->gb_NW_TragfAreaExtrePrint->setChecked(false);
    ui->rbDruScreenKat->setChecked(true);
    // accept() is where the record is written; the checks before this line look at widgets, those
    // after it at the record and the settings store.
    d->accept();
    EXPECT_EQ(o.singleLoadPlotScale, 51);
    EXPECT_EQ(o.totalLoadPlotScale, 1);
    // One width field, two options: linePlotWidth and extremePlotWidth both take the 14.5.
    EXPECT_EQ(o.linePlotWidth, 14.5);
    EXPECT_EQ(o.extremePlotWidth, 14.5);
    EXPECT_EQ(o.extremePlotHeight, 4.0);
    // 0x102: the foreign bit 0x100 is kept, 0x02 is the deformations box just checked. The group
    // box adds no 0x01 because it is off.
    EXPECT_EQ(o.ulsAreaFlags, 0x100 | 0x02);
    // 0 stands for sorting the graphics into their categories, 1 for printing them at the end.
    EXPECT_EQ(o.screenPlacement, 0);
    EXPECT_EQ(o.detailPointPlotHeight, 4.25);
    // The record held 0.0 here. The standard size shown in its place is stored by OK, whereas the
    // sketch width below stays 0 because its field can show 0.
    EXPECT_EQ(o.totalLoadPlotWidth, 16.0);
    EXPECT_EQ(o.jointPlotWidth, 16.0);
    EXPECT_EQ(o.jointPlotHeight, 12.0);
    EXPECT_EQ(o.jointSketchPlanWidth, 0.0);
    EXPECT_EQ(o.printLoadCaseResults, 0);
    // The geometry under the dialog's name.
    QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("DruckEinDialog2/size")).toSize(), d->size());
    EXPECT_TRUE(settings.contains(QStringLiteral("DruckEinDialog2/pos")));
    EXPECT_FALSE(settings.value(QStringLiteral("DruckEinDialog2/windowGeometry")).toByteArray().isEmpty());
    // The next dialog shows the stored scale as it is.
    EXPECT_EQ(open()->ui->sbScaleEinEinzelLast->value(), 51);
}

// Touches each kind of state the dialog holds, then cancels: options, defaults, row order, print
// marks and window geometry must all be as before.
TEST_F(PrintSettings, CancelWritesNothing)
{
    DRUCKSCREEN_DATA *a = screen(0, LastfallType, nullptr, 0, "A");
    DRUCKSCREEN_DATA *b = screen(5, LastfallType, nullptr, 0, "B");
    // A copy by value, taken before the dialog exists, since the dialog holds a pointer to the
    // record itself.
    const DRUCKEIN_DATA before = meba95_data.druckEinData;
    auto d = open();
    d->ui->cbSysMassLoch->setChecked(true);
    d->ui->sbGrafSystemB->setValue(20);
    d->ui->buttonBox->button(QDialogButtonBox::RestoreDefaults)->click();
    // Moves B above A in the table. The list printScreens keeps A before B, because the table's
    // order is carried over by accept() and not by the click.
    d->tableItemClicked(1, 3);
    d->ui->tblDruScreen->item(0, 5)->setCheckState(Qt::Unchecked);
    d->reject();
    EXPECT_EQ(meba95_data.druckEinData.systemPlotFlags, before.systemPlotFlags);
    EXPECT_EQ(meba95_data.druckEinData.systemPlotWidth, before.systemPlotWidth);
    EXPECT_EQ(meba95_data.printScreens, (QList<DRUCKSCREEN_DATA *>{a, b}));
    EXPECT_EQ(a->screenActive, 1);
    // SetUp emptied the store, so a group found here could come from this dialog alone: a
    // cancelled dialog stores no geometry either.
    EXPECT_TRUE(QSettings().childGroups().isEmpty());
}

// The start values are chosen to tell apart three cases: bits and fields the defaults set or
// clear, fields without a default, which keep their value, and bits no widget owns, which must
// pass through untouched.
TEST_F(PrintSettings, RestoreDefaultsThenOkStoresTheDefaults)
{
    DRUCKEIN_DATA &o = meba95_data.druckEinData;
    o.remarksText = QStringLiteral("gespeichert");
    // Traced to the table below: 0x09 becomes 0x43. 0x08 is cleared, 0x02 and 0x40 are set by the
    // defaults, and 0x01 remains from here.
    o.deflectionAreaFlags = 0x01 | 0x08;   // 0x01 keeps its value
    o.forceAreaFlags = 0;
    o.printScreens = 1;
    o.screenPlacement = 1;
    o.deflectionLineResults = 1;           // no default: kept
    // Expected below as 0x128, the standard 0x28 plus this bit.
    o.fireBeamFlags = 0x100;               // a bit no widget owns
    auto d = open();
    Ui_DruckEinDialog2 *ui = d->ui;
    ui->gbDruScreen->setChecked(false);    // a field without default keeps what the user set
    // The button fills the widgets alone. The record still holds its old flags until accept(),
    // which the check of systemPlotFlags a few lines down relies on.
    ui->buttonBox->button(QDialogButtonBox::RestoreDefaults)->click();
    // Shown before OK, nothing written yet.
    EXPECT_TRUE(ui->gbSystemGraf->isChecked());
    for (QCheckBox *b : {ui->cbSysMassLoch, ui->cbSysMassLineSupport, ui->cbSysMassPointSupport, ui->cbSysMassBeam,
                         ui->cbSysMassWand, ui->cbSystemOptimal})
        EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_FALSE(ui->cbSystemDreh90->isChecked());
    EXPECT_EQ(ui->sbScaleEinEinzelLast->value(), 50);
    EXPECT_EQ(ui->sbDetailpointGrafH->value(), 3.8);
    EXPECT_FALSE(ui->gbDruScreen->isChecked());
    EXPECT_TRUE(ui->rbDruScreenEnde->isChecked());
    EXPECT_EQ(o.systemPlotFlags, 0);
    d->accept();
    // The table copies the values while it is initialised, so it has to stand after accept(). The
    // names serve the failure message.
    const struct {
        const char *name;
        int value, expected;
    } words[] = {{"systemPlotFlags", o.systemPlotFlags, 0xBF},
                 {"singleLoadPlotFlags", o.singleLoadPlotFlags, 0x0A},
                 {"totalLoadPlotFlags", o.totalLoadPlotFlags, 0x0B},
                 {"areaLoadCaseFlags", o.areaLoadCaseFlags, 0x03},
                 {"lineLoadCaseFlags", o.lineLoadCaseFlags, 0x01},
                 {"jointLoadCaseFlags", o.jointLoadCaseFlags, 0x02},
                 {"lineSupportLoadCaseFlags", o.lineSupportLoadCaseFlags, 0x02},
                 {"pointSupportLoadCaseFlags", o.pointSupportLoadCaseFlags, 0x01},
                 {"ulsAreaFlags", o.ulsAreaFlags, 0x29},
                 {"ulsBeamFlags", o.ulsBeamFlags, 0x28},
                 {"ulsJointFlags", o.ulsJointFlags, 0x68},
                 {"ulsLineSupportFlags", o.ulsLineSupportFlags, 0x00},
                 {"ulsPointSupportFlags", o.ulsPointSupportFlags, 0x00},
                 {"fireAreaFlags", o.fireAreaFlags, 0x29},
                 {"fireBeamFlags", o.fireBeamFlags, 0x128},
                 {"firePointSupportFlags", o.firePointSupportFlags, 0x00},
                 {"deflectionAreaFlags", o.deflectionAreaFlags, 0x43},
                 {"forceAreaFlags", o.forceAreaFlags, 0x0A},
                 {"forceBeamFlags", o.forceBeamFlags, 0x08},
                 {"forceJointFlags", o.forceJointFlags, 0x08},
                 {"printAnnexParams", o.printAnnexParams, 0},
                 {"printRemarks", o.printRemarks, 1},
                 {"printLoadCaseResults", o.printLoadCaseResults, 1},
                 {"printDetailPoints", o.printDetailPoints, 1},
                 {"printLoadSums", o.printLoadSums, 1},
                 {"printUlsResults", o.printUlsResults, 1},
                 {"printFireResults", o.printFireResults, 1},
                 {"printDeflectionResults", o.printDeflectionResults, 1},
                 {"printForceResults", o.printForceResults, 1},
                 {"ulsLineResults", o.ulsLineResults, 0},
                 {"fireLineResults", o.fireLineResults, 0},
                 {"deflectionLineResults", o.deflectionLineResults, 1},
                 {"forceLineResults", o.forceLineResults, 1},
                 {"printJointPlot", o.printJointPlot, 1},
                 {"jointPlotOptimalScale", o.jointPlotOptimalScale, 1},
                 {"jointPlotRotate90", o.jointPlotRotate90, 0},
                 {"jointPlotDimensions", o.jointPlotDimensions, 1},
                 {"jointSketchPlan", o.jointSketchPlan, 1},
                 {"jointSketchSection", o.jointSketchSection, 1},
                 {"singleLoadPlotScale", o.singleLoadPlotScale, 50},
                 {"totalLoadPlotScale", o.totalLoadPlotScale, 50},
                 {"printScreens", o.printScreens, 0},
                 {"screenPlacement", o.screenPlacement, 1}};
    for (const auto &w : words)
        EXPECT_EQ(w.value, w.expected) << w.name;
    // The same for the sizes, in cm. They are compared exactly, which asks that 3.8 comes through
    // the spin box unchanged as a double.
    const struct {
        const char *name;
        double value, expected;
    } sizes[] = {{"systemPlotWidth", o.systemPlotWidth, 16},        {"systemPlotHeight", o.systemPlotHeight, 12},
                 {"singleLoadPlotWidth", o.singleLoadPlotWidth, 16}, {"singleLoadPlotHeight", o.singleLoadPlotHeight, 8},
                 {"totalLoadPlotWidth", o.totalLoadPlotWidth, 16},   {"totalLoadPlotHeight", o.totalLoadPlotHeight, 12},
                 {"linePlotWidth", o.linePlotWidth, 16},             {"linePlotHeight", o.linePlotHeight, 3},
                 {"extremePlotWidth", o.extremePlotWidth, 16},       {"extremePlotHeight", o.extremePlotHeight, 3},
                 {"detailPointPlotHeight", o.detailPointPlotHeight, 3.8}, {"jointPlotWidth", o.jointPlotWidth, 16},
                 {"jointPlotHeight", o.jointPlotHeight, 12},         {"jointSketchPlanWidth", o.jointSketchPlanWidth, 16},
                 {"jointSketchPlanHeight", o.jointSketchPlanHeight, 12},
                 {"jointSketchSectionWidth", o.jointSketchSectionWidth, 16},
                 {"jointSketchSectionHeight", o.jointSketchSectionHeight, 12}};
    for (const auto &s : sizes)
        EXPECT_EQ(s.value, s.expected) << s.name;
    // The remarks are not among the defaults; the stored text stays.
    EXPECT_EQ(o.remarksText, QStringLiteral("gespeichert"));
}

// The standard options a new component starts with are the record that "Standardwerte" and OK
// store, field by field, from any record (fields without a standard value keep theirs).
TEST_F(PrintSettings, StandardOptionsAreWhatStandardwerteAndOkStore)
{
    // Two starting records: 0 is a newly constructed one, 1 has its fields set so that a field
    // skipped by one of the two routes shows as a difference.
    for (int start : {0, 1}) {
        SCOPED_TRACE(start);
        DRUCKEIN_DATA base;
        int k = 0;
        if (start == 1) {
            // Switches alternate on and off; sizes differ from every standard size.
            for (const PrintOptionField &f : printOptionFields()) {
                // Counted before use, so the first field has k = 1. A word there gets 1, a word at
                // k = 2 gets 0, and a size at k = 3 gets 4.75. A field has either a word or a size
                // member; a null word means the size is to be set.
                ++k;
                if (f.word)
                    base.*f.word = k % 2;
                else
                    base.*f.size = 4.0 + 0.25 * k;
            }
            // Must follow the loop, which writes these words too. From 0x102 the standard makes
            // 0x129: 0x02 goes, 0x100 stays and 0x29 is added.
            base.ulsAreaFlags = 0x100 | 0x02;      // a bit no widget owns, a bit the standard clears
            base.deflectionAreaFlags = 0x01 | 0x08;  // the print bit without standard value stays
        }
        // Both routes begin with the same base: setStandardPrintOptions changes this copy
        // directly, the dialog changes the global record through its widgets. A default added to
        // one of them has to be added to the other, or the comparison at the end of the loop
        // fails.
        DRUCKEIN_DATA standard = base;
        setStandardPrintOptions(standard);
        // Before open(), which loads the widgets from this record.
        meba95_data.druckEinData = base;
        auto d = open();
        d->ui->buttonBox->button(QDialogButtonBox::RestoreDefaults)->click();
        d->accept();
        expectSamePrintOptions(meba95_data.druckEinData, standard);
    }
    // A new record gets the check results and the utilisation contours of the load-bearing check.
    DRUCKEIN_DATA fresh;
    // 0x29 is 0x20 for the results box together with 0x08 and 0x01, the same word the dialog test
    // above expects.
    setStandardPrintOptions(fresh);
    EXPECT_EQ(fresh.printUlsResults, 1);
    EXPECT_EQ(fresh.ulsAreaFlags, 0x29);
    EXPECT_EQ(fresh.printDetailPoints, 1);
}

// The dialog edits a copy of the remarks text. The editor's OK changes the copy, the dialog's OK
// stores it, and the cases below go through the combinations one after the other, each starting
// from the text the one before has left in the record.
TEST_F(PrintSettings, RemarksEditor)
{
    DRUCKEIN_DATA &o = meba95_data.druckEinData;
    o.remarksText = QStringLiteral("alt");
    o.printRemarks = 1;
    // The editor shows the copy; a cancelled editor then OK: unchanged.
    QString shown;
    // The answer is queued before the click, because the click runs the modal editor and does not
    // return until it has been closed.
    kvt::scriptAction([&](QWidget *box) {
        auto *editor = qobject_cast<QInputDialog *>(box);
        // "?" marks a box that is no input dialog, which an empty string could not be told apart
        // from an empty remarks text.
        shown = editor ? editor->textValue() : QStringLiteral("?");
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Vorbemerkungen"));
        return int(QDialog::Rejected);
    });
    auto d = open();
    d->ui->pb_Vorbemerkungen->click();
    EXPECT_EQ(shown, QStringLiteral("alt"));
    d->accept();
    EXPECT_EQ(o.remarksText, QStringLiteral("alt"));

    // Confirmed (an empty text too) then OK: stored.
    auto confirm = [](const QString &text) {
        // The text is captured by value: the action runs after confirm() has returned, when the
        // reference it was given may point to a temporary that is gone.
        kvt::scriptAction([text](QWidget *box) {
            if (auto *editor = qobject_cast<QInputDialog *>(box))
                editor->setTextValue(text);
            return int(QDialog::Accepted);
        });
    };
    // The new dialog is built before the assignment destroys the old one. It has to find what the
    // earlier accept() has stored.
    d = open();
    confirm(QString());
    d->VorbemerkungenClicked();
    d->accept();
    // An empty text is a confirmed change like any other and replaces "alt"; it does not mean
    // "nothing entered".
    EXPECT_EQ(o.remarksText, QString());

    // Confirmed, opened again and cancelled, then OK: the confirmed text is kept.
    d = open();
    confirm(QStringLiteral("neu"));
    d->VorbemerkungenClicked();
    // The second opening must show "neu" from the dialog's copy, since the record still holds the
    // empty text at this point.
    kvt::scriptAction([&](QWidget *box) {
        auto *editor = qobject_cast<QInputDialog *>(box);
        shown = editor ? editor->textValue() : QString();
        return int(QDialog::Rejected);
    });
    d->VorbemerkungenClicked();
    EXPECT_EQ(shown, QStringLiteral("neu"));
    d->accept();
    EXPECT_EQ(o.remarksText, QStringLiteral("neu"));

    // Restore Defaults puts the stored text back into the copy; the mark stays.
    d = open();
    confirm(QStringLiteral("verworfen"));
    d->VorbemerkungenClicked();
    // The copy goes from "verworfen" back to the stored "neu", so the OK that follows writes "neu"
    // over itself.
    d->ui->buttonBox->button(QDialogButtonBox::RestoreDefaults)->click();
    d->accept();
    EXPECT_EQ(o.remarksText, QStringLiteral("neu"));
    // Each queued answer was used, so every opening of the editor really took place.
    EXPECT_EQ(KVTScriptPending(), 0);
}

// Six graphics cover the sources a row can have: a load case, an extreme value set of a check,
// none, a vanished one of either type, and an unknown kind. The rows are then moved, deleted and
// marked, and accept() carries the result into printScreens.
TEST_F(PrintSettings, TableOfTheSelectedGraphics)
{
    Lastfall *lc = loadCase(1, "Eigengewicht");
    // this-> is needed: the new variable is already in scope in its own initialiser and hides the
    // fixture's check().
    Nachweis *check = this->check(221, "GZT");
    Extremierung *ex = New_Nachweis_Extremierung(check, 0, 1, 1, "Ex 1");
    // The address of a plain int stands in as source of two graphics. Such a pointer may be
    // compared with the known records but must not be dereferenced as one.
    int gone = 0;  // a record that is no longer among the load cases and checks
    DRUCKSCREEN_DATA *a = screen(0, LastfallType, lc, 0, "Bild A");
    DRUCKSCREEN_DATA *b = screen(1, NachweisType, ex, 0, "Bild B");
    DRUCKSCREEN_DATA *c = screen(5, LastfallType, nullptr, 0, "Schnitt");
    DRUCKSCREEN_DATA *s = screen(0, NachweisType, &gone, 0, "Veraltet");
    // The pointers of this row and the next are not kept, as both rows are deleted below and
    // accept() frees their records.
    screen(0, LastfallType, &gone, 0, "Lastfall weg");
    screen(9, LastfallType, nullptr, 0, "Unbekannt");
    c->screenActive = 0;
    auto d = open();
    QTableWidget *t = d->ui->tblDruScreen;
    ASSERT_EQ(t->rowCount(), 6);
    // A known source gives its name, and the extreme value set gives that of its check. For a
    // vanished check the graphic's caption is shown, for a load case that is null or vanished the
    // word "Lastfall".
    EXPECT_EQ(column(t, 1), (QStringList{"Eigengewicht", "GZT", "Lastfall", "Veraltet", "Lastfall", "Lastfall"}));
    // Kind 0 shows the quantity alone, kind 1 puts "min" before it and kind 5 has none. The rows
    // after these are left out except the last.
    EXPECT_EQ(column(t, 2).mid(0, 3), (QStringList{"ux [mm]", "min ux [mm]", "-"}));
    EXPECT_EQ(column(t, 2).value(5), QString());  // unknown kind: empty
    // The first cell carries the pointer to its graphic, which ties a row to its record
    // independently of the row number.
    EXPECT_EQ(variantPointer(t->item(1, 0)->data(Qt::UserRole)), b);
    for (int col : {0, 1, 2, 5})
        EXPECT_FALSE(t->item(0, col)->flags() & Qt::ItemIsEditable) << col;
    EXPECT_EQ(t->item(0, 5)->checkState(), Qt::Checked);
    EXPECT_EQ(t->item(2, 5)->checkState(), Qt::Unchecked);
    EXPECT_NE(t->cellWidget(0, 3), nullptr);
    EXPECT_NE(t->cellWidget(0, 6), nullptr);
    d->ui->tabWidget->setCurrentIndex(2);
    EXPECT_TRUE(keepPicture(d->grab(), "druckeindialog2_grafiken.png"));

    // Up in the first row and down in the last change nothing; up on row 2 swaps rows 1 and 2.
    d->tableItemClicked(0, 3);
    // Row 5 is the last of six. Together with the click before it this covers both ends, where
    // there is no neighbour to swap with.
    d->tableItemClicked(5, 4);
    d->tableItemClicked(1, 3);
    d->tableItemClicked(0, 4);  // and back down, then once more up
    d->tableItemClicked(1, 3);
    EXPECT_EQ(column(t, 1).mid(0, 2), (QStringList{"GZT", "Eigengewicht"}));
    EXPECT_NE(t->cellWidget(0, 3), nullptr);  // the pictures stay in place

    // Delete with the question: OK removes; Cancel with the tick keeps, later deletes ask no more.
    QString question;
    // Queued before the click on column 6, since the question is modal and the click waits for its
    // answer.
    kvt::scriptAction([&](QWidget *box) {
        if (auto *m = qobject_cast<QMessageBox *>(box))
            question = m->text();
        return int(QMessageBox::Ok);
    });
    // Removes "Unbekannt", leaving five rows, of which row 4 is "Lastfall weg".
    d->tableItemClicked(5, 6);
    EXPECT_EQ(question, QStringLiteral("Ausgewählte Grafik wirklich löschen?"));
    kvt::scriptAction([&](QWidget *box) {
        if (auto *m = qobject_cast<QMessageBox *>(box))
            m->checkBox()->setChecked(true);
        return int(QMessageBox::Cancel);
    });
    // Cancel keeps the row, so there are still five, but the tick is taken over all the same and
    // sets deleteWarning to false.
    d->tableItemClicked(4, 6);
    EXPECT_EQ(t->rowCount(), 5);
    EXPECT_FALSE(DruckEinDialog2::deleteWarning);
    // No answer is queued here. The row goes at once, leaving b, a, c and s in this order.
    d->tableItemClicked(4, 6);  // no question
    EXPECT_EQ(t->rowCount(), 4);
    EXPECT_EQ(KVTScriptPending(), 0);

    // Rows are numbered as they stand after the moves: row 0 is b, row 2 is c. Row 1, a, is left
    // alone on purpose to show that an untouched mark keeps its value.
    t->item(0, 5)->setCheckState(Qt::Unchecked);  // b
    t->item(2, 5)->setCheckState(Qt::Checked);    // c
    d->accept();
    // The new order, the marks 0/2 where they changed, a mark left as it was keeps its value
    // (a new screen's 1: an OK without a change changes no input); the removed records are
    // deleted (u and l).
    EXPECT_EQ(meba95_data.printScreens, (QList<DRUCKSCREEN_DATA *>{b, a, c, s}));
    // b went from 1 to 0 by the untick and c from 0 to 2 by the tick, while a was ticked
    // throughout and still has its 1.
    EXPECT_EQ(b->screenActive, 0);
    EXPECT_EQ(c->screenActive, 2);
    EXPECT_EQ(a->screenActive, 1);

    // A second dialog deletes without asking too.
    d = open();
    // Takes the row of s out of the table. The reject() below discards that, so the list must
    // still have four graphics.
    d->tableItemClicked(3, 6);
    EXPECT_EQ(d->ui->tblDruScreen->rowCount(), 3);
    d->reject();
    EXPECT_EQ(meba95_data.printScreens.size(), 4);
}

TEST_F(PrintSettings, DoubleClickOpensThePrintGraphicDialogOfTheRow)
{
    DRUCKSCREEN_DATA *area = screen(1, LastfallType, nullptr, 0, "Bild");
    DRUCKSCREEN_DATA *line = screen(5, LastfallType, nullptr, 0, "Schnitt");
    (void)line;
    QStringList opened;
    // One action for both dialogs, queued twice because each dialog uses up one. It notes the
    // class of the dialog that opened; the area dialog also gets a new width and is accepted,
    // which writes its record.
    auto record = [&](QWidget *box) {
        opened << QString::fromLatin1(box->metaObject()->className());
        if (auto *a = qobject_cast<DruAreaDialog *>(box))
            a->ui->spSizeBreite->setValue(7.5), a->accept();
        return int(QDialog::Accepted);
    };
    kvt::scriptAction(record);
    kvt::scriptAction(record);
    auto d = open();
    // The kind of the row's graphic selects the dialog: kind 1 opens the area dialog, kind 5 the
    // line dialog. The two different columns show that the double click is not bound to one cell.
    d->tableItemDoubleClicked(0, 2);
    d->tableItemDoubleClicked(1, 0);
    EXPECT_EQ(opened, (QStringList{"DruAreaDialog", "DruLineDialog"}));
    EXPECT_EQ(area->graphicWidth, 7.5);  // stored at once, also after Cancel
    // The print graphic's own dialog was accepted, so its width is not part of what this dialog
    // can take back.
    d->reject();
    EXPECT_EQ(area->graphicWidth, 7.5);
}

// On a screen lower than the tabs (the offscreen screen is 800 x 600, lower than 1280 x 800)
// the dialog keeps to the screen: the tabs scroll, OK and Abbrechen stay in sight.
TEST_F(PrintSettings, FitsTheScreenWithItsButtonsInSight)
{
    auto d = open();
    d->show();
    // Lets the pending show and layout events run before shrink(), so that the geometry read
    // afterwards is that of a laid-out window.
    QCoreApplication::processEvents();
    d->shrink();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A precondition of the case: if the tabs fitted without scrolling, the checks below would
    // hold for a dialog that does nothing about its height.
    ASSERT_GT(d->ui->tabWidget->sizeHint().height(), screen.height())
        << "the tabs fit this screen whole; the case is not shown";
    // The frame is included, as a title bar pushed off the screen would count as not fitting.
    EXPECT_LE(d->frameGeometry().height(), screen.height());
    // Top and bottom edge on the screen (this screen is narrower than 1280: the width is not
    // asked here).
    EXPECT_GE(d->frameGeometry().top(), screen.top());
    EXPECT_LE(d->frameGeometry().bottom(), screen.bottom());
    auto *scroll = d->findChild<QScrollArea *>(QStringLiteral("tabScrollArea"));
    ASSERT_NE(scroll, nullptr);
    // The scroll area must hold the tab widget itself and nothing around it, so that the buttons
    // stay outside the part that scrolls.
    EXPECT_EQ(scroll->widget(), d->ui->tabWidget);
    // A maximum above 0 means there is something to scroll to.
    EXPECT_TRUE(scroll->verticalScrollBar()->maximum() > 0);
    for (QDialogButtonBox::StandardButton b : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
        QWidget *button = d->ui->buttonBox->button(b);
        // The button's own position is relative to the button box, so its corner is mapped into
        // the dialog before the two rectangles are compared.
        const QRect inDialog(button->mapTo(d.get(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(d->rect().contains(inDialog)) << b;
        EXPECT_TRUE(button->isVisible());
    }
    // The whole width of the tabs: no column cut off.
    EXPECT_GE(scroll->viewport()->width(), d->ui->tabWidget->minimumSizeHint().width());
    keepPicture(d->grab(), "printsettingsfit.png");
}

TEST_F(PrintSettings, HelpAndGeometry)
{
    auto d = open();
    // No help window need exist yet. One left open by an earlier test is hidden first, so that it
    // does not stand in the way of this click.
    if (QWidget *w = kvt::helpWindow())
        w->hide();
    d->ui->buttonBox->button(QDialogButtonBox::Help)->click();
    // Stops here without a window, because it is dereferenced below.
    ASSERT_TRUE(kvt::helpWindow());
    EXPECT_EQ(kvt::helpTopicShown(), QStringLiteral("Menu_drucken"));
    kvt::helpWindow()->hide();

    // No stored geometry: Qt's own placement at the size hint.
    EXPECT_EQ(d->size().width(), d->sizeHint().width());
    // A stored geometry brings position and size back (the size hint then sets the size).
    d->move(40, 30);
    // accept() stores the geometry, here with the position 40, 30, for the next dialog to read in
    // its constructor.
    d->accept();
    auto again = open();
    EXPECT_EQ(again->pos(), QPoint(40, 30));
    // An invalid stored geometry: centred on the first screen.
    QSettings().setValue(QStringLiteral("DruckEinDialog2/windowGeometry"), QByteArray("kaputt"));
    // Only the windowGeometry entry was overwritten. The size entry written by the accept() above
    // is still valid and is the one used for centring.
    auto centred = open();
    const QPoint centre = QGuiApplication::screens().first()->geometry().center();
    const QSize stored = QSettings().value(QStringLiteral("DruckEinDialog2/size")).toSize();
    // The expected corner is the screen's centre minus half the stored size. Halving in whole
    // pixels loses up to one per axis, 441 / 2 giving 220 for instance, hence the allowance of 2
    // for both axes together.
    EXPECT_LE((centred->pos() - (centre - QPoint(stored.width() / 2, stored.height() / 2))).manhattanLength(), 2);
}

} // namespace
