// Gestures in the dialogs beyond a field's own guard: Apply (toolbox, display settings) reads the
// number fields as OK does; the wheel changes no field the user is not in.
#include "editor/editorhost.h"
#include "editor/griddialog.h"
#include "editor/griddialogform.h"
#include "editor/tooldialog.h"
#include "editor/tooldialogform.h"
#include "editor/tests/celleditorgestures.h"
#include "model/kolpdata.h"
#include "platform/orvowin/numberfields.h"
#include "testdata/support/keptpictures.h"
#include "testdata/support/typedtext.h"
#include "testdata/support/wheelturn.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

enum Kind { Toolbox, Display };

// One dialog of a kind with its field and what Apply gave: the toolbox's shift Δx (sb_dx, whole
// mm, -9999 to 9999), the display settings' grid spacing (sb_dx, whole mm, 10 to 9999).
struct Applying {
    std::unique_ptr<QDialog> dialog;
    QSpinBox *field = nullptr;
    QDialogButtonBox *buttons = nullptr;
    QList<double> applied;

    explicit Applying(Kind kind)
    {
        const auto take = [this](auto *d) {
            dialog.reset(d);
            field = d->ui->sb_dx;
            buttons = d->ui->buttonBox;
            return d;
        };
        if (kind == Toolbox)
            QObject::connect(take(new ToolDialog(nullptr, nullptr)), &ToolDialog::dataChanged,
                             [this](ToolBoxDATA &r) { applied << r.dx; });
        else
            QObject::connect(take(new GridDialog(nullptr, nullptr)),
                             &GridDialog::darstellungChanged,
                             [this](DARSTELLUNG_DATA &r) { applied << r.raster_dx; });
        kvt::guardNumberFields(dialog.get());
    }
};

} // namespace

// The Apply button takes what the number fields show, as OK does: a text a field refuses is told
// in a message, nothing is applied and the field keeps the text; a number it takes is applied.
// Either way the dialog stays open, and it makes no difference whether the focus left the field
// (a click on the button) or not (the button's shortcut).
TEST(DialogGestures, ApplyTakesTheTypedTextOrRefusesIt)
{
    struct Case {
        Kind kind;
        const char *typed;
        bool click;           // a click on Apply, else its shortcut (the focus stays)
        const char *refusal;  // a part of the one message, or null
        double value;         // the value applied
    };
    const Case cases[] = {
        {Toolbox, "abc", true, "„abc“ ist keine Zahl", 0},
        {Toolbox, "abc", false, "„abc“ ist keine Zahl", 0},
        {Toolbox, "12,5", false, "12,5 ist keine ganze Zahl", 0},
        {Toolbox, "-250", false, nullptr, -250},
        {Toolbox, "300 mm", true, nullptr, 300},
        {Display, "5", true, "5 liegt außerhalb des zulässigen Bereichs 10 bis 9999 mm", 0},
        {Display, "1e308", false, "liegt außerhalb", 0},
        {Display, "500", false, nullptr, 500},
        {Display, "250", true, nullptr, 250},
    };
    // Apply of the display settings also sets the input origin: put back afterwards
    const double originX = meba95_data.inputOriginX, originY = meba95_data.inputOriginY;
    const int originMode = meba95_data.inputOriginMode;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind == Toolbox ? "Toolbox " : "Display ") + c.typed +
                     (c.click ? " click" : " shortcut"));
        toolBoxSettings = ToolBoxDATA();
        displaySettings = DARSTELLUNG_DATA();
        Applying a(c.kind);
        a.dialog->show();
        QApplication::setActiveWindow(a.dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(a.dialog.get()));
        const double before = a.field->value();
        a.field->setFocus();
        const QString typed = QString::fromUtf8(c.typed);
        typeIntoNumberField(a.field, typed);
        QStringList shown;
        celledit::keepMessages(&shown, 2);
        QPushButton *apply = a.buttons->button(QDialogButtonBox::Apply);
        if (c.click)
            QTest::mouseClick(apply, Qt::LeftButton);
        else
            apply->click();
        KVTScriptClear();
        EXPECT_TRUE(a.dialog->isVisible());
        if (c.refusal) {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.refusal))) << shown[0].toStdString();
            EXPECT_TRUE(a.applied.isEmpty());
            EXPECT_EQ(a.field->findChild<QLineEdit *>()->text(), typed);
            EXPECT_EQ(a.field->value(), before);
            if (c.kind == Toolbox) {
                EXPECT_EQ(toolBoxSettings.dx, before);
            } else {
                EXPECT_EQ(displaySettings.raster_dx, before);
            }
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.value(0).toStdString();
            ASSERT_EQ(a.applied.size(), 1);
            EXPECT_EQ(a.applied[0], c.value);
            EXPECT_EQ(a.field->value(), c.value);
        }
        if (c.refusal && c.kind == Display && c.click)
            keepPicture(a.dialog->grab(), "apply_refused.png");
    }
    toolBoxSettings = ToolBoxDATA();
    displaySettings = DARSTELLUNG_DATA();
    meba95_data.inputOriginX = originX;
    meba95_data.inputOriginY = originY;
    meba95_data.inputOriginMode = originMode;
}

// The wheel in a dialog as the window runs it (the modal wait guards its fields): over a number
// field, a list box or a slider the user is not in it changes nothing, and the focus stays where
// it was. The display settings have all three, and the grid pen would change the editor at once.
TEST(DialogGestures, WheelChangesNoFieldTheUserIsNotIn)
{
    displaySettings = DARSTELLUNG_DATA();
    const DARSTELLUNG_DATA before = displaySettings;
    {
        GridDialog d(nullptr, nullptr);
        int turned = 0;
        kvt::scriptAction([&](QWidget *) {
            QApplication::setActiveWindow(&d);
            QList<QWidget *> others;
            for (QWidget *w : d.findChildren<QWidget *>())
                if (w->isVisible() && w->isEnabled() &&
                    (qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w) ||
                     qobject_cast<QSlider *>(w)))
                    others << w;
            QAbstractSpinBox *in = d.ui->sb_dx;
            others.removeAll(in);
            EXPECT_GE(others.size(), 20);
            in->setFocus();
            const auto state = [](QWidget *w) -> QString {
                if (auto *c = qobject_cast<QComboBox *>(w))
                    return c->currentText();
                if (auto *s = qobject_cast<QSlider *>(w))
                    return QString::number(s->value());
                return static_cast<QAbstractSpinBox *>(w)->text();
            };
            for (QWidget *w : others)
                for (int notches : {1, -1}) {
                    const QString was = state(w);
                    turnWheel(w, notches);
                    EXPECT_EQ(state(w).toStdString(), was.toStdString())
                        << w->objectName().toStdString();
                    ++turned;
                }
            EXPECT_TRUE(in->hasFocus());
            // in the field the user is in the wheel steps (100 mm by 10)
            turnWheel(in, 1);
            EXPECT_EQ(d.ui->sb_dx->value(), 110);
            return int(QDialog::Accepted);
        });
        kvt::execModal(&d, QDialog::Rejected, "Darstellung");
        KVTScriptClear();
        EXPECT_GT(turned, 0);
    }
    EXPECT_EQ(displaySettings.raster_pen, before.raster_pen);
    displaySettings = DARSTELLUNG_DATA();
}
