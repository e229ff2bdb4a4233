// Guarded number fields: what a typed text reads as (number, or refusal naming the field, its
// range and unit), the field's name from its label, and the guarded OK of a dialog that keeps
// the dialog open on a refused text.
#include "platform/orvowin/numberfields.h"

#include "platform/orvowin/script.h"
#include "testdata/support/numberfieldcheck.h"
#include "testdata/support/typedtext.h"
#include "testdata/support/wheelturn.h"
#include "testdata/support/keptmessages.h"
#include "testdata/support/keptpictures.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// A dialog with "Dicke" (0.1 to 400.0 mm, one decimal, in a grid with its unit label) and
// "Anzahl" (whole numbers 1 to 9, in a row with its label).
struct Form {
    QDialog dialog;
    QDoubleSpinBox *thickness = nullptr;
    QSpinBox *count = nullptr;
    QDialogButtonBox *buttons = nullptr;
    int accepted = 0;
    Form()
    {
        auto *grid = new QGridLayout(&dialog);
        grid->addWidget(new QLabel(QStringLiteral("Dicke der Schicht:"), &dialog), 0, 0);
        thickness = new QDoubleSpinBox(&dialog);
        thickness->setRange(0.1, 400.0);
        thickness->setDecimals(1);
        thickness->setValue(40.0);
        grid->addWidget(thickness, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("mm"), &dialog), 0, 2);
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Anzahl"), &dialog));
        count = new QSpinBox(&dialog);
        count->setRange(1, 9);
        count->setValue(3);
        row->addWidget(count);
        grid->addLayout(row, 1, 0, 1, 3);
        buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        grid->addWidget(buttons, 2, 0, 1, 3);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(&dialog, &QDialog::accepted, [this] { ++accepted; });
    }
};

} // namespace

TEST(NumberFields, TypedTextReadsAsTheNumberOrIsRefused)
{
    Form f;
    struct Case {
        const char *typed;  // UTF-8
        bool ok;
        double value;
        const char *message;  // the whole refusal, or a part of it
    };
    const Case thickness[] = {
        {"40", true, 40.0, nullptr},
        {" 12,5 ", true, 12.5, nullptr},
        {"12.5", true, 12.5, nullptr},
        {"4e1", true, 40.0, nullptr},
        {"400", true, 400.0, nullptr},
        {"1e308", false, 0, "„Dicke der Schicht“: 1e308 liegt außerhalb des zulässigen Bereichs 0.1 "
                            "bis 400.0 mm.\nDer Wert wird nicht übernommen."},
        {"−40", false, 0, "−40 liegt außerhalb des zulässigen Bereichs 0.1 bis 400.0 mm"},
        {"0", false, 0, "außerhalb"},
        {"400.05", false, 0, "außerhalb"},
        {"12.25", false, 0, "„Dicke der Schicht“: 12.25 hat mehr als 1 Nachkommastelle.\nZulässig ist 0.1 bis 400.0 mm."},
        {"", false, 0, "„Dicke der Schicht“: „“ ist keine Zahl."},
        {"4 0", false, 0, "ist keine Zahl"},
        {"inf", false, 0, "ist keine Zahl"},
        {"nan", false, 0, "ist keine Zahl"},
        {"12..5", false, 0, "ist keine Zahl"},
    };
    for (const Case &c : thickness) {
        SCOPED_TRACE(c.typed);
        const kvt::NumberFieldReading r = kvt::readNumberField(f.thickness, QString::fromUtf8(c.typed));
        EXPECT_EQ(r.ok, c.ok);
        if (c.ok)
            EXPECT_DOUBLE_EQ(r.value, c.value);
        else
            EXPECT_TRUE(r.message.contains(QString::fromUtf8(c.message))) << r.message.toStdString();
    }
    const Case count[] = {
        {"7", true, 7.0, nullptr},
        {"−3", false, 0, "„Anzahl“: −3 liegt außerhalb des zulässigen Bereichs 1 bis 9.\nDer Wert "
                         "wird nicht übernommen."},
        {"2.5", false, 0, "„Anzahl“: 2.5 ist keine ganze Zahl.\nZulässig ist 1 bis 9."},
    };
    for (const Case &c : count) {
        SCOPED_TRACE(c.typed);
        const kvt::NumberFieldReading r = kvt::readNumberField(f.count, QString::fromUtf8(c.typed));
        EXPECT_EQ(r.ok, c.ok);
        if (c.ok)
            EXPECT_DOUBLE_EQ(r.value, c.value);
        else
            EXPECT_EQ(r.message, QString::fromUtf8(c.message));
    }
    // A field named by its "fieldName" property, a suffix as the unit.
    f.thickness->setProperty("fieldName", QStringLiteral("d"));
    f.thickness->setSuffix(QStringLiteral(" cm"));
    EXPECT_TRUE(kvt::readNumberField(f.thickness, QStringLiteral("12.0 cm")).ok);
    EXPECT_TRUE(kvt::readNumberField(f.thickness, QStringLiteral("500")).message.contains(
        QStringLiteral("„d“: 500 liegt außerhalb des zulässigen Bereichs 0.1 bis 400.0 cm")));
    // An exponent at the ends of the range of long long is bounded before it is subtracted: a
    // number with more decimals than the field takes, also where the field's range holds 0.
    f.thickness->setRange(-400.0, 400.0);
    for (const char *typed : {"1e-9223372036854775808", "0.5e-9223372036854775808",
                              "1e-9223372036854775807", "1e-99999999999999999999"}) {
        SCOPED_TRACE(typed);
        const kvt::NumberFieldReading r = kvt::readNumberField(f.thickness, QString::fromUtf8(typed));
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.contains(QStringLiteral("hat mehr als 1 Nachkommastelle")))
            << r.message.toStdString();
    }
    EXPECT_TRUE(kvt::readNumberField(f.thickness, QStringLiteral("1e9223372036854775807"))
                    .message.contains(QStringLiteral("außerhalb")));
}

