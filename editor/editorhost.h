// The main-window services that the editor's scene items and dialogs call.
//
// The editor library sits below the application and must not link it, so the main window
// implements this interface and registers itself once it is shown. Until then (and in tests
// that register nothing) editorHost() is null and every call through the helpers below is
// skipped, as dialogs opened while the main window is being built expect.
#pragma once

#include <QModelIndex>
#include <QPixmap>

class KOLP_TreeItem;
class QComboBox;
struct ANSICHT_DATA;
class KOLPItem;
struct DetailPunkt;
struct KOLP_BEAM;
struct KOLP_CUTLINE;
struct DRUCKSCREEN_DATA;
struct KOLP_WAND_NW_VERF_PLATTE_POINT;
struct KOLP_WAND_NW_VERF_SCHEIBE_POINT;

class EditorHost {
public:
    virtual ~EditorHost() = default;

    // Central change notification: lf invalidates the load-case results, nw the check results,
    // save the saved state (1 each = all of them).
    virtual void setDirty(int lf, int nw, int save) = 0;
    // Writes the input origin into the status bar.
    virtual void set_statusKosLabel(double x, double y) = 0;
    // The wood-grain pixmap of the wall, turned by the wall's fibre angle.
    virtual QPixmap woodPixmap() const = 0;
    // Switches the main window to the calculation mode 0 Scheibe, 1 Platte, 2 Faltwerk (menus,
    // tools and result lists). The default does nothing, for hosts without such a window.
    virtual void set_calc_modus(int mode) { (void)mode; }

    // The edge-beam services of the opening dialog. By default no beam is made, no beam dialog
    // runs and nothing is deleted.
    // A beam from (x1, y1) to (x2, y2) that belongs to the opening openingId (-99 none), run
    // through the beam dialog when interactive; its tree item, or null when it was discarded.
    virtual KOLP_TreeItem *createBeam(bool /*interactive*/, int /*openingId*/, double /*x1*/,
                                      double /*y1*/, double /*x2*/, double /*y2*/)
    {
        return nullptr;
    }
    // Runs the beam dialog on the beam's tree item; its result, -1 for a null item.
    virtual int BeamEinstellungen(KOLP_TreeItem * /*item*/) { return -1; }
    // Deletes the element of the tree row at index without asking.
    virtual void deleteItem(QModelIndex & /*index*/) {}
    // The deflection check points of the wall: the scene item and tree row of a point stored in
    // the wall's list (the tree row is recorded in the point and returned), and the removal of
    // a detail or check point's item and row by its tree row (nothing for null). The defaults
    // make and remove nothing.
    virtual KOLP_TreeItem *addScheibePointItem(KOLP_WAND_NW_VERF_SCHEIBE_POINT *)
    {
        return nullptr;
    }
    virtual KOLP_TreeItem *addPlattePointItem(KOLP_WAND_NW_VERF_PLATTE_POINT *)
    {
        return nullptr;
    }
    virtual void deleteItemNoTree(KOLP_TreeItem *) {}
    // The detail check points: the scene item and tree row of a point of the wall area or of the
    // beam (the tree row is recorded in the point and returned; the point is put in no list).
    // The defaults make nothing.
    virtual KOLP_TreeItem *addDetailPointAreaItem(DetailPunkt *) { return nullptr; }
    virtual KOLP_TreeItem *addDetailPointBeamItem(DetailPunkt *, KOLP_BEAM *) { return nullptr; }
    // The wall item of the editor scene (the scene is its scene); null by default.
    virtual KOLPItem *wallItem() { return nullptr; }

    // The result area views of the print graphics; view 0 is the contour view, 1 the
    // deformation view.
    // Draws the area print screen's own picture (its load case or extremization, quantity and
    // camera, whatever the window shows) into fileName, not turned: 1 when drawn, -1 when the
    // screen's results are gone, 0 otherwise (and by default).
    virtual int writePrintScreenPng(DRUCKSCREEN_DATA * /*screen*/, const char * /*fileName*/) { return 0; }
    // Puts the stored camera on the area view (withSlider: also the exaggeration slider).
    virtual void setAreaViewCamera(int /*view*/, ANSICHT_DATA * /*stored*/, bool /*withSlider*/) {}
    // The result combos: 0 the result type, 1 the load case or extremization, 2 the result
    // quantity (null by default); and the view mode, the data of the mode combo's entry (-1 by
    // default).
    virtual QComboBox *resultCombo(int /*which*/) { return nullptr; }
    virtual int resultViewMode() const { return -1; }
    // The cut-line view computes the diagram of the result component along the cut line for the
    // print screen; the cut line then holds its samples, extremes and integrals. Nothing by
    // default.
    virtual void setCutLinePrintScreen(KOLP_CUTLINE * /*line*/, DRUCKSCREEN_DATA * /*screen*/, int /*component*/) {}
};

// The registered main window, or null.
EditorHost *editorHost();
// Registers the main window (null unregisters it).
void setEditorHost(EditorHost *host);
