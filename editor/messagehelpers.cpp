// Message boxes, file filters and small conversions of the dialogs (see messagehelpers.h).
#include "editor/messagehelpers.h"

#include "platform/orvowin/script.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextStream>

namespace {

QHash<QString, QSet<QString>> &mimeTypeHash()
{
    static QHash<QString, QSet<QString>> hash;
    return hash;
}

// The box of every helper: parent, modality, title and texts.
void prepareBox(QMessageBox &box, QWidget *parent, const QString &title, const QString &text,
                const QString &informativeText)
{
    if (parent)
        box.setWindowModality(Qt::WindowModal);
    box.setWindowTitle(QStringLiteral("%1 - %2").arg(QCoreApplication::applicationName(), title));
    box.setText(text);
    if (!informativeText.isEmpty())
        box.setInformativeText(informativeText);
}

// Runs a box with an accepting and a rejecting button; true when the accepting one was clicked.
// A scripted answer without a click counts as that button: 1 accepts, anything else rejects.
bool askWithButtons(QWidget *parent, const QString &title, const QString &text,
                    const QString &informativeText, const QString &yesText,
                    const QString &noText, const char *what)
{
    QMessageBox box(parent);
    prepareBox(box, parent, title, text, informativeText);
    box.setIcon(QMessageBox::Question);
    QPushButton *yes = box.addButton(yesText, QMessageBox::AcceptRole);
    box.addButton(noText, QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    const int answer = kvt::execModal(&box, 1, what);
    if (box.clickedButton())
        return box.clickedButton() == yes;
    return answer == 1;
}

void showOk(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
            const QString &informativeText, const char *what)
{
    QMessageBox box(parent);
    prepareBox(box, parent, title, text, informativeText);
    box.setIcon(icon);
    box.setStandardButtons(QMessageBox::Ok);
    kvt::execModal(&box, QMessageBox::Ok, what);
}

// "description (*.a *.b)" from entries that are not sorted yet.
QString filterOf(const QString &description, QStringList entries)
{
    if (entries.isEmpty())
        entries << QStringLiteral("*");
    else
        entries.sort(Qt::CaseSensitive);
    return QStringLiteral("%1 (*.").arg(description) + entries.join(QStringLiteral(" *.")) +
           QStringLiteral(")");
}

QSet<QString> extensionsOf(const QStringList &mimeTypes)
{
    mimeTypeTable();
    QSet<QString> extensions;
    for (const QString &type : mimeTypes)
        extensions.unite(mimeTypeHash().value(type));
    return extensions;
}

} // namespace

void showInformation(QWidget *parent, const QString &title, const QString &text,
                     const QString &informativeText)
{
    showOk(parent, QMessageBox::Information, title, text, informativeText, "showInformation");
}

void showWarning(QWidget *parent, const QString &title, const QString &text,
                 const QString &informativeText)
{
    showOk(parent, QMessageBox::Warning, title, text, informativeText, "showWarning");
}

bool askQuestion(QWidget *parent, const QString &title, const QString &text,
                 const QString &informativeText, const QString &yesText, const QString &noText)
{
    return askWithButtons(parent, title, text, informativeText, yesText, noText, "askQuestion");
}

bool confirmDelete(QWidget *parent, const QString &title, const QString &text,
                   const QString &informativeText)
{
    return askWithButtons(parent, title, text, informativeText,
                          QCoreApplication::translate("confirmDelete", "&Delete"),
                          QCoreApplication::translate("confirmDelete", "Do &Not Delete"),
                          "confirmDelete");
}

void splitMilliseconds(int milliseconds, int *hours, int *minutes, int *seconds)
{
    if (hours)
        *hours = milliseconds / 3600000;
    if (minutes)
        *minutes = (milliseconds / 60000) % 60;
    if (seconds)
        *seconds = (milliseconds / 1000) % 60;
}

QString applicationPath(const QString &subFolder)
{
    QDir dir(QCoreApplication::applicationDirPath());
    if (!subFolder.isEmpty())
        dir.cd(subFolder);  // stays where it is when the sub-folder is missing
    return dir.canonicalPath();
}

QString fileDialogFilter(const QString &description, const QList<QByteArray> &formats)
{
    QStringList entries;
    for (const QByteArray &format : formats)
        entries << QString::fromLatin1(format.constData());  // up to the first zero byte
    return filterOf(description, entries);
}

std::vector<int> distributeEvenly(int total, int parts)
{
    if (parts < 1)
        return {};
    if (parts == 1)
        return {total};
    std::vector<int> shares(parts, total / parts);
    // A negative total leaves a negative remainder, which is not distributed.
    const int remainder = total % parts;
    for (int i = 0; i < remainder; ++i)
        ++shares[i];
    return shares;
}

void readMimeTypes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    while (!in.atEnd()) {
        const QStringList pieces = in.readLine().split(whiteSpace, Qt::KeepEmptyParts);
        if (pieces.isEmpty())
            continue;
        QSet<QString> &extensions = mimeTypeHash()[pieces.first()];
        for (int i = 1; i < pieces.size(); ++i)
            extensions.insert(pieces[i]);
    }
}

void mimeTypeTable()
{
    if (!mimeTypeHash().isEmpty())
        return;
    const QString system = QStringLiteral("/etc/mime.types");
    if (QFile::exists(system))
        readMimeTypes(system);
    readMimeTypes(QStringLiteral(":/mime.types"));
}

QString mimeFileDialogFilter(const QString &description, const QStringList &mimeTypes)
{
    return filterOf(description, extensionsOf(mimeTypes).values());
}

QSet<QString> mimeExtensions(const QStringList &mimeTypes)
{
    QSet<QString> extensions = extensionsOf(mimeTypes);
    if (!mimeTypes.isEmpty() && mimeTypes.first().startsWith(QLatin1String("audio/")))
        extensions.insert(QStringLiteral("wav"));
    return extensions;
}
