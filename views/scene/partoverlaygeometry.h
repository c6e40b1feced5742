#pragma once

#include "views/scene/overlayarc.h"
#include "views/scene/sceneoverlaykeys.h"

#include <QBrush>
#include <QLineF>
#include <QObject>
#include <QPen>
#include <QPointer>
#include <QRectF>
#include <QVector>

class ChangeFlagLeaf;
namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi
struct WeldOutlineShape;
struct WeldPlacement;

// The geometry of the graphics-scene view's part-profile overlay: the part's
// surface lines for every leg of the view's nbSkips and the outline of the
// part's first weld in each leg (see PartProfileOutline). Its trigger
// watches what the geometry is built from (the part's thickness, its weld
// and the weld's members, the encoder set-up, the view's nbSkips and
// partOverlay options, and the scan's flag member, beam layout and skip
// positions, from which the owning item draws the skip lines instead while
// the flag is set); the owning item connects the trigger's change
// signal to its rebuild and lowers the trigger when it rebuilds.
class PartOverlayGeometry : public QObject
{
    Q_OBJECT

public:
    explicit PartOverlayGeometry(QObject *parent = nullptr);
    ~PartOverlayGeometry() override;

    ChangeFlagLeaf *trigger() const { return m_ptrTrigger; }
    // The scene rectangle the overlay covers.
    void setSceneRect(const QRectF &rect) { m_sceneRect = rect; }
    QRectF sceneRect() const { return m_sceneRect; }
    // Stores the keys, re-subscribes and tells the owning item.
    void setKeys(const SceneOverlayKeys &keys);
    const SceneOverlayKeys &keys() const { return m_keys; }

    // Rebuilds the lines and arcs with the weld where the placement puts
    // it. False, with the part's surface lines only, when the weld is of
    // no known class; false with nothing when the file is not open or its
    // thickness is no number.
    bool build(const WeldPlacement &placement);
    const QVector<QLineF> &lines() const { return m_lines; }
    const QVector<OverlayArc> &arcs() const { return m_arcs; }
    const QPen &pen() const { return m_pen; }
    const QBrush &brush() const { return m_brush; }

signals:
    void signalKeysChanged();

public slots:
    // The weld was given another type: the new weld's members are watched.
    void slotWeldKindChanged();

private:
    void subscribe();
    void watchMembers(hmi::param::Param *group);
    // The weld's dimensions; HException when its class does not fit its
    // type. The caller holds the lock.
    static WeldOutlineShape weldShape(hmi::param::Param *weld);

    ChangeFlagLeaf *m_ptrTrigger;
    QVector<OverlayArc> m_arcs;
    QVector<QLineF> m_lines;
    QPen m_pen;
    QBrush m_brush;
    QRectF m_sceneRect;
    SceneOverlayKeys m_keys;
    // The weld the trigger watches, to follow a replaced one.
    QPointer<QObject> m_ptrWatchedWeld;
};
