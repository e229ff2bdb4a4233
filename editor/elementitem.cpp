// The QObject side of the element item pattern.
#include "editor/elementitem.h"

#include "model/kolpdata.h"
#include "model/kolptreeitem.h"

#include <QAction>
#include <QDataStream>

#include <cmath>

void ElementItemBase::setName(const QString &text)
{
    name = text;
    if (m_nameInToolTip)
        graphicsItem()->setToolTip(text);
    emit NameChanged(name);
}

void ElementItemBase::setFemRand(int v)
{
    announceGeometryChange();
    m_femRand = v;
}

void ElementItemBase::setCollisionRand(int v)
{
    announceGeometryChange();
    m_collisionRand = v;
}

void ElementItemBase::setShapeMode(int v)
{
    announceGeometryChange();
    m_shapeMode = v;
}

void *ElementItemBase::dataRecord() const
{
    if (!treeItem)
        return nullptr;
    const QVariant v = treeItem->data(RecordRole);
    if (v.userType() == QMetaType::VoidStar)
        return v.value<void *>();
    if (v.canConvert<void *>())
        return v.value<void *>();
    return nullptr;
}

void ElementItemBase::tagMenuActions()
{
    const QVariant index = QVariant::fromValue(treeItem ? treeItem->index() : QModelIndex());
    for (QAction *a : {deleteAction, editAction, toFrontAction, toBackAction, moveRotateAction})
        if (a)
            a->setData(index);
}

void ElementItemBase::keepInputAtPress()
{
    m_inputAtPress = meba95_data.comparedInput();
}

void ElementItemBase::markIfInputChanged()
{
    // The mouse grab makes every release follow a press of the same item; one without
    // (sent by hand) has nothing to compare with and marks nothing.
    const QByteArray before = m_inputAtPress;
    m_inputAtPress = QByteArray();
    if (!before.isNull() && meba95_data.comparedInput() != before)
        emit dirty(1, 1, 1);
}

ArrowStep arrowStep(int key, Qt::KeyboardModifiers modifiers)
{
    ArrowStep step;
    step.move = modifiers & Qt::ControlModifier;
    const double d = (key == Qt::Key_Left || key == Qt::Key_Up) ? -1.0 : 1.0;
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        step.delta = QPointF(d, 0.0);
    else
        step.delta = QPointF(0.0, d);
    return step;
}

bool resizeByStep(double *width, double *height, const ArrowStep &step)
{
    const double b = *width + step.delta.x(), h = *height + step.delta.y();
    if (b < 1.0 || h < 1.0)
        return false;
    *width = b;
    *height = h;
    return true;
}

namespace {

// A length in mm as the status line shows it: whole millimetres, else to a tenth.
QString millimetres(double v)
{
    const double tenths = std::round(v * 10.0) / 10.0;
    const bool whole = std::fabs(tenths - std::round(tenths)) < 1e-9;
    return QString::number(tenths, 'f', whole ? 0 : 1) + QStringLiteral("\u00a0mm");
}

} // namespace

QString placeText(const QPointF &scenePoint)
{
    return QStringLiteral("x\u00a0=\u00a0") + millimetres(scenePoint.x() - meba95_data.inputOriginX) +
           QStringLiteral(", y\u00a0=\u00a0") + millimetres(scenePoint.y() - meba95_data.inputOriginY);
}

QString placeNote(const QString &name, PlaceOutcome outcome, const QPointF &placed,
                  const QString &why)
{
    const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
    QString head;
    switch (outcome) {
    case PlaceOutcome::Nearest:
        head = quoted + QStringLiteral(" auf die n\u00e4chste zul\u00e4ssige Lage ") + placeText(placed) +
               QStringLiteral(" gelegt");
        break;
    case PlaceOutcome::Back:
        head = quoted + QStringLiteral(" zur\u00fcck auf ") + placeText(placed) + QStringLiteral(" gelegt");
        break;
    case PlaceOutcome::Kept:
        head = quoted + QStringLiteral(" bleibt auf ") + placeText(placed);
        break;
    }
    return why.isEmpty() ? head : head + QStringLiteral(": ") + why;
}

void ElementItemBase::notePlace(PlaceOutcome outcome, const QPointF &placed, const QString &why)
{
    emit statusNote(placeNote(name, outcome, placed, why));
}

bool droppedOnWall(const QGraphicsItem &wall, const QGraphicsSceneMouseEvent &event)
{
    return wall.boundingRect().contains(wall.mapFromScene(event.scenePos()));
}

void writeItemStreamHead(QDataStream &stream, const QString &name, const QPointF &pos, double z)
{
    stream << name.toHtmlEscaped() << pos << z;
}

void readItemStreamHead(QDataStream &stream, QString *name, QPointF *pos, double *z)
{
    QString text;
    stream >> text >> *pos >> *z;
    *name = unescapeHtml(text);
}

QString unescapeHtml(const QString &text)
{
    QString out;
    out.reserve(text.size());
    static const struct {
        const char *entity;
        QChar ch;
    } entities[] = {{"&lt;", QLatin1Char('<')},
                    {"&gt;", QLatin1Char('>')},
                    {"&quot;", QLatin1Char('"')},
                    {"&amp;", QLatin1Char('&')}};
    for (int i = 0; i < text.size();) {
        bool decoded = false;
        if (text.at(i) == QLatin1Char('&')) {
            for (const auto &e : entities) {
                const QLatin1String entity(e.entity);
                if (text.midRef(i, entity.size()) == entity) {
                    out += e.ch;
                    i += entity.size();
                    decoded = true;
                    break;
                }
            }
        }
        if (!decoded)
            out += text.at(i++);
    }
    return out;
}