// The guarded dialog: "1e308" is no longer read as 1308 nor bounded to 400; OK refuses it with
// the message, the text stays, the dialog stays open; a number it takes is set on OK.
TEST(NumberFields, GuardedOkRefusesAndKeepsTheText)
{
    Form f;
    kvt::guardNumberFields(&f.dialog);
    f.dialog.show();
    typeIntoNumberField(f.thickness, QStringLiteral("1e308"));
    EXPECT_EQ(f.thickness->text(), QStringLiteral("1e308"));
    QStringList shown;
    kvt::scriptAction([&shown](QWidget *box) {
        if (auto *m = qobject_cast<QMessageBox *>(box))
            shown << box->windowTitle() << m->text();
        return int(QMessageBox::Ok);
    });
    f.buttons->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(f.accepted, 0);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], QStringLiteral("Eingabe nicht übernommen"));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("„Dicke der Schicht“: 1e308 liegt außerhalb")));
    EXPECT_EQ(f.thickness->text(), QStringLiteral("1e308"));

    // Leaving the field keeps a refused text (marked), and sets a number that is taken.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(f.thickness, &out);
    EXPECT_EQ(f.thickness->text(), QStringLiteral("1e308"));
    typeIntoNumberField(f.thickness, QString::fromUtf8("1,25e2"));
    QApplication::sendEvent(f.thickness, &out);
    EXPECT_DOUBLE_EQ(f.thickness->value(), 125.0);
    typeIntoNumberField(f.count, QString::fromUtf8("5"));
    f.buttons->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(f.accepted, 1);
    EXPECT_EQ(f.count->value(), 5);
    EXPECT_DOUBLE_EQ(f.thickness->value(), 125.0);
    EXPECT_EQ(KVTScriptPending(), 0);
    KVTScriptClear();
}

