// The dialogs of the detail check points:
//   - DetailPunktDialog "Detailnachweispunkte": the table of all detail points of the wall
//     area (mode 0: x and y relative to the input origin) or of one beam (mode 1: the station s
//     along the beam), with the check level "Umfang" and "Fixpunkt" per row. The table is a
//     working copy: OK checks the area points against the openings (a collision refuses, the
//     dialog staying open), then replaces the whole set: the old points go with their items and
//     tree rows, a new point named "Punkt 1" is made per row. Cancel changes nothing.
//   - DetailPunktSingleDialog "Detailnachweispunkt": position, level and "Fixpunkt" of one
//     point. An area point is checked against the openings; a point on a beam is put on its
//     beam (the entered point projected onto it).
// The items and tree rows are made and removed through the main window (editorhost.h); without
// one only the records and the lists change.
#pragma once

#include "editor/elementitemdialog.h"

#include <QPointF>

struct DetailPunkt;
struct KOLP_BEAM;
class BeamItem;
class ComboBoxDelegate;
class SpinBoxDelegate;
class Ui_DetailPunktDialog;
class Ui_DetailPunktSingleDialog;

class DetailPunktDialog : public ElementItemDialog {
    Q_OBJECT
public:
    // mode 0: the wall area's points (L 0, no beam); mode 1: the points of beam, whose length
    // in the caller's input is L.
    DetailPunktDialog(QWidget *parent, int mode, double L, KOLP_BEAM *beam, BeamItem *beamItem);
    ~DetailPunktDialog() override;

    SpinBoxDelegate *spinDelegate = nullptr;
    ComboBoxDelegate *comboDelegate = nullptr;
    int mode = 0;
    double beamLength = 0.0;
    KOLP_BEAM *beam = nullptr;
    BeamItem *beamItem = nullptr;
    Ui_DetailPunktDialog *ui = nullptr;

public slots:
    void accept() override;
    void set_activity(int state);
    // Appends a row with the point's values (the record is only read).
    void AddPoint1(const DetailPunkt *d);
    // Appends a row for a new point at the origin (mode 0) or the beam's start, "standard".
    void AddPoint();
    // A click into the trash column removes the row at once.
    void DelPoint(int row, int col);

private:
    int trashColumn() const { return mode == 0 ? 4 : 3; }
    double cellValue(int row, int column) const;
    // The new point of a row (no tree row yet).
    DetailPunkt *rowPoint(int row) const;
};

class DetailPunktSingleDialog : public ElementItemDialog {
    Q_OBJECT
public:
    // item: the point's tree row (scene item under role 257, record under 258).
    DetailPunktSingleDialog(QWidget *parent, KOLP_TreeItem *item);
    ~DetailPunktSingleDialog() override;

    Ui_DetailPunktSingleDialog *ui = nullptr;
    QObject *item = nullptr;
    DetailPunkt *punkt = nullptr;

    // Copies the record into the form.
    void data2maske();

public slots:
    void accept() override;
    void set_activity(int state);
};

// Tests an area point at pos with a trial item "Test" in the wall's scene; a collision shows
// the collision message and gives false. True when there is no wall or scene to test in.
bool detailPointPositionFree(QObject *wall, const QPointF &pos);
// The point of the beam a-b nearest to p, as its station s (clamped to 0 ... |ab|) and the
// position s gives; a beam of length 0 gives s = 0 at a.
QPointF projectOntoBeam(const QPointF &a, const QPointF &b, const QPointF &p, double *s);
