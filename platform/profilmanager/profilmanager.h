// The stand-in profile manager: the command line the beam dialog passes, the list of catalogue
// profiles it offers, its window and the answer file.
//
// Command line: "TRANSFER" (hand the choice over), "DEFAULT=<name>" (the profile to preselect,
// blanks written as '~'), "FILTER=<letters>" (the profile families to offer, by the
// catalogue's family letters; all families without a filter). The window "KVT - Profilmanager
// 2.0" lists the profiles; OK with a profile chosen writes its name as the first line of
// TEMP/PROFIL when a transfer was asked for. Cancel writes nothing.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QDialogButtonBox;
class QLabel;
class QListWidget;

struct ProfileManagerArgs {
    bool transfer = false;
    QString defaultProfile;  // '~' back to blanks; empty without DEFAULT=
    bool hasFilter = false;
    QString filter;
};

// The arguments after the program name; unknown ones are ignored.
ProfileManagerArgs parseProfileManagerArgs(const QStringList &args);

// The names of the catalogue profiles whose family letter is in filter (case-insensitive),
// sorted by family (HE...A, HE...B, IPE) and within a family by size (HE100A before HE1000A);
// every profile when hasFilter is false.
QStringList profileManagerRows(bool hasFilter, const QString &filter);

// The row of rows naming the profile (name compared without blanks and case, primary or
// alternative catalogue name); -1 when none does.
int profileManagerDefaultRow(const QStringList &rows, const QString &profile);

// The section values of the catalogue profile name, as the window shows them below the list
// (cm units, several lines): h, b, A; for a profile whose principal axes are turned against
// its own (an angle, a Z section) e of an angle, I_y, I_z, I_yz about its axes through the
// centroid and the principal moments I_u, I_v with the angle alpha of u to y; else I_y, I_z.
// Empty for a name the catalogue does not hold.
QString profileManagerValues(const QString &name);

// Writes name and a line end as TEMP/PROFIL (folder tempFolder, '/'-joined). Returns true when
// the file was written whole.
bool writeProfileAnswer(const QString &tempFolder, const QString &name);

// The help topic of the window (its "Hilfe" button and F1).
constexpr const char *profileManagerHelpTopic = "profilmanager";

// The help of the program: the pages of the help folder under the data folder (dataFolder/help,
// the program's shipped DATA). Returns 1 when that folder exists.
int initProfileManagerHelp(const QString &dataFolder);

class ProfileManagerWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProfileManagerWindow(const ProfileManagerArgs &args, QWidget *parent = nullptr);

    // The chosen profile; empty when none is chosen.
    QString chosenProfile() const;

    QListWidget *list = nullptr;
    QLabel *values = nullptr;  // the chosen profile's section values
    QDialogButtonBox *buttons = nullptr;
};
