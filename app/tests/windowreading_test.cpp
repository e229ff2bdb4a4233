// How the window reads to an engineer: one decimal point in its fields (a comma typed as the
// same point), new elements named afresh beside the ones a file holds, new loads without a load
// of their own, and the name of a plate.
#include "app/startup.h"
#include "editor/fugeitemdialog.h"
#include "editor/kolpdindialog.h"
#include "editor/kolpdindialogform.h"
#include "editor/kolpitemdialog.h"
#include "editor/lineloaditemdialog.h"
#include "editor/lineloaditemdialogform.h"
#include "editor/orvospinbox.h"
#include "model/kolpfuge.h"
#include "model/kolploads.h"
#include "platform/orvowin/script.h"
#include "windowfixture.h"
#include "testdata/support/keptpictures.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <cstring>

namespace {

// The numbers a dialog shows in its fields and labels that are written with a decimal comma.
QStringList commaNumbers(QWidget *dialog)
{
    const QRegularExpression comma(QStringLiteral("\\d,\\d"));
    QStringList found;
    for (QAbstractSpinBox *box : dialog->findChildren<QAbstractSpinBox *>())
        if (box->text().contains(comma))
            found << box->objectName() + QStringLiteral(": ") + box->text();
    for (QLabel *label : dialog->findChildren<QLabel *>())
        if (label->text().contains(comma))
            found << label->objectName() + QStringLiteral(": ") + label->text();
    return found;
}

// The program's locale while a test runs, the test binary's afterwards.
class UserLocale {
public:
    UserLocale() { installUserLocale(); }
    ~UserLocale() { QLocale::setDefault(saved); }

private:
    QLocale saved;
};

} // namespace

// The check settings under the program's locale: every number with a point, the fire depth
// (a field that showed "31,000") among them; typed with a comma or a point it takes the same
// value.
TEST_F(WindowTest, OneDecimalPointInTheFieldsAndACommaTakenAsIt)
{
    UserLocale locale;
    EXPECT_EQ(QLocale().toString(31.0, 'f', 3), QStringLiteral("31.000"));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1234.5"));
    writeProject();
    auto w = open();
    QStringList commas;
    std::vector<double> typed;
    kvt::scriptAction([&](QWidget *box) {
        auto *d = qobject_cast<KolpDinDialog *>(box);
        EXPECT_NE(d, nullptr) << box->metaObject()->className();
        if (!d)
            return 0;
        d->ui->sb_brnd_tiefe_v->setValue(31.0);
        commas = commaNumbers(d);
        QDoubleSpinBox *depth = d->ui->sb_brnd_tiefe_v;
        EXPECT_NE(qobject_cast<ORVOSpinBox *>(depth), nullptr);
        depth->setEnabled(true);
        for (const char *text : {"12,5", "12.5"}) {
            depth->findChild<QLineEdit *>()->selectAll();
            QTest::keyClick(depth, Qt::Key_Delete);
            QTest::keyClicks(depth, QString::fromLatin1(text));
            QTest::keyClick(depth, Qt::Key_Return);
            typed.push_back(depth->value());
        }
        EXPECT_EQ(depth->text(), QStringLiteral("12.500"));
        keepPicture(d->grab(), "decimalpoint.png");
        return 0;
    });
    w->dinEinstellungenAct->trigger();
    EXPECT_TRUE(commas.isEmpty()) << commas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(typed, (std::vector<double>{12.5, 12.5}));
}

// A component read from a file holds "Fuge 1", "Linienlast 1" and "Einzellast 2": a new joint
// is "Fuge 2", a new line load "Linienlast 2", a new single load "Einzellast 1" (a free
// number). A new line load carries no load until one is typed: its dialog shows 0 kN/m.
TEST_F(WindowTest, NewElementsTakeFreeNamesAndNewLoadsStartAtZero)
{
    writeProject([] {
        setSelfWeightAction();
        auto *j = new KOLP_FUGE(0, -1000, 0, 1000, 1, nullptr);
        meba95_data.joints << j;
        auto *l = new KOLP_LINELOAD(-1000, 0, 1000, 0, 1, 0, nullptr);
        l->loadCase = 11;
        meba95_data.lineLoads << l;
        auto *s = new KOLP_SINGLELOAD(500, 500, 2);
        s->loadCase = 11;
        meba95_data.singleLoads << s;
    });
    auto w = open();
    ASSERT_EQ(meba95_data.joints.size(), 1);
    EXPECT_STREQ(meba95_data.joints[0]->name, "Fuge 1");
    std::vector<double> shown;
    kvt::scriptAction([&shown](QWidget *box) {
        auto *d = qobject_cast<LineLoadItemDialog *>(box);
        EXPECT_NE(d, nullptr) << box->metaObject()->className();
        if (!d)
            return 0;
        for (QDoubleSpinBox *field : {d->ui->sb_qmya, d->ui->sb_qmye, d->ui->sb_qlxa, d->ui->sb_qlxe,
                                      d->ui->sb_qlza, d->ui->sb_qlze})
            shown.push_back(field->value());
        d->accept();
        return d->result();
    });
    w->lineLoadAct->trigger();
    EXPECT_EQ(shown, (std::vector<double>{0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(meba95_data.lineLoads.size(), 2);
    const KOLP_LINELOAD *load = meba95_data.lineLoads.last();
    EXPECT_STREQ(load->name, "Linienlast 2");
    for (double q : {load->qmStart, load->qmEnd, load->qlStart, load->qlEnd, load->qzStart, load->qzEnd})
        EXPECT_EQ(q, 0.0);

    kvt::scriptAction([](QWidget *box) {
        auto *d = qobject_cast<QDialog *>(box);
        if (!d)
            return 0;
        d->accept();
        return d->result();
    });
    w->singleLoadAct->trigger();
    KVTScriptClear();
    ASSERT_EQ(meba95_data.singleLoads.size(), 2);
    const KOLP_SINGLELOAD *single = meba95_data.singleLoads.last();
    EXPECT_STREQ(single->name, "Einzellast 1");
    for (double f : {single->fx, single->fy, single->fz, single->mx, single->my, single->mz})
        EXPECT_EQ(f, 0.0);
}

TEST_F(WindowTest, NewJointBesideFuge1IsFuge2)
{
    writeProject([] { meba95_data.joints << new KOLP_FUGE(0, -1000, 0, 1000, 1, nullptr); });
    auto w = open();
    ASSERT_EQ(meba95_data.joints.size(), 1);
    EXPECT_STREQ(meba95_data.joints[0]->name, "Fuge 1");
    KVTScriptAnswer(QDialog::Accepted);
    ASSERT_NE(w->newJoint(true), nullptr);
    EXPECT_STREQ(meba95_data.joints.last()->name, "Fuge 2");
}
