// The stand-in profile manager's window, list and answer file.
#include "platform/profilmanager/profilmanager.h"

#include "orvoextr/stab/stprofil.h"
#include "platform/orvowin/helpview.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString compactName(const QString &name)
{
    QString s = name;
    s.remove(QLatin1Char(' '));
    return s.toUpper();
}

} // namespace

ProfileManagerArgs parseProfileManagerArgs(const QStringList &args)
{
    ProfileManagerArgs a;
    for (const QString &arg : args) {
        if (arg.compare(QLatin1String("TRANSFER"), Qt::CaseInsensitive) == 0) {
            a.transfer = true;
        } else if (arg.startsWith(QLatin1String("DEFAULT="), Qt::CaseInsensitive)) {
            a.defaultProfile = arg.mid(8);
            a.defaultProfile.replace(QLatin1Char('~'), QLatin1Char(' '));
        } else if (arg.startsWith(QLatin1String("FILTER="), Qt::CaseInsensitive)) {
            a.hasFilter = true;
            a.filter = arg.mid(7);
        }
    }
    return a;
}

namespace {

// A profile name as family and size: "HE1000A" is the family "HE…A" of size 1000, "IPE300" the
// family "IPE" of size 300, "L100x10" the family "L" of size 100 with the rest "x10".
struct ProfileKey {
    QString family;
    double size = -1.0;
    QString rest;
};

ProfileKey profileKey(const QString &name)
{
    ProfileKey k;
    int i = 0;
    while (i < name.size() && !name[i].isDigit())
        ++i;
    const QString prefix = name.left(i);
    int j = i;
    while (j < name.size() && (name[j].isDigit() || name[j] == QLatin1Char('.')))
        ++j;
    bool ok = false;
    const double size = name.mid(i, j - i).toDouble(&ok);
    k.size = ok ? size : -1.0;
    const QString after = name.mid(j);
    // Letters behind the size name the series (HE...A, HE...B); anything else is a further size.
    bool letters = true;
    for (QChar c : after)
        letters = letters && c.isLetter();
    k.family = letters ? prefix + QLatin1Char(' ') + after : prefix;
    k.rest = letters ? QString() : after;
    return k;
}

// Family by text, then size by number, then the rest with its numbers by number.
bool profileBefore(const QString &a, const QString &b)
{
    const ProfileKey x = profileKey(a), y = profileKey(b);
    if (x.family != y.family)
        return x.family < y.family;
    if (x.size != y.size)
        return x.size < y.size;
    const ProfileKey rx = profileKey(QStringLiteral("_") + x.rest.mid(1));
    const ProfileKey ry = profileKey(QStringLiteral("_") + y.rest.mid(1));
    if (rx.size != ry.size)
        return rx.size < ry.size;
    return a < b;
}

} // namespace

QStringList profileManagerRows(bool hasFilter, const QString &filter)
{
    QStringList rows;
    for (int i = 0; i < Steel_Profile_Count(); ++i) {
        // A record the catalogue refuses (damaged values, no name) is not offered.
        const STEEL_PROFILE *p = Steel_Profile_At(i);
        if (!p)
            continue;
        const QChar family = QChar(p->type);
        if (!hasFilter || filter.contains(family, Qt::CaseInsensitive))
            rows << QString::fromLatin1(p->name);
    }
    std::stable_sort(rows.begin(), rows.end(), profileBefore);
    return rows;
}

int profileManagerDefaultRow(const QStringList &rows, const QString &profile)
{
    if (profile.trimmed().isEmpty())
        return -1;
    const STEEL_PROFILE *p = Find_Steel_Profile(compactName(profile).toLatin1().constData());
    const QString wanted = p ? QString::fromLatin1(p->name) : compactName(profile);
    for (int i = 0; i < rows.size(); ++i)
        if (compactName(rows[i]) == compactName(wanted))
            return i;
    return -1;
}

