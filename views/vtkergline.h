// VtkErgLine: the diagram of a result along a beam, a line support or a joint. It keeps the
// net container and the splitter whose panes it sizes; the diagram itself is not built yet, so
// its calls are kept in a log.
#pragma once

#include "views/resultviewlog.h"

#include <QList>
#include <QString>
#include <QWidget>

class MEBA95_KOLP;
class QSplitter;
struct KOLP_FUGE;

class VtkErgLine : public QWidget {
    Q_OBJECT
public:
    VtkErgLine();

    MEBA95_KOLP *kolp = nullptr;
    QSplitter *splitter = nullptr;      // VsplitterViewPlot of the main window
    ResultViewLog log;

    void showBeamDiagram(void *source, int kind, int quantity, int subCode, const QString &name,
                         const void *beamResults, const QList<int> &paneSizes);
    void showLineSupportDiagram(void *source, int kind, int quantity, int subCode,
                                const QString &name, const void *supportResults,
                                const QList<int> &paneSizes, int direction);
    void showJointDiagram(void *source, int kind, int quantity, int subCode, const QString &name,
                          const void *springResults, const QList<int> &paneSizes,
                          KOLP_FUGE *joint);
    // Writes the diagram into the picture file; nothing for a null name. 0 while nothing can
    // be drawn.
    int writePicture(const char *fileName, int a, int b);
};
