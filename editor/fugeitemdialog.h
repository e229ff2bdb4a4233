// FugeItemDialog: the modal dialog "Fuge[*]" in which the user edits one joint: its name and
// position, whether it is designed, its six springs, the connection type and splice board, the
// fastener geometry and the fastener with its options, with the live capacities or the error
// that prevents a calculation. It works on the joint record (KOLP_FUGE) and the joint's scene
// item (FugeItem), both reached through the joint's tree node.
//
// The constructor builds the form and the fastener panels, loads the fastener catalogues of the
// joint dialog, activates the EC5 parameters of the national annex, marks the joint's fastener
// resin-coated (every joint opened here is: staples always count as resin-coated), loads the
// record into the form and makes the connections of the inputs. A tree node without record or
// scene item gives a dialog whose exec() refuses at once (returns 0).
#pragma once

#include "editor/elementitemdialog.h"

class QPointF;
class QStringList;

class FugeItem;
class Ui_FugeItemDialog;
class VM_BEN_ASSY;
class VM_BEN_KLAMMER;
class VM_BEN_NAGEL;
class VM_BEN_SCHRAUBE;
class VM_BEN_SONDERNAGEL;
class VM_BEN_SPAX;
class VM_SPAX_ASSY;
class VM_UNTERLEG;
struct FastenerCatalogueEntry;
struct KOLP_AUFBAU;
struct KOLP_VERBINDUNG;
using FugeFastenerData = KOLP_VERBINDUNG;
struct KOLP_FUGE;

// Shrinking to the size hint and the Help button (topic "fugen") come from the element dialogs'
// base.
class FugeItemDialog : public ElementItemDialog {
    Q_OBJECT
public:
    FugeItemDialog(QWidget *parent, KOLP_TreeItem *item);
    ~FugeItemDialog() override;

    // 0 at once when the tree node carried no record or no scene item; else the modal run.
    int exec() override;

    // The form and the panels, for the main window's and the tests' look at the widgets.
    Ui_FugeItemDialog *form() const { return ui; }
    // Result of the last joint calculation: -1 until the first one, 0 without error.
    int lastError() const { return fugeError; }

public slots:
    void accept() override;
    void setAlfa();
    void setActivitys();
    void setActivitys_hor_vert();
    void fill_cb_Decklage();
    void set_auto_unterleg();
    void check_allowed_screws();
    void fill_cb_vm_l_nocheck(int index_d);
    void fill_cb_vm_l_check(int index);
    void switch_method();
    void set_frei_l();
    void show_Verbindungsmittel(int steu);
    void cal_federn();
    void connect_Verbindungsmittel();
    void set_min_a1();
    void set_min_a2();
    void set_tree_vm_activity();
    void setPicTyp();
    void check_allowed_fugentyp();

private:
    // Question before "Mindestdicke t" is used (activity rules).
    void confirmMindestdicke();
    // "Fuge bemessen" ticked or cleared: the form's mode about the panel normal as
    // KOLP_FUGE::setDesigned leaves it for the joint as it came into the dialog (one not designed
    // so far leaves the default "starr" for the connection's own stiffness "auto").
    void designedSpringDefaults(bool designed);
    // The notice under the springs: shown for a designed joint nearly rigid about the panel
    // normal in the in-plane modes (KOLP_FUGE::rigidCmnNotice of the form's joint in scratch),
    // hidden otherwise; without a scratch joint the form is written into one of its own.
    void showCmnNotice(KOLP_FUGE *scratch);
    void showCmnNotice();
    // The eight fastener panels, their fixed lists, the tree, the EC5 parameters, the option
    // texts and the grade lists of the fastener tab.
    void createFastenerPanels();
    // The fastener families "Nägel", "Schrauben", "Bolzen/Stabdübel" with their fasteners.
    void fillFastenerTree();
    // The connections of the fastener and geometry inputs.
    void connectFastenerInputs();
    // The angle of the joint line to the grain of the panel's outer layers (radians).
    double grainAngleOfJoint() const;
    // The form's fastener into f, its CLT spacings a1 and a2, and |cos|, |sin| of the joint's
    // angle to the grain (each at least 0.0001).
    void cltSpacingTerms(FugeFastenerData *f, double *a1, double *a2, double *c, double *s);
    // The working values of the record's fastener from its catalogue or its panel.
    void resolveFastenerValues(FugeFastenerData *fastener);
    // The catalogue entry of the chosen diameter of the code (null without catalogue or outside
    // it) and the index of the chosen length in it (-1 outside).
    const FastenerCatalogueEntry *chosenCatalogueEntry(int code, int *lengthIndex) const;

public:
    // The fastener code of the tree's current item (0 when there is none or no number).
    int currentFastenerCode() const;
    // The length range of the user's nail, special nail, staple or wood screw by the splice
    // board (t), the panel (T) and the fastener diameter; the nail diameter never below 2.8.
    void limitUserFastenerLength();
    // f_u,k of the chosen steel grade; "fuk frei" (-99) lets the user type it.
    void showSteelGradeFuk();
    // Clicks on the two "vorgebohrt" boxes: exclusive, and a second click empties the pair.
    void togglePredrilled();
    void togglePredrilledCore();
    // Every fastener input into the record (washers brought up to date first), the special
    // nail's code from its classes, a wood screw as code 5, then the chosen fastener's working
    // values.
    void readFastenerSettings(FugeFastenerData *fastener);
    // The range of the splice board thickness by board material, connection type and panel.
    void limitBoardThickness();
    // Minimum spacing along the joint and of the rows (mm): the CLT rules projected on the
    // joint's direction to the outer layers' grain, with splice boards also the board's rule
    // (board as the form shows it); 0 for the connector types.
    double computeMinA1();
    double computeMinA2();
    // Minimum board width (mm) for the rows; boardEdge and jointEdge (optional) receive the
    // edge distance in the board and the first row's distance from the joint edge.
    double computeMinBoardWidth(double *boardEdge, double *jointEdge);
    // The board width's minimum and its "min" box, which also locks the row spacing's and the
    // edge distance's "min"; the edge distance following its minimum.
    void adaptBoardWidth();
    void adaptEdgeDistance();
    // The rule minima of the board width and of the first row's edge distance on their fields.
    void showBoardWidthMinimum();
    // One line per spacing, edge distance or board width below its rule minimum (field, value,
    // minimum, rule); empty when none is.
    QStringList valuesBelowMinimum() const;
    // The rule minima of a1, a2 and the board width their fields lie below (mm; 0 for a field at
    // or above its minimum, or not in use).
    void minimaBelow(double minima[3]) const;
    // True when every value below its minimum is the one the record keeps below that same
    // minimum: the user has answered for it already.
    bool belowMinimumAsKept() const;
    // The head-end thread length only for the thread kinds with a thread at the head.
    void spaxThreadKindChanged();
    void assyThreadKindChanged();

