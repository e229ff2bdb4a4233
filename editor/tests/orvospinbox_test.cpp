// The decimal spin box under the German locale: what can be typed, what value it gives and how
// the value is shown.
#include "editor/orvospinbox.h"
#include "testdata/support/keptpictures.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Replaces the field's text by typing keys, then confirms with Return.
void typeInto(ORVOSpinBox &box, const QString &keys)
{
    // The keys pass through the box's event handling, which setText would bypass, so refused ones
    // drop out. Return is sent by the callers themselves, which lets them look at the raw text
    // first.
    QLineEdit *edit = box.findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, keys);
}

QString fieldText(ORVOSpinBox &box)
{
    return box.findChild<QLineEdit *>()->text();
}

// typed and shown differ because a typed comma stays until Return; then the box rewrites the text
// with a point and its set number of decimals.
struct TypingCase {
    const char *keys;
    const char *typed;     // what the field holds after the keys (refused keys left out)
    double value;          // after Return
    const char *shown;     // after Return
};

} // namespace

TEST(ORVOSpinBox, TypingUnderTheGermanLocale)
{
    // The cases rest on a default locale with a decimal comma. Under another one they would prove
    // nothing, so the test stops.
    ASSERT_EQ(QLocale().decimalPoint(), QChar(','));
    // In 1.5,2 the point already counts as separator, so the comma is dropped and the 2 becomes
    // the second decimal: 1.52. In the row with ten decimals nine are taken although two are
    // shown, and the value keeps all nine while the display rounds to 0.12.
    const TypingCase cases[] = {
        {"1,5", "1,5", 1.5, "1.50"},
        {"1.5", "1.5", 1.5, "1.50"},
        {"1,5,2", "1,52", 1.52, "1.52"},       // second separator refused
        {"1.5,2", "1.52", 1.52, "1.52"},
        {"+2", "2", 2.0, "2.00"},              // no plus sign
        {"1e3", "13", 13.0, "13.00"},          // no exponent
        {"1 2x", "12", 12.0, "12.00"},         // no blanks, no letters
        {"-3,25", "-3,25", -3.25, "-3.25"},
        {"--4", "-4", -4.0, "-4.00"},
        {"0,1234567891", "0,123456789", 0.123456789, "0.12"},  // tenth decimal refused
        {",5", ",5", 0.5, "0.50"},
        {"1234,5", "1234,5", 1234.5, "1234.50"},
    };
    for (const TypingCase &c : cases) {
        ORVOSpinBox box;
        box.setDecimals(2);
        // Holds every value of the table, so bounding plays no part here.
        box.setRange(-10000.0, 10000.0);
        typeInto(box, QString::fromUtf8(c.keys));
        EXPECT_EQ(fieldText(box), QString::fromUtf8(c.typed)) << c.keys;
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(box.value(), c.value) << c.keys;
        EXPECT_EQ(fieldText(box), QString::fromUtf8(c.shown)) << c.keys;
    }
}

TEST(ORVOSpinBox, TextThatIsNoNumberGivesZeroBoundedToTheRange)
{
    struct Case {
        const char *keys;
        double minimum;
        double maximum;
        double value;
    };
    // Such text reads as 0, which then moves to the nearest bound: 1 in the range 1 to 10, -2 in
    // the range -10 to -2.
    const Case cases[] = {
        {"", -5.0, 5.0, 0.0}, {"-", -5.0, 5.0, 0.0}, {",", -5.0, 5.0, 0.0},
        {"", 1.0, 10.0, 1.0}, {"-", 1.0, 10.0, 1.0}, {"abc", 2.5, 10.0, 2.5},
        {"", -10.0, -2.0, -2.0},
    };
    for (const Case &c : cases) {
        ORVOSpinBox box;
        box.setRange(c.minimum, c.maximum);
        // Starts at the maximum, so a box that merely kept its old value fails: in the first row 5
        // must become 0. In the last row the maximum is itself the expected value.
        box.setValue(c.maximum);
        typeInto(box, QString::fromUtf8(c.keys));
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(box.value(), c.value) << c.keys << " " << c.minimum;
    }
    // Out of range: the base class bounds the value.
    ORVOSpinBox box;
    box.setRange(0.0, 100.0);
    typeInto(box, "-7,5");
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(box.value(), 0.0);
    typeInto(box, "250");
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(box.value(), 100.0);
}

