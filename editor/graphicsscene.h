// The editor's one graphics scene. One scene unit is one millimetre of the model; x grows to
// the right and y downwards on the screen (the view only zooms, never mirrors), and the wall
// outline lies centred on the scene origin. Element records hold these coordinates directly.
#pragma once

#include <QGraphicsScene>

class GraphicsScene : public QGraphicsScene {
    Q_OBJECT
public:
    // The argument (the main window) is not used: the scene has no parent object.
    explicit GraphicsScene(QObject *mainWindow = nullptr);
};
