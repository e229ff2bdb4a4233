// ToolBoxDATA: the values of the toolbox that moves, rotates and aligns the selected elements,
// the process-wide record toolBoxSettings and its 73-byte QDataStream image, which the main
// window keeps in the component's "%s_%02d.trs" file.
#pragma once

#include <QObject>

class QDataStream;
class QModelIndex;

// Which edge or end of an element the align mode brings to the alignment line.
enum ALIGNMODES : int {  // fixed int: a damaged settings file may hold any value
    ALIGN_XL = 0,  // left edge to x = alignX
    ALIGN_XR = 1,  // right edge to x = alignX
    ALIGN_YO = 2,  // top edge to y = alignY
    ALIGN_YU = 3   // bottom edge to y = alignY
};

class ToolBoxDATA : public QObject {
    Q_OBJECT
public:
    // The parent is not taken: the record is always free-standing.
    explicit ToolBoxDATA(QObject *parent = nullptr);
    // Copies every field (index included); the copy has no parent either.
    ToolBoxDATA(const ToolBoxDATA &other);
    ToolBoxDATA &operator=(const ToolBoxDATA &other);

    int rotate = 1;
    int move = 1;
    int reserved3 = 0;
    int reserved4 = 1;
    double xm = 0.0;
    double ym = 0.0;
    double angle = 90.0;    // degrees, from the x axis towards the y axis
    double dx = 0.0;
    double dy = 0.0;
    double alignX = 0.0;
    double alignY = 0.0;
    bool align = false;
    QModelIndex *index = nullptr;  // not owned; null = the current selection
    ALIGNMODES alignMode = ALIGN_XL;

public slots:
    void setDx(double x) { dx = x; }
    void setDy(double y) { dy = y; }
    void setAlignX(double x) { alignX = x; }
    void setAlignY(double y) { alignY = y; }
    void setAlign(bool a) { align = a; }
    void setAlignMode(ALIGNMODES m) { alignMode = m; }
};

// Four int32, seven doubles (dx and dy before angle) and one bool; index and alignMode are
// not streamed. A short stream leaves zeros, as QDataStream reads them.
QDataStream &operator<<(QDataStream &stream, const ToolBoxDATA &d);
QDataStream &operator>>(QDataStream &stream, ToolBoxDATA &d);

extern ToolBoxDATA toolBoxSettings;