    // --- the record into the form and back, the lists of the fastener tab ----------------
public slots:
    // Captions of the species boxes by screw family; "vorgebohrt" and the species boxes by
    // the chosen diameter.
    void set_holzart_options();

public:
    // The joint record into the form (once, before the inputs are connected); writes only the
    // record's line orientation. A fastener type the tree does not offer shows "Nagel".
    void set_fuge_data();
    // The form into a joint record: with a target also its end points (box plus input origin);
    // null writes the dialog's own joint without moving it.
    void writeToJoint(KOLP_FUGE *joint);
    // The connection type the form's buttons choose (FugeConnectionType), -1 without one.
    int connectionTypeFromDialog() const;
    // Minimum spacing along the joint: 320 for SLOT, 300 for X-fix, else computeMinA1.
    double minA1ForConnection();
    // Angle of the input line (radians).
    double jointAngle() const;
    // The splice board the form shows, as the spacing rules see it: the checked material
    // button, the grade and the thickness (the record's material and grade where the form
    // chooses none).
    struct BoardMember {
        int material;
        int grade;
        double thickness;
    };
    BoardMember formBoard() const;
    // The notice under the board's grade: the board the form describes has no k_mod in the
    // wall's service class, so the check cannot rate the joint (hidden otherwise).
    void showBoardKmodNotice();

private:
    // The material of the checked board button (MaterialType), `unchanged` when none is checked.
    int boardMaterialOfForm(int unchanged) const;
    // Whether the grade box has been set from the record for this family in this dialog.
    bool woodScrewGradeLoaded = false;
    bool boltGradeLoaded = false;
    bool dowelGradeLoaded = false;
    // Set while set_fuge_data fills the form: the fastener switch then leaves the options by
    // the diameter to the loader, which judges them by the record's diameter.
    bool loadingRecord = false;
    // ------------------------------------------------------------------------------------------

public:
    VM_BEN_NAGEL *vmBenNagel = nullptr;
    VM_BEN_ASSY *vmBenAssy = nullptr;
    VM_BEN_SPAX *vmBenSpax = nullptr;
    VM_BEN_KLAMMER *vmBenKlammer = nullptr;
    VM_BEN_SCHRAUBE *vmBenSchraube = nullptr;
    VM_SPAX_ASSY *vmSpaxAssy = nullptr;
    VM_UNTERLEG *vmUnterleg = nullptr;
    VM_BEN_SONDERNAGEL *vmBenSondernagel = nullptr;

private:
    Ui_FugeItemDialog *ui = nullptr;
    FugeItem *fugeItem = nullptr;         // not owned
    KOLP_FUGE *fuge = nullptr;            // not owned
    const KOLP_AUFBAU *wallLayup = nullptr;  // not owned
    int fugeError = -1;

    // --- live calculation, input connections, activity, sketches and accept ------------------
public:
    // Test hook: while it is set, every slot that connectFastenerInputs connects appends its
    // name here when a signal runs it directly (not inside another logged slot); for the
    // dialogs constructed while it is set.
    static QStringList *slotCallLog;
    // The file name of the principle sketch of a connection type (FugeConnectionType, -1 none):
    // "<base>_<word>_<word>.png" with "parallel" or "senkrecht" as the face layers are chosen to
    // the joint ("Decklage ═ zur Fuge" or "┴"), so that the sketch's caption says what is
    // chosen; empty without a type.
    static QString principleSketchName(int connectionType, bool parallel);

private:
    // One input connection: sender's signal to the slot (dropping the signal's arguments).
    template <class Sender, class Signal>
    void linkInput(Sender *sender, Signal signal, void (FugeItemDialog::*slot)(),
                   const char *slotName);
    // The edge distance of the first row follows its minimum while its "min" box is ticked.
    void followMinEdgeDistance();
    // With "min" of the board ticked, the board width at its minimum for the rows as they are.
    void followMinBoardWidth();
    // The capacities of the computed scratch joint into the green box (check code 117 of the
    // crossed screws puts its message below them).
    void showCapacities(const KOLP_FUGE &joint, int checkCode);
    // OK's write-back of the line, name, modes and springs into record, item and tree.
    void writeBackJoint(const QPointF &start, const QPointF &end);
    // ------------------------------------------------------------------------------------------
};