namespace steps {

// The shapes of number fields the dialogs have, each in a grid row with its label and unit.
enum Shape {
    Length,    // "Länge": whole mm, 0 to 99999, step 10, unit label "mm"
    LineLoad,  // "Linienlast": 3 decimals, -9999 to 9999, step 1, unit label "[kN/m]"
    Coord,     // "x": whole numbers, -99999 to 99999, suffix " mm"
    Rate,      // "Abbrandrate": 4 decimals, 0 to 99.99, step 0.1, suffix "  mm/min"
    Fine,      // "Maß": one decimal, 0 to 1e9, unit label "mm"
};

struct Fields {
    QDialog dialog;
    QAbstractSpinBox *field[5] = {};
    Fields()
    {
        auto *grid = new QGridLayout(&dialog);
        const auto add = [&](Shape s, const char *label, QAbstractSpinBox *f, const char *unit) {
            grid->addWidget(new QLabel(QString::fromUtf8(label), &dialog), s, 0);
            grid->addWidget(f, s, 1);
            if (unit)
                grid->addWidget(new QLabel(QString::fromUtf8(unit), &dialog), s, 2);
            field[s] = f;
        };
        auto *length = new QSpinBox(&dialog);
        length->setRange(0, 99999);
        length->setSingleStep(10);
        length->setValue(1000);
        add(Length, "Länge", length, "mm");
        auto *load = new QDoubleSpinBox(&dialog);
        load->setDecimals(3);
        load->setRange(-9999, 9999);
        load->setValue(5);
        add(LineLoad, "Linienlast", load, "[kN/m]");
        auto *coord = new QSpinBox(&dialog);
        coord->setRange(-99999, 99999);
        coord->setSuffix(QStringLiteral(" mm"));
        coord->setValue(0);
        add(Coord, "x", coord, "y");
        auto *rate = new QDoubleSpinBox(&dialog);
        rate->setDecimals(4);
        rate->setSingleStep(0.1);
        rate->setSuffix(QStringLiteral("  mm/min"));
        rate->setValue(0.5);
        add(Rate, "Abbrandrate", rate, nullptr);
        auto *fine = new QDoubleSpinBox(&dialog);
        fine->setDecimals(1);
        fine->setRange(0, 1e9);
        fine->setValue(1);
        add(Fine, "Maß", fine, "mm");
        kvt::guardNumberFields(&dialog);
        dialog.show();
    }
    double value(Shape s) const
    {
        if (auto *i = qobject_cast<QSpinBox *>(field[s]))
            return i->value();
        return static_cast<QDoubleSpinBox *>(field[s])->value();
    }
};

enum Gesture { Up, Down, PageUp, PageDown, WheelUp, WheelDown, ArrowButton, Return, Leave };

void keyClick(QWidget *w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(w, &release);
}

void mouseClick(QWidget *w, const QPoint &at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void perform(QAbstractSpinBox *f, Gesture g)
{
    switch (g) {
    case Up: keyClick(f, Qt::Key_Up); break;
    case Down: keyClick(f, Qt::Key_Down); break;
    case PageUp: keyClick(f, Qt::Key_PageUp); break;
    case PageDown: keyClick(f, Qt::Key_PageDown); break;
    case WheelUp:
    case WheelDown: {
        const QPoint at = f->rect().center();
        QWheelEvent wheel(at, f->mapToGlobal(at), QPoint(), QPoint(0, g == WheelUp ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f, &wheel);
        break;
    }
    case ArrowButton: {
        // the upper arrow at the right end of the box
        QStyleOptionSpinBox option;
        option.initFrom(f);
        option.subControls = QStyle::SC_SpinBoxUp;
        option.frame = f->hasFrame();
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect up =
            f->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, f);
        mouseClick(f, up.center());
        break;
    }
    case Return: keyClick(f, Qt::Key_Return); break;
    case Leave: {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f, &out);
        break;
    }
    }
}

// Types text into the field, performs the gesture and keeps the messages shown.
QStringList typeAndStep(QAbstractSpinBox *f, const QString &text, Gesture g)
{
    QStringList messages;
    keepMessages(&messages, 2);
    f->setFocus();
    typeIntoNumberField(f, text);
    perform(f, g);
    KVTScriptClear();
    return messages;
}

} // namespace steps


