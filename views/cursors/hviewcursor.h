#pragma once

#include "views/cursors/cursorhitarea.h"
#include "views/cursors/foundpointrecord.h" // the pending points are members

#include "config/layers/cursorpointrecord.h" // the live placements are members

#include <QList>
#include <QMutex>
#include <QMutexLocker> // lockCursor returns one
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QPointer> // the derived nodes may go first
#include <QRgb>
#include <QString>
#include <QTimer>

#include <memory>

class AxisPair;
class CursorMeasurements;
struct CursorMoveFrame;
class CursorPositionLabel;
class DataViewParams;
struct FoundPointReport;
class FileNode;
class HView;
class HViewCursorManager;
class LayerProperties;
class PointWatcher;
class QPainter;
class SampleBlock;
struct RenderReadout;

namespace hmi {
namespace param {
class Param;
class ParamList;
} // namespace param
} // namespace hmi

// The base of every cursor and annotation of a 2-D view. Its persistent
// state is its layer, which the constructor creates under the cursor's id in
// the cursor list (or, for an annotation, the annotation list) of the view's
// file and the destructor removes; the object keeps only what drawing, hit
// testing and input need, and finds its layer by id whenever it needs it.
// The view is its QObject parent; its manager (HViewCursorManager)
// registers, draws and hit-tests it. Everything runs on the GUI thread; the
// mutex guards the drawing state against the view's rendering.
class HViewCursor : public QObject
{
    Q_OBJECT

public:
    // The class of the layer structure a cursor class keeps its state in.
    enum class LayerClass {
        plain,
        twoPoint,
        region,
        annotation
    };

    // A layer id of -1 gives the layer a fresh id. Throws what the layer's
    // construction throws (the view's structure shows no scan, for one), after
    // the list's structure change is closed.
    HViewCursor(int layerId, HView *view, const AxisPair &axes, const int &kind, int pointCount, bool isAnnotation,
                LayerClass layerClass, bool selectable);
    ~HViewCursor() override;