TEST(ORVOSpinBox, ShowsAPointAndNoGroupSeparator)
{
    ORVOSpinBox box;
    box.setDecimals(2);
    box.setRange(-1.0e6, 1.0e6);
    // German number format would write 1234.5 as 1.234,50, where the point separates thousands.
    const std::pair<double, const char *> cases[] = {
        {1234.5, "1234.50"}, {-1234.5, "-1234.50"}, {2.5, "2.50"}, {0.0, "0.00"},
        {123456.789, "123456.79"}, {-0.25, "-0.25"}};
    for (const auto &c : cases) {
        box.setValue(c.first);
        EXPECT_EQ(box.text(), QString::fromUtf8(c.second)) << c.first;
        EXPECT_EQ(box.textFromValue(c.first), QString::fromUtf8(c.second)) << c.first;
    }
    box.setDecimals(0);
    box.setValue(1500.0);
    EXPECT_EQ(box.text(), "1500");
    // A box whose own locale differs from the program's still shows a point.
    box.setDecimals(1);
    box.setLocale(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(box.textFromValue(2.5), "2.5");
}

TEST(ORVOSpinBox, ReadsTextAndSuffixAndAcceptsEverything)
{
    ORVOSpinBox box;
    // Called directly, so texts that typing can't produce are covered too: 1,2,3 reads as 0 and
    // not as 1.2, and nan as 0 and not as a NaN.
    EXPECT_DOUBLE_EQ(box.valueFromText("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(box.valueFromText("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(box.valueFromText("-0,75"), -0.75);
    EXPECT_DOUBLE_EQ(box.valueFromText("-"), 0.0);
    EXPECT_DOUBLE_EQ(box.valueFromText("."), 0.0);
    EXPECT_DOUBLE_EQ(box.valueFromText(""), 0.0);
    EXPECT_DOUBLE_EQ(box.valueFromText("1,2,3"), 0.0);
    EXPECT_DOUBLE_EQ(box.valueFromText("nan"), 0.0);
    box.setSuffix(" mm");
    EXPECT_DOUBLE_EQ(box.valueFromText("12,5 mm"), 12.5);
    // input is a copy, since validate takes the text by reference and may change it.
    for (QString input : {QString("1,5"), QString("xyz"), QString("--"), QString()}) {
        int pos = 0;
        EXPECT_EQ(box.validate(input, pos), QValidator::Acceptable) << input.toStdString();
    }
    EXPECT_EQ(box.alignment(), Qt::AlignRight);
    // Without Q_OBJECT in the class the meta-object would report the name of the base class.
    EXPECT_STREQ(box.metaObject()->className(), "ORVOSpinBox");
}

TEST(ORVOSpinBox, Picture)
{
    QWidget form;
    auto *layout = new QFormLayout(&form);
    const struct {
        const char *label;
        int decimals;
        double value;
        const char *suffix;
    } rows[] = {{"Wanddicke", 1, 120.0, " mm"}, {"Länge", 2, 1234.5, " m"},
                {"Exzentrizität", 3, -0.125, ""}, {"Faktor", 2, 1.5, ""}};
    for (const auto &r : rows) {
        auto *box = new ORVOSpinBox;
        // Range and decimals come before setValue. With the defaults of QDoubleSpinBox, 99.99 as
        // maximum and two decimals, 1234.5 would be bounded and -0.125 rounded.
        box->setRange(-10000.0, 10000.0);
        box->setDecimals(r.decimals);
        box->setSuffix(QString::fromUtf8(r.suffix));
        box->setValue(r.value);
        layout->addRow(QString::fromUtf8(r.label), box);
    }
    form.resize(280, 140);
    form.show();
    EXPECT_TRUE(keepPicture(form.grab(), "orvospinbox.png"));
}
