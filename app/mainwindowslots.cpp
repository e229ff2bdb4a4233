// The wall settings slot, the set-up of the libraries of actions and checks, and the slots of
// the editing, calculation, result and print commands, whose bodies come with those commands:
// until then they return at once (the int slots with 0, the element-settings slots of a null
// node with -1).
#include "app/mainwindow.h"

#include "app/checklibraries.h"
#include "app/exitdialog.h"
#include "editor/displaysettings.h"
#include "editor/kolpitem.h"
#include "editor/kolpitemdialog.h"
#include "model/kolpdata.h"
#include "nachweise/nchwdienste.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "platform/orvowin/script.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>

namespace {

// The first wall settings of a new component have no Cancel: leaving them otherwise (Escape,
// the close box) ends the program and drops what was typed. That is done only on the user's
// word to the exit question; "Nein" (its default) keeps the dialog with its input.
class EndOnlyOnTheUsersWord : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool escape = event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel);
        const bool closing = event->type() == QEvent::Close && watched == parent();
        if (!(escape || closing) || confirmEndWithoutSaving())
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

int MainWindow::KolpEinstellungen(bool disableCancel)
{
    auto *dialog = new KOLPItemDialog(this, wallItem, disableCancel);
    if (disableCancel)
        dialog->installEventFilter(new EndOnlyOnTheUsersWord(dialog));
    const int result = runInputDialog(dialog, "Wandeinstellungen", 1, 1, 1);
    if (result == QDialog::Accepted) {
        // The origin modes 1 to 4 follow the wall's extents, which OK may have changed.
        showInputOrigin();
        if (Count_EinwirkungsGruppe_Einwirkungen(Global_EinwirkungsGruppe) >= 1)
            partLoadAct->setEnabled(calc_mode != CALC_SCHEIBE);
        if (displaySettings.maserung_on && wallItem) {
            wallItem->setBrush(QBrush(Qt::white, woodPixmap()));
            wallItem->setOpacity(displaySettings.wand_opacity);
        }
    }
    dialog->deleteLater();
    return result;
}

void MainWindow::setupCheckLibraries()
{
    // the actions editor reaches the check module's data hooks and tables through its service table
    Install_Einw_Nchw_Services();
    Set_Einwirkung_Edit_Flags(4136);
    Set_Einwirkung_Edit_Selection(1, 0);
    const int table1[3] = {0, 999, 1};
    const int table2[3] = {1, 999, 2};
    Set_Einwirkung_Edit_Tables(table1, 3, table2, 3);
    const int switches[5] = {1, 0, 0, 0, 0};
    Set_Einwirkung_Switches(switches, 0, 5);
    Set_Nachweis_Edit_Options(4105, 41, "nachweis.def", 8096);
    Set_Lkom_Generation_Limits(5000, 5000, 2000, 2000);
    Set_Einwirkung_Type_Flags(einwirkungEditOptions.selection[1], 1);
    Set_Nachweis_Flags(25);
    Set_Einwirkung_Mode(1);
    Free_Nchw_Tree();
    Set_Nachweis_Def_File("nachweis.def");
}



