// Guarded number fields: what a typed text reads as (number, or refusal naming the field, its
// range and unit), the field's name from its label, and the guarded OK of a dialog that keeps
// the dialog open on a refused text.
#include "platform/orvowin/numberfields.h"

#include "platform/orvowin/script.h"
#include "testdata/support/typedtext.h"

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
#include <QSpinBox>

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
