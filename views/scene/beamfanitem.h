#pragma once

#include "views/scene/beamquad.h"

#include <QGraphicsItem>
#include <QScopedPointer>
#include <QVector>

class BeamFanPainter;
class BeamFanItemPrivate;
class QImage;
class QMutex;
class QSize;

// The graphics item of a beam fan: fills every beam's shape with its
// texture brush, later beams over earlier ones, and draws nothing else.
// The owner's mutex, when given, guards the painter: paint() takes it, and
// the owner holds it while it changes the geometry or the image.
class BeamFanItem : public QGraphicsItem
{
public:
    // A plain BeamFanPainter when painter is null; the item owns it.
    explicit BeamFanItem(QGraphicsItem *parent = nullptr, BeamFanPainter *painter = nullptr, QMutex *mutex = nullptr);
    ~BeamFanItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Announces the change of bounds to the scene, then forwards.
    void setGeometry(const QSize &dataSize, const QVector<BeamQuad> &quads);
    void setImage(const QImage &image);

    const BeamFanPainter &fanPainter() const;

private:
    QScopedPointer<BeamFanItemPrivate> d;
};