// A step (arrow keys, PageUp/PageDown, the wheel, the arrow of the box) reads the typed text by
// the guard's rule first: a refused text gives its message and no step, a taken one is the
// value the step starts from; Qt's own reading (0 for no number, the range's bound, "," as a
// group separator) never makes a number of it.
TEST(NumberFields, StepReadsTheTypedTextFirst)
{
    using namespace steps;
    struct Case {
        Shape shape;
        const char *typed;
        Gesture gesture;
        double value;         // the value afterwards (the old one after a refusal)
        const char *refusal;  // a part of the one message, or null for none
    };
    const Case cases[] = {
        {LineLoad, "1e308", Up, 5, "1e308 liegt außerhalb des zulässigen Bereichs -9999.000 bis 9999.000 kN/m"},
        {LineLoad, "1e308", WheelUp, 5, "außerhalb"},
        {LineLoad, "abc", Down, 5, "„abc“ ist keine Zahl"},
        {LineLoad, "12,5", Up, 13.5, nullptr},
        {LineLoad, "12,5", Down, 11.5, nullptr},
        {LineLoad, "12,5", PageUp, 22.5, nullptr},
        {LineLoad, "−12.5", PageDown, -22.5, nullptr},
        {LineLoad, "12,5", WheelDown, 11.5, nullptr},
        {LineLoad, "12,5", ArrowButton, 13.5, nullptr},
        {LineLoad, "0,0001", Up, 5, "hat mehr als 3 Nachkommastellen"},
        {LineLoad, "10 kN/m", Up, 11, nullptr},
        {LineLoad, "10 kN", Up, 5, "„Linienlast“: „10 kN“ – das Feld nimmt Werte in kN/m auf"},
        {Length, "2500,5", Up, 1000, "„Länge“: 2500,5 ist keine ganze Zahl"},
        {Length, "2.500", Up, 1000, "ist keine ganze Zahl"},
        {Length, "2.500,5", Up, 1000, "ist keine Zahl"},
        {Length, "2500", Up, 2510, nullptr},
        {Length, "2500", PageDown, 2400, nullptr},
        {Length, "3000 mm", WheelUp, 3010, nullptr},
        {Length, "3000mm", Down, 2990, nullptr},
        {Length, "14 cm", Up, 1000, "„Länge“: „14 cm“ – das Feld nimmt Werte in mm auf; cm wird nicht umgerechnet"},
        {Length, "1e308", ArrowButton, 1000, "außerhalb"},
        {Length, "99999", Up, 99999, nullptr},
        {Coord, "2500,5", Up, 0, "„x“: 2500,5 ist keine ganze Zahl.\nZulässig ist -99999 bis 99999 mm."},
        {Coord, "-40 mm", Down, -41, nullptr},
        {Rate, "0,8 mm/min", Up, 0.9, nullptr},
        {Rate, "0,8  mm/min", Return, 0.8, nullptr},
        {Rate, "1 mm/h", Return, 0.5, "das Feld nimmt Werte in mm/min auf; mm/h wird nicht umgerechnet"},
        // the decimals as typed, not within a tolerance of the double
        {Fine, "78856602,95", Return, 1, "78856602,95 hat mehr als 1 Nachkommastelle"},
        {Fine, "0.05", Return, 1, "0.05 hat mehr als 1 Nachkommastelle"},
        {Fine, "12.50", Return, 12.5, nullptr},
        {Fine, "1.25e1", Return, 12.5, nullptr},
        {Fine, "1.255e1", Return, 1, "hat mehr als 1 Nachkommastelle"},
        {Fine, "78856602,9", Leave, 78856602.9, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " gesture " + std::to_string(c.gesture) + " shape " +
                     std::to_string(c.shape));
        Fields f;
        QAbstractSpinBox *field = f.field[c.shape];
        const QString typed = QString::fromUtf8(c.typed);
        const QStringList shown = typeAndStep(field, typed, c.gesture);
        EXPECT_DOUBLE_EQ(f.value(c.shape), c.value);
        if (c.refusal) {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.refusal))) << shown[0].toStdString();
            // the field keeps the text typed
            EXPECT_EQ(field->findChild<QLineEdit *>()->text(), typed);
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.value(0).toStdString();
        }
    }
}

