// The number fields of the element dialogs as the window opens them (wall, opening, point
// support, line load, beam): a typed text is either stored as typed or refused with a German
// message that names the field and its range, the dialog staying open; never a different number.
// OK, Return and Enter in the field store or refuse alike; Escape and Cancel keep nothing.
#include "app/tests/windowfixture.h"

#include "app/beamdialogseam.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "testdata/support/typedtext.h"

#include <QAbstractSpinBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

namespace {

struct FieldCase {
    const char *dialog;
    const char *field;     // object name of the spin box
    const char *typed;     // UTF-8
    double stored;         // the value the record holds after OK (when taken)
    const char *message;   // a part of the refusal (null: taken)
    // how the dialog is closed: OK clicked, Return or Enter in the field, Escape, Cancel
    enum Close { Ok, Return, Enter, Escape, Cancel } close = Ok;
};

class NumberFieldsTest : public WindowTest {
protected:
    // A 4000 x 2800 wall with an opening, a point support, a line load of load case 11 and a
    // beam, in an open window.
    void openProject()
    {
        writeProject([] {
            MEBA95_DATA &d = meba95_data;
            d.wall.width = 4000.0;
            d.wall.height = 2800.0;
            d.openings << new KOLP_LOCH(-1500.0, -1000.0, 600.0, 400.0, 1);
            d.pointSupports << new KOLP_POINTSUPPORT(0.0, 500.0, 1);
            setSelfWeightAction();
            auto *load = new KOLP_LINELOAD(-2000.0, -1400.0, 2000.0, -1400.0, 1, 0, nullptr);
            load->loadCase = 11;
            d.lineLoads << load;
            d.beams << new KOLP_BEAM(-1000.0, 0.0, 1000.0, 0.0, 1, -99, nullptr);
        });
        w = open();
    }
    // Opens the dialog, types into the field and presses OK; the refusal's text (empty when the
    // dialog took the text and closed).
    QString typeAndAccept(const FieldCase &c, const std::function<int()> &openDialog)
    {
        QString refusal;
        bool closed = false;
        kvt::scriptAction([&](QWidget *box) {
            auto *d = qobject_cast<QDialog *>(box);
            auto *field = d ? d->findChild<QAbstractSpinBox *>(QLatin1String(c.field)) : nullptr;
            EXPECT_NE(field, nullptr) << c.field;
            if (!field)
                return 0;
            field->setFocus();
            typeIntoNumberField(field, QString::fromUtf8(c.typed));
            kvt::scriptAction([&refusal](QWidget *m) {
                if (auto *b = qobject_cast<QMessageBox *>(m))
                    refusal = b->text();
                return int(QMessageBox::Ok);
            });
            auto *buttons = d->findChild<QDialogButtonBox *>();
            EXPECT_NE(buttons, nullptr);
            QApplication::setActiveWindow(d);
            switch (c.close) {
            case FieldCase::Ok:
            case FieldCase::Cancel:
                if (buttons)
                    buttons->button(c.close == FieldCase::Ok ? QDialogButtonBox::Ok
                                                             : QDialogButtonBox::Cancel)->click();
                break;
            case FieldCase::Return: QTest::keyClick(field, Qt::Key_Return); break;
            case FieldCase::Enter: QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier); break;
            case FieldCase::Escape: QTest::keyClick(field, Qt::Key_Escape); break;
            }
            const bool cancelled = c.close == FieldCase::Escape || c.close == FieldCase::Cancel;
            EXPECT_EQ(d->isVisible(), c.message != nullptr && !cancelled);
            closed = d->result() == QDialog::Accepted;
            if (!closed && !cancelled) {
                // The refused text stays in the field for the user to mend.
                EXPECT_TRUE(field->text().contains(QString::fromUtf8(c.typed).trimmed()))
                    << field->text().toStdString();
                if (!qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES"))
                    d->grab().save(qEnvironmentVariable("KOLPS_KEEP_PICTURES") +
                                   QStringLiteral("/refused_%1.png").arg(QLatin1String(c.dialog)));
            }
            return closed ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        openDialog();
        KVTScriptClear();
        EXPECT_EQ(closed, c.message == nullptr && c.close != FieldCase::Escape &&
                              c.close != FieldCase::Cancel);
        return refusal;
    }
    std::unique_ptr<MainWindow> w;
};

} // namespace

TEST_F(NumberFieldsTest, TypedTextIsStoredOrRefusedWithTheFieldAndItsRange)
{
    const BeamDialogMakers previous = setBeamDialogMakers({});
    installBeamDialogs();
    struct Row {
        FieldCase c;
        std::function<int(MainWindow &)> open;
        std::function<double()> stored;
    };
    auto wall = [](MainWindow &m) { return m.KolpEinstellungen(false); };
    auto opening = [](MainWindow &m) {
        return m.LochEinstellungen(static_cast<KOLP_TreeItem *>(m.lochGroup->child(0)));
    };
    auto support = [](MainWindow &m) {
        return m.PointSupportEinstellungen(static_cast<KOLP_TreeItem *>(m.pointSupportGroup->child(0)));
    };
    auto lineLoad = [](MainWindow &m) {
        QStandardItem *lc = m.gesamteBelastungItem->child(0)->child(0);
        return m.LineLoadEinstellungen(static_cast<KOLP_TreeItem *>(lc->child(0)));
    };
    auto beam = [](MainWindow &m) {
        return m.BeamEinstellungen(static_cast<KOLP_TreeItem *>(m.beamGroup->child(0)));
    };
    const std::vector<Row> rows = {
        // wall: whole millimetres 0 to 99999
        {{"wand", "sb_hoehe", "1e308", 0, "„Höhe“: 1e308 liegt außerhalb des zulässigen Bereichs 0 bis 99999"},
         wall, [] { return meba95_data.wall.height; }},
        {{"wand", "sb_hoehe", "3.2e3", 3200.0, nullptr}, wall, [] { return meba95_data.wall.height; }},
        {{"wand", "sb_hoehe", "−3000", 0, "außerhalb des zulässigen Bereichs"}, wall,
         [] { return meba95_data.wall.height; }},
        {{"wand", "sb_hoehe", "2800,5", 0, "keine ganze Zahl"}, wall, [] { return meba95_data.wall.height; }},
        {{"wand", "sb_hoehe", "abc", 0, "„abc“ ist keine Zahl"}, wall, [] { return meba95_data.wall.height; }},
        // opening
        {{"loch", "sb_breite", "−40", 0, "außerhalb des zulässigen Bereichs"}, opening,
         [] { return meba95_data.openings[0]->b; }},
        {{"loch", "sb_breite", "750", 750.0, nullptr}, opening, [] { return meba95_data.openings[0]->b; }},
        // point support: a negative coordinate with the typographic minus is taken as typed
        {{"punktlager", "sb_x", "−300", -300.0, nullptr}, support,
         [] { return meba95_data.pointSupports[0]->x; }},
        // line load qy: decimal comma and point alike; beyond the range refused
        {{"linienlast", "sb_qmya", "1e308", 0, "außerhalb des zulässigen Bereichs"}, lineLoad,
         [] { return meba95_data.lineLoads[0]->qmStart; }},
        {{"linienlast", "sb_qmya", "−2,5", -2.5, nullptr}, lineLoad,
         [] { return meba95_data.lineLoads[0]->qmStart; }},
        // beam section
        {{"stab", "sb_b", "1e308", 0, "außerhalb des zulässigen Bereichs"}, beam, [] { return 0.0; }},
        // the other ways to close: Return and Enter store or refuse as OK does; Escape and
        // Cancel keep the value the record had, whatever was typed
        {{"wand", "sb_breite", "4500", 4500.0, nullptr, FieldCase::Return}, wall,
         [] { return meba95_data.wall.width; }},
        {{"wand", "sb_breite", "4,5e3", 4500.0, nullptr, FieldCase::Enter}, wall,
         [] { return meba95_data.wall.width; }},
        {{"wand", "sb_breite", "4500,5", 0, "keine ganze Zahl", FieldCase::Return}, wall,
         [] { return meba95_data.wall.width; }},
        {{"wand", "sb_breite", "abc", 0, "ist keine Zahl", FieldCase::Enter}, wall,
         [] { return meba95_data.wall.width; }},
        {{"linienlast", "sb_qmya", "−2,5", 0, nullptr, FieldCase::Escape}, lineLoad,
         [] { return meba95_data.lineLoads[0]->qmStart; }},
        {{"loch", "sb_breite", "750", 0, nullptr, FieldCase::Cancel}, opening,
         [] { return meba95_data.openings[0]->b; }},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.c.dialog) + " " + r.c.field + " \"" + r.c.typed + "\"");
        openProject();
        const double before = r.stored();
        const QString refusal = typeAndAccept(r.c, [&] { return r.open(*w); });
        if (r.c.message) {
            EXPECT_TRUE(refusal.contains(QString::fromUtf8(r.c.message))) << refusal.toStdString();
            EXPECT_DOUBLE_EQ(r.stored(), before) << "a refused text changes nothing";
        } else if (r.c.close == FieldCase::Escape || r.c.close == FieldCase::Cancel) {
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
            EXPECT_DOUBLE_EQ(r.stored(), before) << "a cancelled dialog changes nothing";
        } else {
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
            EXPECT_DOUBLE_EQ(r.stored(), r.c.stored);
        }
        w.reset();
    }
    setBeamDialogMakers(previous);
}
