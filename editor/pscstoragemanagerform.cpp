// The form of the template store window (see pscstoragemanagerform.h).
#include "editor/pscstoragemanagerform.h"

#include "editor/formbuild.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Looks texts up under the window's class name, which must match the context in the translation
// files. Without a translation the German source text itself is returned.
QString tr(const char *text)
{
    return QCoreApplication::translate("PSC_DataStorageManager", text);
}

// One tab page: a label above a list with a picture at its bottom right.
QWidget *page(QTabWidget *tabs, const char *name, const char *layoutName, QVBoxLayout **layout,
              const char *labelName, QLabel **label, const char *listName, QListWidget **list,
              const char *picture, bool fixedAttachment)
{
    // The page starts without a parent; addTab below makes the tab widget its owner.
    QWidget *w = makeNamed<QWidget, QWidget>(nullptr, name);
    *layout = makeNamed<QVBoxLayout>(w, layoutName);
    *label = makeNamed<QLabel>(w, labelName);
    (*layout)->addWidget(*label);
    *list = makeNamed<QListWidget>(w, listName);
    (*list)->setStyleSheet(QStringLiteral("background-image: url(%1);\n"
                                          "background-position: bottom right;\n%2"
                                          "background-repeat: no-repeat;")
                               .arg(QString::fromLatin1(picture),
                                    fixedAttachment
                                        ? QStringLiteral("background-attachment: fixed;\n")
                                        : QString()));
    (*layout)->addWidget(*list);
    // The title stays empty here, as retranslateUi sets it later by looking up the page's index.
    tabs->addTab(w, QString());
    return w;
}

} // namespace

// Creates every widget and layout and stores them in the members, so it has to run before anything
// else touches them. The order of the three page calls fixes the tab indexes 0, 1 and 2, on which
// the window's button table depends.
void Ui_PSC_DataStorageManager::setupUi(QDialog *dialog)
{
    // A name the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("PSC_DataStorageManager"));
    // Modality has to be set before the window is shown. With it, a plain show() returns at once
    // and still blocks input to the application's other windows.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(517, 431);
    dialog->setModal(true);

    verticalLayout = makeNamed<QVBoxLayout>(dialog, "verticalLayout");
    tabWidget = makeNamed<QTabWidget>(dialog, "tabWidget");
    tabWidget->setStyleSheet(QString());
    // The last argument leaves out the fixed attachment. The other two lists pass true, which
    // keeps their picture in place while the entries scroll.
    tab = page(tabWidget, "tab", "verticalLayout_2", &verticalLayout_2, "lbl_speichern",
               &lbl_speichern, "lw_speichern", &lw_speichern, ":/images/images/Save_PSC_Data.png",
               false);
    lw_speichern->setFrameShape(QFrame::StyledPanel);
    // Static movement keeps the user from dragging entries about, so the rows stay in step with
    // the store's listing.
    lw_speichern->setMovement(QListView::Static);
    lw_speichern->setResizeMode(QListView::Fixed);
    lw_speichern->setViewMode(QListView::ListMode);
    // Lets the view assume one size for all items; the window gives each of them the same height
    // of 34.
    lw_speichern->setUniformItemSizes(true);
    lw_speichern->setSelectionRectVisible(true);
    tab_2 = page(tabWidget, "tab_2", "verticalLayout_3", &verticalLayout_3, "lbl_laden",
                 &lbl_laden, "lw_laden", &lw_laden, ":/images/images/Load_PSC_Data.png", true);
    tab_3 = page(tabWidget, "tab_3", "verticalLayout_4", &verticalLayout_4, "lbl_bearbeiten",
                 &lbl_bearbeiten, "lw_bearbeiten", &lw_bearbeiten,
                 ":/images/images/Work_PSC_Data.png", true);
    lbl_bearbeiten->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    verticalLayout->addWidget(tabWidget);

    lbl_bezeichnung = makeNamed<QLabel>(dialog, "lbl_bezeichnung");
    verticalLayout->addWidget(lbl_bezeichnung);
    // Created without a parent; addLayout below hands it to verticalLayout. The same holds for
    // horizontalLayout_2.
    horizontalLayout = makeLayout<QHBoxLayout>("horizontalLayout");
    le_bezeichnung = makeNamed<QLineEdit>(dialog, "le_bezeichnung");
    horizontalLayout->addWidget(le_bezeichnung);
    pb_rename = makeNamed<QPushButton>(dialog, "pb_rename");
    horizontalLayout->addWidget(pb_rename);
    verticalLayout->addLayout(horizontalLayout);

    horizontalLayout_2 = makeLayout<QHBoxLayout>("horizontalLayout_2");
    pb_abbruch = makeNamed<QPushButton>(dialog, "pb_abbruch");
    pb_save = makeNamed<QPushButton>(dialog, "pb_save");
    pb_laden = makeNamed<QPushButton>(dialog, "pb_laden");
    pb_delete = makeNamed<QPushButton>(dialog, "pb_delete");
    pb_ok = makeNamed<QPushButton>(dialog, "pb_ok");
    // The order in this list is the order from left to right. All five buttons stay visible on
    // every tab, and the window only enables or disables them.
    for (QPushButton *b : {pb_abbruch, pb_save, pb_laden, pb_delete, pb_ok})
        horizontalLayout_2->addWidget(b);
    verticalLayout->addLayout(horizontalLayout_2);

    // Must come after all widgets and tabs exist, because it uses nearly every pointer without a
    // check.
    retranslateUi(dialog);
    // Only the form's own start value: the window switches to tab 0 once its signals are
    // connected.
    tabWidget->setCurrentIndex(2);
    // Connects slots named on_<object>_<signal> by object name. The window declares none and makes
    // its connections itself, but a slot added under such a name would be connected here too.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets texts only, so it can run again after a change of language. It also sets the window title,
// so a later call replaces the one the window's constructor built from its display name.
void Ui_PSC_DataStorageManager::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(tr("Vorlagen [*]"));
    lbl_speichern->setText(tr("aktuell gespeicherte "));
    // The index is looked up from the page, so the title stays with its page if tabs are moved.
    tabWidget->setTabText(tabWidget->indexOf(tab), tr("speichern"));
    lbl_laden->setText(tr("aktuell gescheicherte "));
    tabWidget->setTabText(tabWidget->indexOf(tab_2), tr("laden"));
    lbl_bearbeiten->setText(tr("aktuell gescheicherte "));
    tabWidget->setTabText(tabWidget->indexOf(tab_3), tr("bearbeiten"));
    lbl_bezeichnung->setText(tr("Bezeichnung"));
    // The letter after & is the Alt shortcut. The six buttons use u, b, s, l, ö and O; "löschen"
    // takes its ö because "laden" already has the l.
    pb_rename->setText(tr("&umbenennen"));
    pb_abbruch->setText(tr("a&bbrechen"));
    pb_save->setText(tr("&speichern"));
    pb_laden->setText(tr("&laden"));
    pb_delete->setText(tr("l&öschen"));
    pb_ok->setText(tr("&Ok"));
}