// Ctrl+A in a field that shows its unit selects the number only; typing the number with the
// unit over it is taken.
TEST(NumberFields, SelectAllTakesTheNumberWithoutTheUnit)
{
    using namespace steps;
    Fields f;
    QAbstractSpinBox *rate = f.field[Rate];
    QLineEdit *edit = rate->findChild<QLineEdit *>();
    rate->setFocus();
    keyClick(rate, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), rate->text().left(rate->text().size() - 8));
    EXPECT_TRUE(edit->text().endsWith(QStringLiteral("  mm/min")));
    typeText(rate, QStringLiteral("0,8 mm/min"));
    keyClick(rate, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(static_cast<QDoubleSpinBox *>(rate)->value(), 0.8);
    // a text without the suffix, and one with the unit typed: the number again
    for (const char *typed : {"0,7", "0,7 mm/min"}) {
        edit->selectAll();
        typeText(rate, QString::fromLatin1(typed));
        keyClick(rate, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(edit->selectedText(), QStringLiteral("0,7")) << typed;
    }
    KVTScriptClear();
}

// A field that shows its unit as suffix: a unit typed over the number (Ctrl+A selects the number
// only) is refused as typed, "14 cm" and not "14 cm mm", by Return, by leaving the field and by
// OK; the field then shows the text typed, without the suffix after it. A field with a prefix
// (the deflection limit "l / 300") keeps its prefix before the refused text.
TEST(NumberFields, SuffixIsNoPartOfTheTypedText)
{
    using namespace steps;
    for (Gesture g : {Return, Leave}) {
        SCOPED_TRACE(int(g));
        Fields f;
        QAbstractSpinBox *coord = f.field[Coord];
        QLineEdit *edit = coord->findChild<QLineEdit *>();
        QStringList shown;
        for (int i = 0; i < 2; ++i)
            kvt::scriptAction([&shown](QWidget *box) {
                if (auto *m = qobject_cast<QMessageBox *>(box))
                    shown << m->text();
                return int(QMessageBox::Ok);
            });
        coord->setFocus();
        keyClick(coord, Qt::Key_A, Qt::ControlModifier);
        typeText(coord, QStringLiteral("14 cm"));
        ASSERT_EQ(edit->text(), QStringLiteral("14 cm mm")) << "the suffix follows the typed text";
        perform(coord, g);
        if (g == Leave) {
            EXPECT_FALSE(kvt::numberFieldsAccepted(&f.dialog));
        }
        KVTScriptClear();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0], QString::fromUtf8("„x“: „14 cm“ – das Feld nimmt Werte in mm auf; cm "
                                              "wird nicht umgerechnet.\nZulässig ist -99999 bis "
                                              "99999 mm."));
        EXPECT_EQ(edit->text(), QStringLiteral("14 cm"));
        EXPECT_EQ(f.value(Coord), 0.0);
        if (g == Return)
            keepPicture(f.dialog.grab(), "numberfield_suffix.png");

        QDialog limits;
        auto *row = new QHBoxLayout(&limits);
        row->addWidget(new QLabel(QStringLiteral("Grenzwert"), &limits));
        auto *limit = new QSpinBox(&limits);
        limit->setRange(1, 1000);
        limit->setPrefix(QStringLiteral("l / "));
        limit->setValue(300);
        row->addWidget(limit);
        kvt::guardNumberFields(&limits);
        limits.show();
        QLineEdit *limitEdit = limit->findChild<QLineEdit *>();
        const QStringList refused = typeAndStep(limit, QStringLiteral("0"), g);
        // Return tells why at once; leaving the field marks it, and OK tells
        ASSERT_EQ(refused.size(), g == Return ? 1 : 0);
        if (g == Return)
            EXPECT_EQ(refused[0].toStdString(), "„Grenzwert“: 0 liegt außerhalb des zulässigen "
                                                "Bereichs 1 bis 1000.\nDer Wert wird nicht "
                                                "übernommen.");
        else
            EXPECT_FALSE(kvt::numberFieldsAccepted(&limits));
        EXPECT_EQ(limitEdit->text(), QStringLiteral("l / 0"));
        EXPECT_EQ(limit->value(), 300);
    }
}

