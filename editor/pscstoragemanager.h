// PSC_DataStorageManager: the window of the template store (Meba76qt/clt/pscstore.h). The user
// saves the client's record under a name (tab "speichern"), loads a stored record back into it
// (tab "laden"), or renames and deletes stored entries (tab "bearbeiten", confirmed with "Ok").
// Saving and loading close the window with accept, so the client refills itself from its
// record; cancelling reads the list again from the file and drops unconfirmed edits.
//
// The window is parentless and application-modal; the client shows it with show() as often as
// it likes. Names are Latin-1 between the window and the store.
#pragma once

#include "Meba76qt/clt/pscstore.h"
#include "editor/pscstoragemanagerform.h"

#include <QByteArray>
#include <QDialog>

class PSC_DataStorageManager : public QDialog, public Ui::PSC_DataStorageManager {
    Q_OBJECT
public:
    // kind and displayName are 8-bit texts; record is handed to reader and writer.
    PSC_DataStorageManager(const char *kind, const char *displayName, void *record,
                           PSC_PAYLOAD_FCT reader, PSC_PAYLOAD_FCT writer);
    ~PSC_DataStorageManager() override;

public slots:
    void reload_objects();
    void Fill_Storobs_to_Area();
    void Fill_Bezeichnung(int r);
    void set_buttons_activity(int tab);
    void speicher_new_object();
    void lade_object();
    void save_object();
    void rename_object();
    void delete_object();

private:
    // Shows the German message of a failed store operation; nothing for the others.
    void reportFailure(int result);

    QByteArray kind;
};
