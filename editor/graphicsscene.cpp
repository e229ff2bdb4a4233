#include "editor/graphicsscene.h"

GraphicsScene::GraphicsScene(QObject *) : QGraphicsScene(nullptr) {}