// Every refusal names the field by its label and gives the range with the unit: a unit label
// beside the field, a suffix, a unit in brackets in the label; a coordinate label "y" after a
// field is no unit.
TEST(NumberFields, RefusalNamesTheLabelAndTheUnit)
{
    using namespace steps;
    Fields f;
    EXPECT_EQ(expectNumberFieldMessagesNamed(f.dialog, "Fields"), 5);
    const kvt::NumberFieldReading coord = kvt::readNumberField(f.field[Coord], "1e6");
    EXPECT_EQ(coord.message, QString::fromUtf8("„x“: 1e6 liegt außerhalb des zulässigen Bereichs "
                                               "-99999 bis 99999 mm.\nDer Wert wird nicht übernommen."));
    // a label broken over two lines with its unit in brackets, a number without unit
    QDialog dialog;
    auto *grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel(QStringLiteral("Stützweite\n[mm]"), &dialog), 0, 0);
    auto *span = new QSpinBox(&dialog);
    span->setRange(100, 99999);
    grid->addWidget(span, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Anzahl"), &dialog), 1, 0);
    auto *count = new QSpinBox(&dialog);
    count->setRange(1, 9);
    count->setProperty("unit", QStringLiteral("-"));
    grid->addWidget(count, 1, 1);
    EXPECT_EQ(kvt::readNumberField(span, "1e308").message,
              QString::fromUtf8("„Stützweite“: 1e308 liegt außerhalb des zulässigen Bereichs 100 "
                                "bis 99999 mm.\nDer Wert wird nicht übernommen."));
    EXPECT_EQ(kvt::readNumberField(count, "12").message,
              QString::fromUtf8("„Anzahl“: 12 liegt außerhalb des zulässigen Bereichs 1 bis 9 "
                                "(ohne Einheit).\nDer Wert wird nicht übernommen."));
    EXPECT_EQ(kvt::readNumberField(count, "3 mm").message,
              QString::fromUtf8("„Anzahl“: „3 mm“ – das Feld nimmt eine Zahl ohne Einheit auf.\n"
                                "Zulässig ist 1 bis 9 (ohne Einheit)."));
    EXPECT_EQ(expectNumberFieldMessagesNamed(dialog, "Stützweite"), 2);

    // the box as the user sees it, for a look
    bool saved = false;
    kvt::scriptAction([&saved](QWidget *box) {
        saved = keepPicture(box->grab(), "numberfield_refusal.png");
        return int(QMessageBox::Ok);
    });
    dialog.show();
    kvt::refuseNumberField(span, kvt::readNumberField(span, QStringLiteral("14 cm")).message);
    EXPECT_TRUE(saved);
}

