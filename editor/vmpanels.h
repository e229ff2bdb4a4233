// The fastener panels of the joint dialog: passive widgets that carry their form's widgets as
// public members (the dialog reaches them by their object names through its panel pointers).
// Each constructor builds the form on the panel and hides it; the dialog shows the panel of
// the chosen fastener, fills it from the joint record and reads it back.
#pragma once

#include "editor/vmpanelforms.h"

#include <QWidget>

// User-defined nail (type 0).
class VM_BEN_NAGEL : public QWidget, public Ui::vm_benutzer_nagel {
    Q_OBJECT
public:
    explicit VM_BEN_NAGEL(QWidget *parent = nullptr);
    ~VM_BEN_NAGEL() override;
};

// Special nails 16..24, 34..42 and the Simpson connector nail and screw 45, 46.
class VM_BEN_SONDERNAGEL : public QWidget, public Ui::vm_benutzer_sondernagel {
    Q_OBJECT
public:
    explicit VM_BEN_SONDERNAGEL(QWidget *parent = nullptr);
    ~VM_BEN_SONDERNAGEL() override;
};

// Staple (type 1).
class VM_BEN_KLAMMER : public QWidget, public Ui::vm_benutzer_klammer {
    Q_OBJECT
public:
    explicit VM_BEN_KLAMMER(QWidget *parent = nullptr);
    ~VM_BEN_KLAMMER() override;
};

// Wood screws 2..10.
class VM_BEN_SCHRAUBE : public QWidget, public Ui::vm_benutzer_schraube {
    Q_OBJECT
public:
    explicit VM_BEN_SCHRAUBE(QWidget *parent = nullptr);
    ~VM_BEN_SCHRAUBE() override;
};

// User-defined ASSY screw (type 43).
class VM_BEN_ASSY : public QWidget, public Ui::vm_benutzer_assy {
    Q_OBJECT
public:
    explicit VM_BEN_ASSY(QWidget *parent = nullptr);
    ~VM_BEN_ASSY() override;
};

// User-defined SPAX screw (type 44).
class VM_BEN_SPAX : public QWidget, public Ui::vm_benutzer_spax {
    Q_OBJECT
public:
    explicit VM_BEN_SPAX(QWidget *parent = nullptr);
    ~VM_BEN_SPAX() override;
};

// Steel and washer of the catalogue SPAX and ASSY screws 11..15.
class VM_SPAX_ASSY : public QWidget, public Ui::vm_spax_assy {
    Q_OBJECT
public:
    explicit VM_SPAX_ASSY(QWidget *parent = nullptr);
    ~VM_SPAX_ASSY() override;
};

// Washer of bolts (type 30).
class VM_UNTERLEG : public QWidget, public Ui::vm_unterleg {
    Q_OBJECT
public:
    explicit VM_UNTERLEG(QWidget *parent = nullptr);
    ~VM_UNTERLEG() override;
};

// Five result rows; no dialog creates it.
class VM_NACHWEISE : public QWidget, public Ui::vm_nachweise {
    Q_OBJECT
public:
    explicit VM_NACHWEISE(QWidget *parent = nullptr);
    ~VM_NACHWEISE() override;
};
