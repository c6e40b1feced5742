#pragma once

#include "param/enums/layerkind.h"         // the kinds
#include "views/framework/renderreadout.h" // posted by value

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class Axis;
class AxisPair;
class HView;
class HViewCursor;
class QMouseEvent;
class QPainter;
class QPoint;
class QWidget;
class SampleBlock;
struct CursorInteractionState;
struct PostedRendering;

// The cursors of one view, at most maxCursors, in registration order: the
// order in which they are drawn (the selected one last), hit-tested and
// cycled through. The array has no holes: a deletion moves the later
// cursors down. Cursor kinds are made through a process-wide table from kind
// to creator that the cursor classes fill; the manager owns the cursors it
// registers and deletes them, last first, with itself. GUI thread only.
class HViewCursorManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxCursors = 61;
    // The kinds with rules of their own: at most one per view, and only on a
    // view of a file with acquisition data.
    enum SingleKind : int {
        fixedCursorKind = DataPositionLayerKind,
        firstScanSettingKind = TcgCurveLayerKind,
        lastScanSettingKind = InterfaceGateLayerKind,
        hoverCursorKind = HoverLayerKind
    };
    // Makes a cursor of its kind for the view, with a layer of the id (-1 a
    // fresh one) and the view's shared axes; null when it refuses, after
    // saying why.
    using Creator = std::function<HViewCursor *(HView *view, int layerId, const AxisPair &axes)>;
    // What a kind's creator makes: a cursor, or the annotation that a kind
    // may also make (the rectangle box's annotation rectangle), whose layer
    // lives in the file's annotation list.
    enum class Form {
        cursor,
        annotation
    };

    // Installs the creator of a kind's form, replacing one there was; a
    // null creator removes it.
    static void registerKind(int kind, Creator creator, Form form = Form::cursor);
    static bool hasKind(int kind, Form form = Form::cursor);

    HViewCursorManager(HView *view, bool axisOption, const Axis &horizontal, const Axis &vertical);
    ~HViewCursorManager() override;

    int count() const { return m_count; }
    HViewCursor *cursorAt(int index) const;

    // Runs the cursor's registration steps and appends it; a new selectable
    // cursor becomes the selected one. Empty for a null cursor and for one
    // beyond maxCursors, which is deleted at once; both logged as errors.
    QString registerCursor(HViewCursor *cursor);
    // Makes and registers a cursor of the kind, in the form asked for; the
    // kinds 12 and up always take a fresh layer id. Empty, with an error
    // line, for a form of a kind without a creator, a creator that throws,
    // and a refused registration; empty
    // without one when the creator refuses or the kind's rule does. The
    // kinds 11 to 16 are made at most once per view: 11 and 16 only on a
    // file with recorded data, 12 to 15 only while the scan setting of
    // their kind (cursorscansetting.h) is on, else with an info line.
    QString addCursor(int kind, int layerId, Form form = Form::cursor);

    QString selectedCursorId() const;
    HViewCursor *selectedCursor() const;
    HViewCursor *draggedCursor() const;
    int indexOfCursor(const QString &id) const;
    // -1 selects the last cursor, count() the first.
    void selectCursorAt(int index);
    void selectSelectable(int start, bool forward);
    void selectNextCursor();
    void selectPreviousCursor();
    void selectCursorOfKind(int kind);
    void unselectAllCursors();
    void toggleSelectedCursorFlag();

    // Keeps the cursor when its layer is locked, referenced by a view (with
    // a critical message box) or of the fixed kind (with an info line).
    void deleteCursor(HViewCursor *cursor);
    // The Delete key: the selected cursor by the rule of its layer's kind
    // (deletion of a curve's selected point, refusals); nothing without a
    // selection or when its layer cannot be read.
    void deleteSelectedCursor();
    void deleteCursorsOfKind(int kind);
    void deleteCursorById(const QString &id);
    // Deletes every cursor, last first, without checks or signals.
    void deleteAllCursors();

    bool hasCursorOfKind(int kind) const;
    HViewCursor *cursorOfKind(int kind) const;
    // The id of the cursor whose hit area wins at the position; empty when
    // none does.
    QString cursorIdAt(const QPoint &position) const;
    const AxisPair &cursorsAxes() const;
    // Whether the pair is the one the cursors were given and every cursor's
    // layer still holds an equal one: giving it again would change nothing.
    // A cursor that gives its layer axes of its own never holds the pair.
    bool cursorsHoldAxes(const AxisPair &axes) const;
    void setCursorsAxes(const AxisPair &axes);

    void drawCursors(QPainter *painter);
    // Hands a rendering's blocks to every cursor, in one transaction of the
    // parameters.
    void dispatchToCursors(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind);
    // From any thread, the render thread among them: the cursors read the
    // rendering on the GUI thread, through one queued delivery, which first
    // gives the view the rendering's readout values. Renderings posted
    // before it runs are coalesced into the latest, and the blocks travel
    // as copies whose samples are their own.
    void postRendering(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind,
                       const RenderReadout &readout = RenderReadout());

    // True when the press started a drag.
    bool mousePress(QWidget *widget, QMouseEvent *event);
    void mouseMove(QWidget *widget, QMouseEvent *event);
    void mouseRelease(QWidget *widget, QMouseEvent *event);
    void placeSelectedAt(QWidget *widget, QMouseEvent *event);
    void hideHoverCursor();

    void nudgeSelectedCursor(int steps, int side);
    void resetSelection();
    void accelerateNudge();
    void resetNudgeAcceleration();
    double nudgeFactor() const { return m_nudgeFactor; }
    void forwardToSelectedCursor(bool forward, int delta, int orientation);

private slots:
    void deliverRendering();

signals:
    // After a registration (the new cursor) and a deletion (null).
    void signalCursorsChanged(HViewCursor *cursor);
    void signalCursorSelected(const QString &id);

private:
    struct Hit
    {
        int index = -1;
        int priority = 0;
        int part = 0;
    };
    Hit hitAt(const QPoint &position) const;
    // The view option under which deleteSelectedCursor keeps the interface
    // gate; false when the view's structure is gone. The caller holds the
    // parameter lock.
    bool refusalOptionOn() const;
    int hoverPriorityAt(const QPoint &position) const;
    void updatePointerShape(QWidget *widget, int code) const;
    void updateHoverCursor(const QPoint &position, bool allowed, int code);

    HView *const m_ptrView;
    std::array<HViewCursor *, maxCursors> m_cursors{};
    double m_nudgeFactor;
    std::unique_ptr<CursorInteractionState> m_state;
    const std::unique_ptr<PostedRendering> m_posted;
    int m_count = 0;
};