// The wheel over a field, a list box or a slider the user is not in changes nothing there and
// takes it no focus: it scrolls the area that holds the dialog's fields. Over the field the user
// is in it steps.
TEST(NumberFields, WheelOverAFieldTheUserIsNotInScrollsTheArea)
{
    QDialog dialog;
    auto *outer = new QVBoxLayout(&dialog);
    auto *area = new QScrollArea(&dialog);
    outer->addWidget(area);
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Dicke"), page), 0, 0);
    auto *thickness = new QDoubleSpinBox(page);
    thickness->setRange(0.1, 400.0);
    thickness->setDecimals(1);
    thickness->setValue(40.0);
    grid->addWidget(thickness, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Anzahl"), page), 1, 0);
    auto *count = new QSpinBox(page);
    count->setRange(1, 9);
    count->setValue(3);
    grid->addWidget(count, 1, 1);
    auto *grade = new QComboBox(page);
    grade->addItems({QStringLiteral("C24"), QStringLiteral("GL24h"), QStringLiteral("GL28h")});
    grade->setCurrentIndex(1);
    grid->addWidget(grade, 2, 1);
    auto *slider = new QSlider(Qt::Horizontal, page);
    slider->setRange(0, 100);
    slider->setValue(50);
    grid->addWidget(slider, 3, 1);
    grid->setRowMinimumHeight(4, 1000);  // more than the area shows
    area->setWidget(page);
    area->setWidgetResizable(true);
    dialog.resize(320, 240);
    kvt::guardNumberFields(&dialog);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    thickness->setFocus();
    ASSERT_TRUE(thickness->hasFocus());
    QScrollBar *bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);

    const auto value = [&](QWidget *w) -> double {
        if (w == count)
            return count->value();
        if (w == grade)
            return grade->currentIndex();
        return slider->value();
    };
    for (QWidget *w : {static_cast<QWidget *>(count), static_cast<QWidget *>(grade),
                       static_cast<QWidget *>(slider)}) {
        for (int notches : {-1, 1}) {
            SCOPED_TRACE(w->metaObject()->className() + std::string(" ") + std::to_string(notches));
            bar->setValue(notches < 0 ? 0 : bar->maximum());
            const int scrolled = bar->value();
            const double before = value(w);
            turnWheel(w, notches);
            EXPECT_EQ(value(w), before);
            EXPECT_TRUE(thickness->hasFocus());
            EXPECT_NE(bar->value(), scrolled) << "the area scrolls";
        }
    }
    // the field the user is in steps, the area stays
    bar->setValue(0);
    turnWheel(thickness, -1);
    EXPECT_DOUBLE_EQ(thickness->value(), 39.0);
    EXPECT_EQ(bar->value(), 0);
    // a click gives a field the focus; then the wheel steps it
    QTest::mouseClick(count->findChild<QLineEdit *>(), Qt::LeftButton);
    ASSERT_TRUE(count->hasFocus());
    turnWheel(count, 1);
    EXPECT_EQ(count->value(), 4);
}

// A field marked as refused keeps the mark only while its text is refused: a value the dialog
// sets (Restore Defaults, an origin mode; the same value as before too) or a number the user
// types over the text clears the red and the message of the tool tip as the field is drawn; a
// text still refused keeps them.
TEST(NumberFields, RefusedMarkGoesWithTheRefusedText)
{
    Form f;
    kvt::guardNumberFields(&f.dialog);
    f.dialog.show();
    QLineEdit *edit = f.thickness->findChild<QLineEdit *>();
    const auto marked = [&] {
        return f.thickness->property("kvtNumberRefused").toBool() || !edit->toolTip().isEmpty() ||
               !edit->styleSheet().isEmpty();
    };
    struct Case {
        const char *then;  // typed after the refused text, or null: the dialog sets 40
        bool stillMarked;
    };
    for (const Case &c : {Case{nullptr, false}, Case{"12,5", false}, Case{"x", true}}) {
        SCOPED_TRACE(c.then ? c.then : "set");
        typeIntoNumberField(f.thickness, QStringLiteral("abc"));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f.thickness, &out);
        ASSERT_TRUE(marked());
        if (c.then)
            typeIntoNumberField(f.thickness, QString::fromUtf8(c.then));
        else
            f.thickness->setValue(40.0);  // the value it has: Qt only writes the text anew
        f.dialog.grab();
        EXPECT_EQ(marked(), c.stillMarked) << edit->text().toStdString();
    }
}