    int kind() const { return m_kind; }
    HView *view() const { return m_ptrView; }
    const QString &id() const { return m_id; }
    int pointCount() const { return m_pointCount; }
    bool isAnnotation() const { return m_isAnnotation; }
    bool isSelectable() const { return m_selectable; }
    bool isSelected() const { return m_selected; }
    // The manager selects; blinking follows at once.
    void setSelected(bool selected);
    bool isLastPointActive() const { return m_lastPointActive; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool blinkPhase() const { return m_blinkPhase; }
    QTimer *blinkTimer() const { return m_ptrBlinkTimer; }
    const QTimer &flushTimer() const { return m_flushTimer; }
    bool isSingleLine() const { return m_singleLine; }
    QRgb color() const { return m_color; }
    const QPoint &pixelPos(int index) const { return m_pixelPos[index]; }
    int targetPixelSize() const { return m_targetPixelSize; }
    // The position labels of a one-point cursor: along the axis shown
    // horizontally, the one shown vertically, and the found value beside
    // the point; null until made.
    CursorPositionLabel *labelH() const { return m_labelH.get(); }
    CursorPositionLabel *labelV() const { return m_labelV.get(); }
    CursorPositionLabel *labelValue() const { return m_labelValue.get(); }
    // Makes the three labels anew for a cursor of exactly one point; the
    // value label shows the sample index, the amplitude, the depth or the
    // x of the committed found point by the view's rendering, display mode
    // and type.
    void createPositionLabels();

    // A scoped lock of the cursor's drawing state; a null cursor locks
    // nothing.
    static QMutexLocker lockCursor(HViewCursor *cursor) { return QMutexLocker(cursor ? &cursor->m_mutex : nullptr); }

    // Names the layer after its kind: number 0 takes one above the largest
    // default number among the layers of the kind in the cursor's list.
    void assignDefaultNames(int kind, int number);
    // Registration by the manager: attach, prepare, onDisplayChanged and
    // onAxesChanged, in this order.
    void initialiseOnRegister(HViewCursorManager &manager);
    // Runs the blink timer while the cursor is selected and its layer
    // blinks; stopping it resets the phase.
    void updateBlinking();
    // The pen colour from the blink phase, the layer's focus and its colour.
    virtual void updateColor();

    // The list that holds the cursor's layer; the caller holds the parameter
    // lock. Throws the parameter tree's exception when the view's file is
    // gone.
    hmi::param::ParamList *layerList() const;
    // The cursor's layer, found by id; null when it is gone. The caller holds
    // the parameter lock.
    LayerProperties *layer() const;

    // Stores the axes in the layer and runs onAxesChanged; a layer that
    // cannot be written is logged as an error and nothing runs.
    void setAxes(const AxisPair &axes);
    // A copy of the layer's axes, read under the parameter lock; the axes x
    // and z without options, with an error line, when the layer cannot be
    // read.
    AxisPair cursorAxes() const;
    // One keyboard step forward or back along the value axis: side 1 when
    // the layer's first axis is the amplitude axis, else side 2.
    void stepAlongValueAxis(bool forward);
    void stepAlongFirstAxis(bool forward);
    // A placed point whose frame lies outside the recorded positions of
    // the view's scan moves to the frame that holds its absolute position,
    // which stays as it was; nothing on a scan without records or without
    // an index step of a size.
    void keepFrameInRecordedRange(CursorMeasurements *point);
    // The frame that keepFrameInRecordedRange gives a point puts it at
    // frameRangeK2 of the recorded range; a frame up to frameRangeK1 steps
    // beyond the range's end is kept.
    static constexpr double frameRangeK1 = 1.0;
    static constexpr double frameRangeK2 = 0.5;
    // The amplitude, in percent of the full scale, of one stored sample;
    // larger magnitudes than highestSample are reserved codes, not data.
    static const double sampleToAmplitude;
    static constexpr int highestSample = 0x7FF0;

    // Found points. Each report goes at once into the layer's live point
    // (currentPeak, or the second point of a two-point layer) or into the
    // point given, and, unless a point was given, into the pending record
    // that the next commit writes into the committed point (heldPeak, or
    // the first point of a two-point layer). Within one commit period the
    // first point keeps the report of largest magnitude, the newer on a
    // tie. A file with recorded data, or a conventional-only configuration,
    // commits at once.
    void reportFoundPoint(const bool &isSecond, CursorMeasurements *point, const FoundPointReport &report);
    void reportFoundIndexes(const bool &isSecond, const bool &found, CursorMeasurements *point, const int &index1,
                            const int &index2, const int &stepX, const int &stepY, const double &amplitude,
                            const double &secondValue);
    void reportFoundCoordinates(const bool &isSecond, const bool &found, CursorMeasurements *point,
                                const double &coord1, const double &coord2, const double &coord3, const int &stepX,
                                const int &stepY, const double &amplitude, const double &secondValue);
    // Stores the record into the point group given (one of the layer's
    // published points): its two values as the group's data indexes, or its
    // position pair and depth as its coordinates, at the sample field along
    // the index axis and the scan position index along the scan axis. The
    // second flag names the group as the layer's second found point.
    void setPointRecord(bool isSecond, CursorMeasurements *group, const PointRecord &record);
    // The pending first point's validity while one is pending, else the
    // layer's committed found flag.
    bool firstPointValid() const;
    bool isStrongerThanPending(const double &amplitude) const;
    bool isStrongerIfFound(const bool &flag, const double &amplitude) const;
    const FoundPointRecord &pendingFirst() const { return m_pendingFirst; }
    const FoundPointRecord &pendingSecond() const { return m_pendingSecond; }
    bool isFirstPending() const { return m_firstPending; }
    bool isSecondPending() const { return m_secondPending; }

    // Derived nodes: readings that the cursor publishes in its file's list of
    // derived nodes (FileNode::excludedList), which saving leaves out. The
    // rebuild removes the cursor's nodes, publishes its committed first
    // point's readings, then the distances to every compatible cursor of
    // the file (point cursors against point cursors, gates against gates
    // on the same view). A node leaves the list when a reading it follows is
    // destroyed.
    void rebuildDerivedNodes();
    void removeDerivedNodes();
    void createPairMeasurements();
    // The distances between the two points along the axis kind; a name
    // that the list holds already is not made again. An axis kind outside
    // 0 to 8 is logged as critical and makes nothing.
    void createAxisDifference(const int &axisKind, CursorMeasurements *thisPoint, CursorMeasurements *otherPoint);
    const QList<QPointer<hmi::param::Param>> &derivedNodes() const { return m_derivedNodes; }

    // Moving. The values of the point along the view's two cursor axes.
    QPair<double, double> pointValues(CursorMeasurements *point) const;
    // 1 for a single point, 2 for a shape whose first and last points are
    // opposite corners, moved one coordinate at a time.
    virtual int shapeMode() const;
    // The base moves: along the layer's first or second axis by delta.
    virtual void moveAlongFirstAxis(LayerProperties *layer, CursorMeasurements *point, double delta);
    virtual void moveAlongSecondAxis(LayerProperties *layer, CursorMeasurements *point, double delta);
    void shiftAlongFirstAxis(LayerProperties *layer, CursorMeasurements *point, double delta);
    // After a drag or a step of a single-line cursor: the first 2-D view of
    // the file whose master cursor is this cursor's layer runs its optional
    // update hook.
    void notifyLinkedPartner();
    // The curve cursors remove their selected point; a cursor whose points
    // are not chosen one by one has none to remove.
    virtual void removeSelectedPoint();
    // The curve cursors that take nodes from the view's gate add one at its
    // echo; the other cursors take none.
    virtual void addPointFromGate();

    // Hit areas of the last geometry update; the caller holds mutex().
    const QList<CursorHitArea> &hitAreas() const { return m_hitAreas; }
    QMutex &mutex() { return m_mutex; }

    // The first registration step: the layer's points follow the view's
    // coordinate links.
    virtual void attach(HViewCursorManager &manager);
    // Under the parameter lock, unless the layer is the hover cursor's:
    // every point of the layer takes, along the link's axis kind, the
    // coordinate of the linked point of each coordinate link of the view
    // that is not skipped. A link whose layer or point cannot be found is
    // passed over and the next one still applied.
    void followViewLinks();
    virtual void draw(QPainter *painter) = 0;
    // The manager deselects every cursor this way; the base clears the
    // selection.
    virtual void deselect();
    // Recompute after a change; nothing here.
    virtual void refresh();
    // After every rendering of the view: the rendered sample blocks, the
    // view's render mode and its last stage kind. The base readout makes a
    // placed one-point cursor read the sample under its point and report it
    // as its first found point (hviewcursorreadout.cpp): by the point, by
    // interpolation over the data source's range or by the point's beam,
    // as the render mode says; a point off the data, a sample outside the
    // block or a reserved code reports nothing found.
    virtual void onViewEvent(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind);
    // onViewEvent as the manager's dispatch runs it, under the parameter
    // lock that the dispatch holds over every cursor: no transaction ends
    // within, so the layer and the file found once stand for the whole
    // readout, and every lookup of them answers without searching again.
    // The dispatch finds the view's file and view parameters once for all
    // of its cursors; a null file is looked up here.
    void dispatchViewEvent(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind, FileNode *file,
                           DataViewParams *viewParams);
    // Moves act on the last point instead of the first; only a cursor of at
    // least two points takes it.
    virtual void setLastPointActive(bool active);
    // The base stores the view's cursor axes in the layer.
    virtual void setCursorsAxes(const AxisPair &axes);
    // The moves over the view's ranges and axis transforms (the forms
    // below). A keyboard move by steps along side 1 or 2.
    virtual void step(int steps, int side);
    // The base steps along the value axis.
    virtual void wheelStep(bool forward, int delta, int orientation);
    // Keeps the mouse's offset from the first point's pixel; the part is
    // not used.
    virtual void beginDrag(int x, int y, int part);
    // The cursor may change the handle while it is dragged.
    virtual void dragTo(int &handle, int x, int y, int part);
    // Recompute the pixel geometry and the hit areas.
    virtual void prepare() = 0;
    virtual void placeAt(int x, int y);
    // The value range of the data along side 1 (shown horizontally) and
    // side 2; the view's own ranges unless a cursor class narrows them.
    virtual void horizontalRange(float &low, float &high);
    virtual void verticalRange(float &low, float &high);
    // The pixel of a point of the layer: the view's pixel of the point. The
    // caller holds the parameter lock. May throw what the view's conversion
    // throws.
    virtual void pointPixel(CursorMeasurements *point, int &x, int &y);

public slots:
    // The layer's axes were set: the base has the view repainted, which
    // computes the geometry anew.
    virtual void onAxesChanged();
    // The view's display settings changed: the base makes the position
    // labels anew.
    virtual void onDisplayChanged();
    // A watched member of a point changed: lowers the watcher, refreshes and
    // repaints the view's content.
    virtual void onPointsChanged();
    // Inverts the blink phase, nothing else.
    void toggleBlink();
    // Watches the members of every point of the layer, afresh.
    void rewatchPoints();
    // Writes the pending found points into the committed points.
    void commitPendingPoints();
    // The layer's colour or focus changed: the view shows the new pen.
    void onAppearanceChanged();

protected:
    // The plain crosshair: both lines through the first point (only the one
    // across the layout for a single-line cursor), and its target square.
    void drawCrosshair(QPainter *painter);
    // Each position label that exists draws itself; the caller holds the
    // cursor's lock.
    void drawPositionLabels(QPainter *painter);

    // The moves over a frame of side ranges and transforms, which the base
    // moves take from the cursor's ranges and the view's transforms; each
    // logs and changes nothing while the view has no canvas or one of
    // no size, and logs what a move throws. A drag starts at the pixel of
    // the first point and keeps the mouse's offset from it. A drag of a
    // handle (a hit area's priority) moves the points to the mouse as the
    // handle says: 2 the whole cursor, 3 to 10 the edges and corners of a
    // shape, 11 the point of the index; a keyboard step moves the active
    // point by whole pixels of side 1 or 2, at least by the axis's
    // smallest step. A placement drags a single point.
    void beginDragFrom(int x, int y, const QPoint &firstPointPixel);
    void dragWithin(const CursorMoveFrame &frame, int handle, int x, int y, int pointIndex);
    void stepWithin(const CursorMoveFrame &frame, int steps, int side);
    void placeWithin(const CursorMoveFrame &frame, int x, int y);
    void setSingleLine(bool singleLine) { m_singleLine = singleLine; }
    // The views that show their points' probe offsets removed take the
    // first point's offset off the value along the cursor axis of kind x
    // (side 1 first); other views keep both values.
    void applyViewValueOffsets(CursorMeasurements *first, double &a, double &b) const;
    // Places the layer's first point at the shares of the view's two sides
    // (through their axis transforms), less the view's value offsets when
    // asked. Throws when the layer has no point on two axes; the caller
    // holds the parameter lock.
    void placeFirstPointAtShares(LayerProperties *layer, double share1, double share2, bool lessValueOffsets);
    // The pixel of the layer's first point; false while the layer is not
    // placed. The caller holds the parameter lock and the cursor's lock.
    bool placedFirstPointPixel(const LayerProperties *layer, QPoint *pixel);

    QList<CursorHitArea> m_hitAreas;
    QPoint m_pixelPos[3];
    QRgb m_color = 0;
    qint32 m_targetPixelSize = 0;
    double m_dragOffsetX = 0.0;
    double m_dragOffsetY = 0.0;

private:
    hmi::param::ParamList *listOf(bool isAnnotation) const;
    // The point that a report writes: the one given, else the layer's live
    // point; null, with an error line, for a second point of a layer with
    // one unless quiet. The caller holds the parameter lock.
    CursorMeasurements *liveTarget(bool isSecond, CursorMeasurements *point, bool quiet = false) const;
    // Places the live target, keeps the record pending and writes the rest.
    void reportFoundRecord(bool isSecond, CursorMeasurements *point, const FoundPointRecord &reported);
    // The view's file: the one of the readout while one runs.
    FileNode *viewFile() const;
    // The view's parameters: those of the readout while one runs.
    DataViewParams *viewParams() const;
    // True when the reported record became the pending one.
    bool storePending(bool isSecond, const FoundPointRecord &reported);
    // Places the live target as the report says; true when the beams placed
    // it. The caller holds the parameter lock.
    bool placeLive(CursorMeasurements &target, const FoundPointRecord &reported);
    // Remembers the live point that a report just placed, when the pending
    // record is that report's and the beams placed it.
    void notePlacement(bool isSecond, bool placed, bool current, bool derivedBefore);
    void writeFoundPoint(const bool &isSecond, const bool &found, CursorMeasurements *point, const int &stepX,
                         const int &stepY, const double &amplitude, const double &secondValue);
    // The live point, when the committed one can take its place instead of
    // being placed again from the record: what the placement of the same
    // report gave the live point, which nothing moved since.
    const CursorMeasurements *placedLive(bool isSecond, const FoundPointRecord &record,
                                         const CursorMeasurements &committed, const CursorMeasurements *live) const;
    void commitRecord(const FoundPointRecord &record, CursorMeasurements *committed,
                      const CursorMeasurements *placed = nullptr);
    // The held peak's second value from the record; 0 when nothing was found.
    void commitSecondValue(const FoundPointRecord &record, CursorMeasurements *committed);
    hmi::param::ParamList *derivedNodeList() const;
    // The committed first point's readings; the caller holds the lock and
    // brackets the list's structure change.
    void createOwnReadings(hmi::param::ParamList &list);
    // Makes the gate pair's nine distances unless the list holds them.
    void createGateDifferences(LayerProperties &own, LayerProperties &other);
    void createLayer(int layerId, const AxisPair &axes, LayerClass layerClass);
    // The view and the layer tell the cursor of the changes it shows; the
    // caller holds the parameter lock. Throws when the view's structure is
    // gone.
    void connectViewNotifications(LayerProperties &own);
    // The readout's rules: each reports the found point, or nothing found,
    // or returns without a report where its rule says so. The caller holds
    // the parameter lock.
    void readAtPoint(LayerProperties &own, const SampleBlock &block, int renderMode, const RenderReadout &render);
    void readByInterpolation(LayerProperties &own, const SampleBlock &block, const RenderReadout &render);
    void readByBeam(LayerProperties &own, const SampleBlock &block, const RenderReadout &render);
    void readByBeamAcrossFrames(LayerProperties &own, const SampleBlock &block, const RenderReadout &render);
    // The range of the value along the x axis of the cursor's axes (side
    // 2 first); false when neither axis is the x axis.
    bool rangeAlongX(float &low, float &high);
    void reportNotFound();
    // The canvas size; false, with an info line naming the move, while the
    // view has no canvas of a size.
    bool canvasSize(const char *move, int &width, int &height) const;
    // A two-point layer forgets its pairing with the peak while it is moved.
    void clearPairingState(LayerProperties *layer) const;
    void applyDrag(const CursorMoveFrame &frame, int handle, int x, int y, int pointIndex, int width, int height);
    void applyStep(const CursorMoveFrame &frame, int steps, int side, int width, int height);
    // The cursor's side ranges with the view's transforms of both sides.
    CursorMoveFrame viewMoveFrame();

    const int m_kind;
    HView *const m_ptrView;
    const int m_pointCount;
    QString m_id;
    const bool m_isAnnotation;
    bool m_selected = false;
    bool m_lastPointActive = false;
    bool m_singleLine = false;
    PointWatcher *m_ptrPointWatcher = nullptr;
    QTimer *m_ptrBlinkTimer = nullptr;
    bool m_blinkPhase = false;
    QList<QPointer<hmi::param::Param>> m_derivedNodes;
    bool m_firstPending = false;
    bool m_secondPending = false;
    FoundPointRecord m_pendingFirst;
    FoundPointRecord m_pendingSecond;
    // The live point as the report whose record is pending left it, for
    // the commit that follows the report at once; index 1 the second point.
    struct LivePlacement
    {
        bool valid = false;
        // The live point had been derived before: an index placement
        // depends on it.
        bool derivedBefore = false;
        CursorPointRecord record;
    };
    LivePlacement m_livePlacement[2];
    // The layer, the file and the view parameters during a dispatched
    // readout; null otherwise.
    LayerProperties *m_readoutLayer = nullptr;
    FileNode *m_readoutFile = nullptr;
    DataViewParams *m_readoutViewParams = nullptr;
    std::unique_ptr<CursorPositionLabel> m_labelH;
    std::unique_ptr<CursorPositionLabel> m_labelV;
    std::unique_ptr<CursorPositionLabel> m_labelValue;
    QMutex m_mutex{QMutex::Recursive};
    QTimer m_flushTimer;
    bool m_visible = true;
    const bool m_selectable;
};
