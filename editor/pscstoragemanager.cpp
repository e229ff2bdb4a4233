// The template store window (see pscstoragemanager.h).
#include "editor/pscstoragemanager.h"

#include "editor/plainmessage.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The one manager whose set-up the store holds.
PSC_DataStorageManager *activeManager = nullptr;

// Handed to store_new_storob as its callback for a name that is already taken: 1 lets the entry be
// overwritten, 0 keeps it. The typed name arrives as Latin-1, the same encoding
// speicher_new_object used to build it.
int confirmOverwrite(const char *typed)
{
    return plainQuestion(nullptr, QString(),
                         QStringLiteral("Der Datensatz mit der Bezeichnung\n") +
                             QString::fromLatin1(typed) +
                             QStringLiteral("\nexistiert bereits! Soll der Datensatz "
                                            "überschrieben werden?"),
                         false)
               ? 1
               : 0;
}

} // namespace

// Builds the form, sets up the store, wires the signals and only then fills the lists, because
// filling reads the store. The kind is cut to PSC_KEY_LEN bytes, and a null kind or displayName
// becomes an empty text.
PSC_DataStorageManager::PSC_DataStorageManager(const char *kind, const char *displayName,
                                               void *record, PSC_PAYLOAD_FCT reader,
                                               PSC_PAYLOAD_FCT writer)
    : QDialog(nullptr), kind(QByteArray(kind ? kind : "").left(PSC_KEY_LEN))
{
    setupUi(this);
    // Typed names are held to the same length limit as the kind.
    le_bezeichnung->setMaxLength(PSC_KEY_LEN);
    setWindowTitle(QString::fromLatin1(displayName ? displayName : "") +
                   QStringLiteral(" speichern und laden"));
    // The store's set-up is shared by the whole process, so a window built later takes it over.
    // The pointer records whose set-up it is, and the destructor relies on it.
    activeManager = this;
    // The member is passed, not the parameter of the same name: it is already shortened and is
    // never a null pointer.
    PSC_Setup(this->kind.constData(), record, reader, writer);

    // The clicked index is dropped, since one call refills all three lists. A tab reached by
    // keyboard sends no click but still finds its list filled.
    connect(tabWidget, &QTabWidget::tabBarClicked, this,
            &PSC_DataStorageManager::Fill_Storobs_to_Area);
    // Unlike the click signal, this one also fires when the tab is changed by keyboard or by code,
    // so the buttons follow every change of tab.
    connect(tabWidget, &QTabWidget::currentChanged, this,
            &PSC_DataStorageManager::set_buttons_activity);
    for (QListWidget *list : {lw_speichern, lw_laden, lw_bearbeiten})
        connect(list, &QListWidget::currentRowChanged, this,
                &PSC_DataStorageManager::Fill_Bezeichnung);
    // Hooked to rejected and not to the cancel button, so that Escape and closing the window also
    // drop the unconfirmed edits.
    connect(this, &QDialog::rejected, this, &PSC_DataStorageManager::reload_objects);
    connect(pb_abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(pb_ok, &QPushButton::clicked, this, &PSC_DataStorageManager::save_object);
    connect(pb_save, &QPushButton::clicked, this, &PSC_DataStorageManager::speicher_new_object);
    connect(pb_laden, &QPushButton::clicked, this, &PSC_DataStorageManager::lade_object);
    connect(pb_delete, &QPushButton::clicked, this, &PSC_DataStorageManager::delete_object);
    connect(pb_rename, &QPushButton::clicked, this, &PSC_DataStorageManager::rename_object);

    // The form leaves tab 2 in front. The buttons are set once more by hand below, so their state
    // does not depend on whether this call changes the tab.
    tabWidget->setCurrentIndex(0);
    set_buttons_activity(0);
    Fill_Storobs_to_Area();
}

PSC_DataStorageManager::~PSC_DataStorageManager()
{
    // Only the window that set the store up last may release it. If a second window has taken
    // over, destroying the first leaves the second one's set-up alone.
    if (activeManager == this) {
        PSC_Release();
        activeManager = nullptr;
    }
}

void PSC_DataStorageManager::reload_objects()
{
    read_storobs(kind.constData());
    Fill_Storobs_to_Area();
}

// Rebuilds all three lists from the store's listed entries, so row r means the same entry in each
// of them. Call it after anything that changes the entries or their order.
void PSC_DataStorageManager::Fill_Storobs_to_Area()
{
    const int current = PSC_CurrentRow();
    for (QListWidget *list : {lw_speichern, lw_laden, lw_bearbeiten}) {
        // Clearing a list and setting its row would emit currentRowChanged, and Fill_Bezeichnung
        // would then change the store's selection and the name field in the middle of the rebuild.
        const QSignalBlocker block(list);
        list->clear();
        for (int r = 0; r < PSC_ListedCount(); ++r) {
            const PSC_StorOb *ob = PSC_ListedStorob(r);
            auto *item = new QListWidgetItem(list);
            // The label shows rich text, so the name is escaped: "A<B" goes in as "A&lt;B" and is
            // not read as a tag. setItemWidget hands the label to the list, which deletes it along
            // with its item.
            auto *label = new QLabel(
                QStringLiteral("<html><head/><body><p><span style=\" font-size:10pt;\">") +
                QString::fromLatin1(ob->name).toHtmlEscaped() +
                QStringLiteral("</span><br/><span style=\" color:#757575;\">") +
                QString::fromLatin1(ob->savedText) +
                QStringLiteral("</span></p></body></html>"));
            label->setStyleSheet(
                QStringLiteral("background-image: url(:/images/images/storob.png);\n"
                               "background-repeat: no-repeat;\n"
                               "background-position: center left; padding-left:20px;"));
            // A new item has no size hint of its own: the label gives the width.
            item->setSizeHint(QSize(label->sizeHint().width(), 34));
            list->setItemWidget(item, label);
        }
        // The current entry stays marked in every list.
        if (current >= 0)
            list->setCurrentRow(current);
    }
}

// Makes the clicked row the store's current entry, which load, rename and delete then work on. Row
// -1, sent when a list has no current row, leaves the selection and the typed name as they are.
void PSC_DataStorageManager::Fill_Bezeichnung(int r)
{
    if (r >= 0 && PSC_ListedStorob(r)) {
        // Selecting comes first, because the next line reads the name back from the current entry.
        PSC_SelectListed(r);
        le_bezeichnung->setText(QString::fromLatin1(PSC_CurrentStorob()->name));
    }
    PSC_SetNameBuffer(le_bezeichnung->text().toLatin1().constData());
}

void PSC_DataStorageManager::set_buttons_activity(int tab)
{
    // One row per tab, in the order the form adds them: 0 "speichern", 1 "laden", 2 "bearbeiten".
    // The columns must keep the order of the buttons array below.
    static const bool states[3][6] = {
        // save, load, rename, delete, cancel, ok
        {true, false, false, false, true, false},
        {false, true, false, false, true, false},
        {false, false, true, true, true, true},
    };
    if (tab < 0 || tab > 2)
        return;
    QPushButton *buttons[6] = {pb_save, pb_laden, pb_rename, pb_delete, pb_abbruch, pb_ok};
    for (int i = 0; i < 6; ++i)
        buttons[i]->setEnabled(states[tab][i]);
}

void PSC_DataStorageManager::reportFailure(int result)
{
    QString text;
    switch (result) {
    case PSC_EMPTY_NAME:
        text = QStringLiteral("Bitte geben Sie einen lesbaren Namen für das zu speichernde "
                              "Lastschema ein.");
        break;
    case PSC_NO_PATH:
        text = QStringLiteral("Die Vorlagendatei kann nicht angelegt werden.");
        break;
    case PSC_WRITE_FAILED:
        text = QStringLiteral("Die Vorlagendatei %1 konnte nicht geschrieben werden.")
                   .arg(QString::fromLocal8Bit(PSC_StorePath()));
        break;
    case PSC_BAD_PAYLOAD:
        text = QStringLiteral("Die Vorlage ist fehlerhaft und wird nicht geladen.");
        break;
    // Results without a text of their own end here, before a message box is opened.
    default:
        return;
    }
    plainMessage(nullptr, QString(), text);
}

void PSC_DataStorageManager::speicher_new_object()
{
    // The local array keeps the bytes alive for both store calls that take a pointer into it.
    const QByteArray typed = le_bezeichnung->text().toLatin1();
    PSC_SetNameBuffer(typed.constData());
    const int result = store_new_storob(kind.constData(), typed.constData(), confirmOverwrite);
    // After any other result the window stays open with the typed name, so the user can correct it
    // and try again.
    if (result != PSC_DONE) {
        reportFailure(result);
        return;
    }
    Fill_Storobs_to_Area();
    accept();
}

void PSC_DataStorageManager::lade_object()
{
    // No name is passed: the entry loaded is the store's current one, chosen through
    // Fill_Bezeichnung.
    const int result = load_storob();
    if (result == PSC_DONE)
        accept();
    else
        reportFailure(result);
}

// Confirms the renames and deletions made on the tab "bearbeiten". Without changes the file is not
// written and the window just closes.
void PSC_DataStorageManager::save_object()
{
    if (PSC_Changed()) {
        const int result = rewrite_storobs(kind.constData(), nullptr);
        if (result != PSC_DONE) {
            // Returning before the list is read again keeps the unconfirmed edits, so "Ok" can be
            // pressed once more.
            reportFailure(result);
            return;
        }
        read_storobs(kind.constData());
        Fill_Storobs_to_Area();
    }
    accept();
}

// Renames the current entry in the store's list only; save_object writes it to the file, and
// cancelling brings the old name back. A refused rename leaves the lists untouched and shows no
// message.
void PSC_DataStorageManager::rename_object()
{
    if (rename_storob(le_bezeichnung->text().toLatin1().constData()) == PSC_DONE)
        Fill_Storobs_to_Area();
}

void PSC_DataStorageManager::delete_object()
{
    if (delete_storob() != PSC_DONE)
        return;
    // Deleting may leave another entry current or none at all. The name field is set by hand
    // because the refill blocks the signals that would otherwise update it.
    const PSC_StorOb *current = PSC_CurrentStorob();
    le_bezeichnung->setText(current ? QString::fromLatin1(current->name) : QString());
    Fill_Storobs_to_Area();
}