QString profileManagerValues(const QString &name)
{
    const STEEL_PROFILE *p = Find_Steel_Profile(compactName(name).toLatin1().constData());
    if (!p)
        return QString();
    const float *v = p->values;
    auto number = [](double x, int decimals) { return QString::number(x, 'f', decimals); };
    QString text = QStringLiteral("h = %1 cm, b = %2 cm, A = %3 cm²")
                       .arg(number(v[STEEL_PROFILE_H], 2), number(v[STEEL_PROFILE_B], 2),
                            number(v[STEEL_PROFILE_A], 2));
    const STEEL_PROFILE_AXES a = Steel_Profile_Axes(p);
    if (!a.turned)
        return text + QStringLiteral("\nI_y = %1 cm⁴, I_z = %2 cm⁴").arg(number(a.Iy, 1), number(a.Iz, 1));
    if (a.ey > 0.0 || a.ez > 0.0)
        text += QStringLiteral("\ne_y = %1 cm, e_z = %2 cm (Schwerpunkt von den Schenkelrücken)")
                    .arg(number(a.ey, 2), number(a.ez, 2));
    return text +
           QStringLiteral("\nI_y = %1 cm⁴, I_z = %2 cm⁴, I_yz = %3 cm⁴\nHauptachsen: I_u = %4 cm⁴, "
                          "I_v = %5 cm⁴, α = %6°")
               .arg(number(a.Iy, 1), number(a.Iz, 1), number(a.Iyz, 1), number(a.Iu, 1), number(a.Iv, 1),
                    number(a.alpha * 180.0 / 3.14159265358979323846, 2));
}

bool writeProfileAnswer(const QString &tempFolder, const QString &name)
{
    QFile f(tempFolder + QStringLiteral("/PROFIL"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    const QByteArray line = name.toLatin1() + '\n';
    return f.write(line) == line.size();
}

ProfileManagerWindow::ProfileManagerWindow(const ProfileManagerArgs &args, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ProfileManagerWindow"));
    setWindowTitle(QStringLiteral("KVT - Profilmanager 2.0"));
    auto *layout = new QVBoxLayout(this);
    auto *caption = new QLabel(QStringLiteral("Stahlprofil auswählen:"), this);
    layout->addWidget(caption);
    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("profileList"));
    const QStringList rows = profileManagerRows(args.hasFilter, args.filter);
    list->addItems(rows);
    list->setCurrentRow(profileManagerDefaultRow(rows, args.defaultProfile));
    layout->addWidget(list);
    values = new QLabel(this);
    values->setObjectName(QStringLiteral("profileValues"));
    values->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(values);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                       | QDialogButtonBox::Help,
                                   this);
    // The program runs without Qt's German translations: its buttons speak German themselves.
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    buttons->button(QDialogButtonBox::Help)->setText(QStringLiteral("Hilfe"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // "Hilfe" and F1: the page of the profile manager.
    kvt::setHelpTopic(this, profileManagerHelpTopic);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] { Helpview(profileManagerHelpTopic); });
    connect(list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto enableOk = [this] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(list->currentItem() != nullptr);
    };
    connect(list, &QListWidget::currentRowChanged, this, enableOk);
    auto showValues = [this] {
        const QListWidgetItem *item = list->currentItem();
        values->setText(item ? profileManagerValues(item->text()) : QString());
    };
    connect(list, &QListWidget::currentRowChanged, this, showValues);
    enableOk();
    showValues();
    resize(420, 440);
}

int initProfileManagerHelp(const QString &dataFolder)
{
    const QByteArray folder = QFile::encodeName(dataFolder + QStringLiteral("/help"));
    return Init_Helpview(folder.constData(), "7Q_KOLPS.HLP");
}

QString ProfileManagerWindow::chosenProfile() const
{
    const QListWidgetItem *item = list->currentItem();
    return item ? item->text() : QString();
}
