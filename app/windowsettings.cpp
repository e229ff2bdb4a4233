// Window settings of the component (geometry, state, splitter, toolbars and menus in the ini
// file; display and toolbox settings in their stream files), the style sheets of the program
// folder, the program font, the toolbar style and the wood texture of the wall.
#include "app/mainwindow.h"

#include "app/orvosplitter.h"
#include "editor/displaysettings.h"
#include "editor/toolboxdata.h"
#include "model/kolpdata.h"
#include "model/programfolders.h"
#include "platform/orvowin/script.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QFontDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QToolBar>
#include <QTransform>

namespace {

// Reads one stream record from the file (nothing when it does not open).
template <class Record> void readStreamFile(const QString &name, Record &record, bool take)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    if (take)
        in >> record;
    file.close();
}

// Writes one stream record through a save file: the previous file is replaced only after a
// complete write, so a failed write keeps the user's settings.
template <class Record> void writeStreamFile(const QString &name, const Record &record)
{
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out << record;
    if (out.status() == QDataStream::Ok)
        file.commit();
    else
        file.cancelWriting();
}

} // namespace

void MainWindow::restoreWindowSettings()
{
    QSettings settings(ini_file_name, QSettings::IniFormat);
    if (!restoreGeometry(settings.value(QStringLiteral("mainwindowGeometry")).toByteArray())) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (!screens.isEmpty()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screens.first()->geometry().center());
            move(frame.topLeft());
        }
    }
    restoreState(settings.value(QStringLiteral("mainwindowState")).toByteArray(), 0);
    Hsplitter->restoreState(settings.value(QStringLiteral("Hsplitter")).toByteArray());
    const std::pair<const char *, QWidget *> parts[] = {
        {"editToolBar", editToolBar}, {"ergToolBar", ergToolBar},   {"calcToolBar", calcToolBar},
        {"printToolBar", printToolBar}, {"fileToolBar", fileToolBar}, {"editMenu", editMenu},
        {"ergMenu", ergMenu},           {"calcMenu", calcMenu},       {"printMenu", printMenu},
        {"fileMenu", fileMenu}};
    for (const auto &p : parts)
        p.second->restoreGeometry(settings.value(QString::fromLatin1(p.first)).toByteArray());
    const bool existing = meba95_data.newProject == 0;
    readStreamFile(bin_file_name, displaySettings, existing);
    readStreamFile(trs_file_name, toolBoxSettings, existing);
    displaySettings.kos_x0 = meba95_data.inputOriginX;
    displaySettings.kos_y0 = meba95_data.inputOriginY;
}

void MainWindow::saveWindowSettings()
{
    QSettings settings(ini_file_name, QSettings::IniFormat);
    settings.setValue(QStringLiteral("mainwindowGeometry"), saveGeometry());
    settings.setValue(QStringLiteral("mainwindowState"), saveState(0));
    settings.setValue(QStringLiteral("Hsplitter"), Hsplitter->saveState());
    settings.setValue(QStringLiteral("editToolBar"), editToolBar->saveGeometry());
    settings.setValue(QStringLiteral("ergToolBar"), ergToolBar->saveGeometry());
    settings.setValue(QStringLiteral("calcToolBar"), calcToolBar->saveGeometry());
    settings.setValue(QStringLiteral("editMenu"), editMenu->saveGeometry());
    settings.setValue(QStringLiteral("ergMenu"), ergMenu->saveGeometry());
    settings.setValue(QStringLiteral("calcMenu"), calcMenu->saveGeometry());
    settings.setValue(QStringLiteral("Font"), font());
    if (meba95_data.calc_state & 0x01) {
        QFile::remove(pvl_file_name);
        QFile::remove(kvt_pvl_file_name);
    }
    writeStreamFile(bin_file_name, displaySettings);
    writeStreamFile(trs_file_name, toolBoxSettings);
    settings.sync();
}

QString readProgramStyleSheets(const QString &folder)
{
    QString sheet;
    for (const char *name : {"orvo.css", "meba95.css"}) {
        QString path = folder;
        if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        QFile file(path + QString::fromLatin1(name));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QByteArray bytes = file.readAll();
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        sheet += QString::fromLatin1(bytes);
    }
    return sheet;
}

QString MainWindow::getMyStyleSheet()
{
    return readProgramStyleSheets(program_folder);
}

void MainWindow::setMyStyleSheet(QString extraqss)
{
    extraStyleSheet = extraqss + getMyStyleSheet();
    setStyleSheet(extraStyleSheet);
    set_application_default_font();
}

void MainWindow::setMyStyleSheet()
{
    setMyStyleSheet(QString());
}

void MainWindow::refreshMyStyleSheet()
{
    setStyleSheet(extraStyleSheet);
    set_application_default_font();
}

void applyFontToWidgets(const QFont &font)
{
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->objectName() == QLatin1String("pb_font_default"))
            continue;
        w->setFont(font);
        w->update();
    }
}

void MainWindow::set_application_default_font()
{
    applyFontToWidgets(QFont(QStringLiteral("Arial"), 10));
}

void MainWindow::set_application_font()
{
    const QFont initial = font();
    QFontDialog dialog(initial);
    const bool chosen = kvt::execModal(&dialog, QDialog::Rejected, "Schriftart") == QDialog::Accepted;
    applyFontToWidgets(chosen ? dialog.selectedFont() : initial);
}

void addActionsToMenuAndToolBar(QMenu *menu, QToolBar *toolbar, const QList<QAction *> &actions)
{
    if (toolbar) {
        toolbar->setStyleSheet(QStringLiteral("QToolBar{spacing:0px;}"));
        toolbar->setIconSize(QSize(28, 28));
    }
    if (!menu && !toolbar)
        return;
    for (QAction *a : actions) {
        if (a) {
            if (menu)
                menu->addAction(a);
            if (toolbar)
                toolbar->addAction(a);
        } else {
            if (menu)
                menu->addSeparator();
            if (toolbar)
                toolbar->addSeparator();
        }
    }
}

QPixmap MainWindow::woodPixmap() const
{
    const KOLP_WAND &wand = meba95_data.wall;
    QPixmap wood(wand.outerLayerAxis != 0 ? QStringLiteral(":/images/wood90.png")
                                          : QStringLiteral(":/images/wood.png"));
    QTransform turn;
    turn.rotate(wand.faserwinkel(), Qt::ZAxis);
    const QPixmap turned = wood.transformed(turn, Qt::FastTransformation);
    return turned.copy((turned.width() - 32) / 2, (turned.height() - 32) / 2, 32, 32);
}
