/*
 * Keeps a view's cursors in a fixed array whose filled slots run from 0 to m_count - 1, and routes
 * creation, selection, deletion, drawing and input to them. Creators registered by kind make the
 * cursors, and registerCursor takes ownership of the finished object. Selection, drag and the
 * shared axis pair live in m_state, so a cursor must leave both pointers there before it is
 * deleted. A mouse press picks a cursor by its hit areas and may start a drag, which moves feed
 * and the release ends. Renderings come in separately: postRendering stores the newest under a
 * mutex, and deliverRendering later hands it to the cursors from the event loop.
 */
#include "views/cursors/hviewcursormanager.h"

#include "param/enums/layerkind.h"

#include "views/cursors/cursorinteractionstate.h"
#include "views/cursors/cursorscansetting.h"
#include "views/cursors/hviewcursor.h"
#include "views/framework/axis.h"
#include "views/framework/hview.h"
#include "views/framework/viewlayoutmode.h"

#include "config/layers/layerproperties.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "document/frames/sampleblock.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessages.h"

#include <QCoreApplication>
#include <QMap>
#include <QMouseEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QWidget>

#include <optional>

using hmi::param::ParamLocker;

namespace {

// Keyboard moves grow by this factor per step, up to the bound.
constexpr double nudgeStart = 1.0;
constexpr double nudgeGrowth = 1.2;
constexpr double nudgeBound = 10.0;
// The kinds from which on a cursor always takes a fresh layer id.
constexpr SeventeenWayChoiceA firstFreshIdKind = TcgCurveLayerKind;
// The selection text of a manager without cursors.
const char *const noCursorText = "no cursor";

// Both missing, or two display axes of the same settings.
bool sameAxis(const LayerAxis *a, const LayerAxis *b)
{
    // With a side missing, the pointer comparison is true just when both are null, so a pair with
    // one axis does not match a pair with two.
    if (!a || !b)
        return a == b;
    // Settings are compared only between Axis objects; a LayerAxis of another class fails the cast
    // and counts as different.
    const auto *first = dynamic_cast<const Axis *>(a);
    const auto *second = dynamic_cast<const Axis *>(b);
    return first && second && *first == *second;
}

// The axes are compared position by position, so two different axes in swapped order make a
// different pair.
bool samePair(const AxisPair &a, const AxisPair &b)
{
    return a.option1() == b.option1() && a.option2() == b.option2() && a.option3() == b.option3()
        && sameAxis(a.first(), b.first()) && sameAxis(a.second(), b.second());
}
// The title of the box that refuses to delete a cursor a view reads.
const char *const undeletableTitle = "Cursor not deleted";

// What the Delete key does with the selected cursor, by its layer's kind.
enum class DeleteTreatment {
    // Deleted as any cursor (deleteCursor and its rules).
    remove,
    // Kept, with an info line.
    refuse,
    // Kept while the view culls its data at the interface gate.
    refuseWhileOption,
    // The TCG and DAC curves lose their selected point instead.
    removeCurvePoint
};
// The view option under which the interface gate is kept: the culling that
// the view does at the gate.
const char *const deleteRefusalOption = dataviewoptionkeys::iftCulling;

// Consulted by deleteSelectedCursor alone. The other ways of deletion skip this table, so
// deleteCursorById can still remove a cursor of kind 14 or 15 if the rules of deleteCursor allow
// it.
DeleteTreatment deleteTreatmentOf(int kind)
{
    switch (kind) {
    case HViewCursorManager::fixedCursorKind:
        // Logs in deleteCursor as well; refused here before it is reached.
        return DeleteTreatment::refuse;
    case 12:
    case 13:
        return DeleteTreatment::removeCurvePoint;
    case 14:
        // The DGS curve comes from the scan's settings, not from points.
        return DeleteTreatment::refuse;
    case 15:
        // The one answer that depends on the view: deleteSelectedCursor reads the option too and
        // keeps the cursor only while it is on.
        return DeleteTreatment::refuseWhileOption;
    default:
        return DeleteTreatment::remove;
    }
}

// The layout mirrored left to right: the handles of the first and the last
// point along the first axis trade places. The corners keep their diagonal;
// the mirror flags turn the pointer.
int mirroredHandle(int code)
{
    // Each exchange is its own inverse, so mirroring a code twice gives it back. Codes without a
    // left or right side, such as lastAlongSecond or wholeCursor, pass unchanged.
    switch (code) {
    case CursorHitArea::firstAlongFirst:
        return CursorHitArea::lastAlongFirst;
    case CursorHitArea::lastAlongFirst:
        return CursorHitArea::firstAlongFirst;
    case CursorHitArea::firstXLastY:
        return CursorHitArea::lastXFirstY;
    case CursorHitArea::lastXFirstY:
        return CursorHitArea::firstXLastY;
    case CursorHitArea::firstCorner:
        return CursorHitArea::lastCorner;
    case CursorHitArea::lastCorner:
        return CursorHitArea::firstCorner;
    default:
        return code;
    }
}

// One table per form, shared by the managers of all views. As local statics the tables exist from
// the first call on, so a registration made during static initialisation finds them ready.
QMap<int, HViewCursorManager::Creator> &creators(HViewCursorManager::Form form)
{
    static QMap<int, HViewCursorManager::Creator> tables[2];
    return tables[form == HViewCursorManager::Form::annotation ? 1 : 0];
}

// One memory of the last global mouse position for every view: false on the
// first call, then whether the position moved.
bool mouseMovedSinceLastEvent(const QPoint &globalPosition)
{
    // The empty optional tells "no event yet" from a real position, so the first event counts as
    // no movement wherever the mouse is.
    static std::optional<QPoint> last;
    const bool moved = last.has_value() && *last != globalPosition;
    last = globalPosition;
    return moved;
}

} // namespace

// Registering a kind again replaces its creator, and an empty creator takes the kind out of the
// table.
void HViewCursorManager::registerKind(int kind, Creator creator, Form form)
{
    if (creator)
        creators(form).insert(kind, std::move(creator));
    else
        creators(form).remove(kind);
}

bool HViewCursorManager::hasKind(int kind, Form form)
{
    return creators(form).contains(kind);
}

// The latest rendering posted for the cursors, and whether its delivery to
// the GUI thread is queued; written by the posting thread under the mutex.
struct PostedRendering
{
    // Guards all the fields below. Both sides hold it only to move data in or out, so no cursor
    // code runs under it.
    QMutex mutex;
    QList<SampleBlock> blocks;
    int renderMode = 0;
    int lastStageKind = 0;
    RenderReadout readout;
    // Set with the queued call and cleared when deliverRendering takes the data; while it is set,
    // a further post only overwrites the fields above.
    bool queued = false;
};

// The view is also the QObject parent, so the manager is deleted with it at the latest. The axes
// given here are what new cursors start with until setCursorsAxes replaces them.
HViewCursorManager::HViewCursorManager(HView *view, bool axisOption, const Axis &horizontal, const Axis &vertical)
    : QObject(view)
    , m_ptrView(view)
    , m_nudgeFactor(nudgeStart)
    , m_state(new CursorInteractionState(AxisPair(horizontal, vertical, axisOption, false, false)))
    , m_posted(new PostedRendering)
{
    // The view's frame takes the change signal by a queued connection.
    qRegisterMetaType<HViewCursor *>();
}

HViewCursorManager::~HViewCursorManager()
{
    // Runs in the destructor's body because the deletion still reads m_state, which has to outlive
    // the cursors.
    deleteAllCursors();
}

// An index out of range, including the -1 of indexOfCursor, gives null.
HViewCursor *HViewCursorManager::cursorAt(int index) const
{
    return index >= 0 && index < m_count ? m_cursors[index] : nullptr;
}

// Takes ownership in every case: a cursor that is refused is deleted here, so the caller must not
// use its pointer after an empty id comes back.
QString HViewCursorManager::registerCursor(HViewCursor *cursor)
{
    if (!cursor) {
        logErrorPrintf("[%s] %s: no cursor to register\n", currentThreadLogName(),
                       "HViewCursorManager::registerCursor");
        return QString();
    }
    if (m_count >= maxCursors) {
        logErrorPrintf("[%s] %s: view %s already holds %d cursors\n", currentThreadLogName(),
                       "HViewCursorManager::registerCursor", qPrintable(m_ptrView->viewKey()), maxCursors);
        delete cursor;
        return QString();
    }
    // A cursor that cannot attach is refused, not left half made.
    try {
        // Runs before the cursor enters m_cursors, so after a throw there is no slot, count or
        // selection to undo and deleting the object is enough.
        cursor->initialiseOnRegister(*this);
    } catch (const std::exception &error) {
        // An HException brings its own message; any other standard exception is logged through
        // what(), read as local 8-bit text.
        const auto *own = dynamic_cast<const HException *>(&error);
        logError(QStringLiteral("View %1 of file %2 cannot add the cursor %3 of kind %4: %5")
                     .arg(m_ptrView->viewKey(), m_ptrView->fileKey(), cursor->id())
                     .arg(cursor->kind())
                     .arg(own ? own->message() : QString::fromLocal8Bit(error.what())));
        delete cursor;
        return QString();
    }
    m_cursors[m_count] = cursor;
    ++m_count;
    // The cursor must already be in its slot, since selectCursorAt finds it by index. The change
    // signal follows, so its receivers see the new selection.
    if (cursor->isSelectable())
        selectCursorAt(m_count - 1);
    emit signalCursorsChanged(cursor);
    return cursor->id();
}

// Checks the rules of the kind, makes the cursor and passes it to registerCursor. Each refusal or
// failure gives an empty id; some are logged, others are silent.
QString HViewCursorManager::addCursor(int kind, int layerId, Form form)
{
    // An unregistered kind yields an empty creator here and adds no entry to the table.
    const Creator creator = creators(form).value(kind);
    if (!creator) {
        const bool annotation = form == Form::annotation;
        logError(QStringLiteral("View %1 of file %2 cannot add %3 of kind %4: no %5 class makes it")
                     .arg(m_ptrView->viewKey(), m_ptrView->fileKey(),
                          annotation ? QStringLiteral("an annotation") : QStringLiteral("a cursor"))
                     .arg(kind)
                     .arg(annotation ? QStringLiteral("annotation") : QStringLiteral("cursor")));
        return QString();
    }
    // These two kinds exist at most once in a view and only where it has acquisition data; the
    // caller learns of the refusal by the empty id alone.
    if ((kind == fixedCursorKind || kind == hoverCursorKind)
        && (hasCursorOfKind(kind) || !m_ptrView->hasAcquisitionData()))
        return QString();
    // Kinds in this range mirror a setting of the scan: one cursor each, and only while the
    // setting is on. A setting that cannot be read refuses the cursor just as one that is off.
    if (kind >= firstScanSettingKind && kind <= lastScanSettingKind) {
        if (hasCursorOfKind(kind))
            return QString();
        bool on = false;
        try {
            on = cursorScanSettingOn(*m_ptrView, kind);
        } catch (const HException &error) {
            logError(QStringLiteral("View %1 of file %2 cannot read the scan setting of cursor kind %3: %4")
                         .arg(m_ptrView->viewKey(), m_ptrView->fileKey())
                         .arg(kind)
                         .arg(error.message()));
            return QString();
        }
        if (!on) {
            logInfo(QStringLiteral("View %1 of file %2 adds no cursor of kind %3: scan %4 has its setting off")
                        .arg(m_ptrView->viewKey(), m_ptrView->fileKey())
                        .arg(kind)
                        .arg(m_ptrView->scanKey()));
            return QString();
        }
    }
    HViewCursor *cursor = nullptr;
    try {
        // From firstFreshIdKind on, the caller's layerId is replaced by -1; smaller kinds pass it
        // on. The shared axes make the new cursor agree with those already in the view.
        cursor = creator(m_ptrView, kind >= firstFreshIdKind ? -1 : layerId, m_state->axes);
    } catch (const HException &error) {
        logError(QStringLiteral("View %1 of file %2 cannot add a cursor of kind %3: %4")
                     .arg(m_ptrView->viewKey(), m_ptrView->fileKey())
                     .arg(kind)
                     .arg(error.message()));
    }
    // A creator that threw or returned null has left the pointer null, and nothing is registered.
    return cursor ? registerCursor(cursor) : QString();
}

QString HViewCursorManager::selectedCursorId() const
{
    return m_state->selected ? m_state->selected->id() : QString();
}

HViewCursor *HViewCursorManager::selectedCursor() const
{
    return m_state->selected;
}

HViewCursor *HViewCursorManager::draggedCursor() const
{
    return m_state->dragged;
}

int HViewCursorManager::indexOfCursor(const QString &id) const
{
    // Walks all slots and not just the filled ones, hence the null test before each id is read.
    for (int i = 0; i < maxCursors; ++i) {
        if (m_cursors[i] && m_cursors[i]->id() == id)
            return i;
    }
    return -1;
}

// Wraps by one step at either end: with 3 cursors, -1 selects slot 2 and 3 selects slot 0. It does
// not test isSelectable, so callers that care must ask first.
void HViewCursorManager::selectCursorAt(int index)
{
    if (m_count == 0) {
        emit signalCursorSelected(QLatin1String(noCursorText));
        return;
    }
    if (index < 0)
        index = m_count - 1;
    else if (index == m_count)
        index = 0;
    // The cursor losing the selection also loses the flag that toggleSelectedCursorFlag sets.
    // Selecting the same cursor again passes through here too and clears its flag.
    if (HViewCursor *previous = m_state->selected) {
        previous->setLastPointActive(false);
        previous->setSelected(false);
    }
    // Reached only by an index above m_count, as m_count itself became 0 above; the choice then
    // goes to the first selectable cursor.
    if (index >= m_count) {
        selectSelectable(0, true);
        return;
    }
    HViewCursor *cursor = m_cursors[index];
    m_state->selected = cursor;
    cursor->setSelected(true);
    emit signalCursorSelected(cursor->id());
    m_ptrView->notifyRepaint();
}

// Steps from start with wrapping until a selectable cursor turns up. The bound of maxCursors tries
// covers a full round and ends the loop when no cursor is selectable, in which case the selection
// stays as it was.
void HViewCursorManager::selectSelectable(int start, bool forward)
{
    const int step = forward ? 1 : -1;
    int index = start;
    for (int tries = 0; tries < maxCursors; ++tries, index += step) {
        if (index >= m_count)
            index = 0;
        else if (index < 0)
            index = m_count - 1;
        if (m_cursors[index] && m_cursors[index]->isSelectable()) {
            selectCursorAt(index);
            return;
        }
    }
}

void HViewCursorManager::selectNextCursor()
{
    // If no selected cursor is found, -1 + 1 starts the search at slot 0.
    selectSelectable(indexOfCursor(selectedCursorId()) + 1, true);
}

void HViewCursorManager::selectPreviousCursor()
{
    // If no selected cursor is found, the start is -2, which wraps to the last cursor.
    selectSelectable(indexOfCursor(selectedCursorId()) - 1, false);
}

// Takes the oldest selectable cursor of the kind, or else the first selectable one of whatever
// kind. deleteCursor uses it to move the selection to a sibling of the cursor it removes.
void HViewCursorManager::selectCursorOfKind(int kind)
{
    for (int i = 0; i < qMin(m_count, maxCursors); ++i) {
        if (m_cursors[i]->kind() == kind && m_cursors[i]->isSelectable()) {
            selectCursorAt(i);
            return;
        }
    }
    selectSelectable(0, true);
}

// Each cursor is refreshed after its deselect, and the next keyboard move starts at the small step
// again.
void HViewCursorManager::unselectAllCursors()
{
    m_nudgeFactor = nudgeStart;
    for (int i = 0; i < m_count; ++i) {
        m_cursors[i]->deselect();
        m_cursors[i]->refresh();
    }
}

void HViewCursorManager::toggleSelectedCursorFlag()
{
    if (HViewCursor *cursor = m_state->selected)
        cursor->setLastPointActive(!cursor->isLastPointActive());
}

// Removes a cursor unless its layer is locked, is the data source of a view, or is of the fixed
// kind. A locked one stays without a message; the other two refusals are reported.
void HViewCursorManager::deleteCursor(HViewCursor *cursor)
{
    if (!cursor)
        return;
    {
        // The locker covers just the reading of the layer and ends before the list changes and
        // signals go out.
        ParamLocker locker;
        try {
            if (LayerProperties *layer = cursor->layer()) {
                if (layer->locked()->value())
                    return;
                if (layer->referenced()->value()) {
                    postUserMessage(UserMessage::Critical,
                                    QStringLiteral("Cursor %1 is the data source of a view of file %2. Choose "
                                                   "another cursor for that view before deleting this one.")
                                        .arg(layer->shortText()->valueText(), m_ptrView->fileKey()),
                                    QLatin1String(undeletableTitle));
                    return;
                }
                if (layer->kindValue() == fixedCursorKind) {
                    logInfo(QStringLiteral("Cursor %1 of file %2 is the view's fixed cursor and stays")
                                .arg(cursor->id(), m_ptrView->fileKey()));
                    return;
                }
            }
        } catch (const HException &error) {
            // A layer that cannot be read does not keep the cursor: control falls through to the
            // removal below, as it does when layer() gives null.
            logWarning(QStringLiteral("Deleting cursor %1: %2").arg(cursor->id(), error.message()));
            logWarning(QStringLiteral("The layer of cursor %1 in file %2 could not be read")
                           .arg(cursor->id(), m_ptrView->fileKey()));
            logWarning(QStringLiteral("Cursor %1 is deleted all the same").arg(cursor->id()));
        }
    }
    int index = 0;
    while (index < m_count && m_cursors[index] != cursor)
        ++index;
    // A cursor that this manager does not hold is left alone and not deleted.
    if (index == m_count)
        return;
    --m_count;
    // Both pointers are cleared before a new selection is made, so selectCursorAt does not treat
    // the departing cursor as the previous one.
    if (m_state->dragged == cursor)
        m_state->dragged = nullptr;
    if (m_state->selected == cursor)
        m_state->selected = nullptr;
    // Closes the gap and keeps the order: deleting slot 1 of A, B, C moves C to slot 1 and leaves
    // slot 2 to be nulled. The read at i + 1 stays within the old count.
    for (int i = index; i < m_count; ++i)
        m_cursors[i] = m_cursors[i + 1];
    m_cursors[m_count] = nullptr;
    // Must come before the delete, because it asks the cursor for its kind. It runs whether or not
    // the removed cursor was the selected one.
    selectCursorOfKind(cursor->kind());
    // Delivers the events still queued for the cursor while it exists; destroying a QObject would
    // discard them.
    QCoreApplication::sendPostedEvents(cursor, 0);
    delete cursor;
    emit signalCursorsChanged(nullptr);
}

// The user's deletion, with stricter rules than deleteCursor: a layer that is missing or
// unreadable stops it here, whereas deleteCursor goes on.
void HViewCursorManager::deleteSelectedCursor()
{
    HViewCursor *cursor = m_state->selected;
    if (!cursor)
        return;
    int kind = 0;
    bool optionOn = false;
    try {
        ParamLocker locker;
        const LayerProperties *layer = cursor->layer();
        if (!layer)
            throw HException(QStringLiteral("its layer is gone"), HException::MissingObject);
        kind = layer->kindValue();
        optionOn = refusalOptionOn();
    } catch (const HException &error) {
        logWarning(QStringLiteral("Cursor %1 of file %2 is not deleted: %3")
                       .arg(cursor->id(), m_ptrView->fileKey(), error.message()));
        return;
    }
    const DeleteTreatment treatment = deleteTreatmentOf(kind);
    if (treatment == DeleteTreatment::refuse || (treatment == DeleteTreatment::refuseWhileOption && optionOn)) {
        logInfo(QStringLiteral("Cursor %1 of kind %2 on view %3 of file %4 is not deleted by the user")
                    .arg(cursor->id())
                    .arg(kind)
                    .arg(m_ptrView->viewKey(), m_ptrView->fileKey()));
    } else if (treatment == DeleteTreatment::removeCurvePoint) {
        // The cursor itself stays in the list; only its selected point is asked to go.
        cursor->removeSelectedPoint();
    } else {
        deleteCursor(cursor);
    }
}

bool HViewCursorManager::refusalOptionOn() const
{
    DataViewParams *params = nullptr;
    try {
        params = m_ptrView->viewParams();
    } catch (const HException &) {
        // A view without its structure has no option set.
        return false;
    }
    DataViewOptions *options = params ? params->options() : nullptr;
    const QString key = QLatin1String(deleteRefusalOption);
    // Without an option set, or without this key in it, the answer is off. hasChild is asked first
    // so that child is called only for a key that exists.
    return options && options->hasChild(key) && options->child(key)->variantValue().toBool();
}

void HViewCursorManager::deleteCursorsOfKind(int kind)
{
    // Going downwards keeps the closing of gaps in deleteCursor from making the loop skip a
    // cursor. A cursor that is refused stays, and the loop moves on.
    for (int i = m_count - 1; i >= 0; --i) {
        // The count is tested again because deleteCursor delivers events and emits signals, whose
        // handlers may shorten the list further.
        if (i < m_count && m_cursors[i]->kind() == kind)
            deleteCursor(m_cursors[i]);
    }
}

// An unknown id does nothing, and a known one is still subject to the refusals of deleteCursor.
void HViewCursorManager::deleteCursorById(const QString &id)
{
    const int index = indexOfCursor(id);
    if (index >= 0)
        deleteCursor(m_cursors[index]);
}

// Unlike deleteCursor this asks no rules and emits no signals: locked, referenced and fixed
// cursors go as well. Working from the last slot leaves no gaps to close.
void HViewCursorManager::deleteAllCursors()
{
    while (m_count > 0) {
        --m_count;
        HViewCursor *cursor = m_cursors[m_count];
        // The slot and the pointers in m_state are cleared before the delete, so nothing reached
        // from the cursor's destructor finds it in the manager.
        m_cursors[m_count] = nullptr;
        if (m_state->selected == cursor)
            m_state->selected = nullptr;
        if (m_state->dragged == cursor)
            m_state->dragged = nullptr;
        delete cursor;
    }
}

bool HViewCursorManager::hasCursorOfKind(int kind) const
{
    return cursorOfKind(kind) != nullptr;
}

// Searches from the newest cursor back, so of several of one kind the one added last is returned.
HViewCursor *HViewCursorManager::cursorOfKind(int kind) const
{
    for (int i = m_count - 1; i >= 0; --i) {
        if (m_cursors[i]->kind() == kind)
            return m_cursors[i];
    }
    return nullptr;
}

// The highest priority under the position wins. On a tie the selected cursor is preferred, which
// lets the user grab it beneath others; among unselected cursors the lower slot wins.
HViewCursorManager::Hit HViewCursorManager::hitAt(const QPoint &position) const
{
    ParamLocker locker;
    Hit best;
    for (int i = 0; i < m_count; ++i) {
        HViewCursor *cursor = m_cursors[i];
        const bool selected = cursor == m_state->selected;
        // Held while this cursor's polygons are read and released before the next cursor's mutex
        // is taken.
        QMutexLocker cursorLock(&cursor->mutex());
        for (const CursorHitArea &area : cursor->hitAreas()) {
            if (!area.polygon.containsPoint(position, Qt::OddEvenFill))
                continue;
            if (area.priority > best.priority || (area.priority == best.priority && selected)) {
                best.index = i;
                best.priority = area.priority;
                best.part = area.part;
            }
        }
    }
    return best;
}

QString HViewCursorManager::cursorIdAt(const QPoint &position) const
{
    const Hit hit = hitAt(position);
    return hit.index >= 0 ? m_cursors[hit.index]->id() : QString();
}

const AxisPair &HViewCursorManager::cursorsAxes() const
{
    return m_state->axes;
}

// True only if the shared pair and the layer of every cursor match; without cursors the shared
// pair decides. A cursor whose layer is missing makes it false.
bool HViewCursorManager::cursorsHoldAxes(const AxisPair &axes) const
{
    if (!samePair(m_state->axes, axes))
        return false;
    ParamLocker locker;
    for (int i = 0; i < m_count; ++i) {
        const LayerProperties *layer = m_cursors[i]->layer();
        if (!layer || !samePair(layer->axes(), axes))
            return false;
    }
    return true;
}

// The shared pair is replaced first because addCursor hands it to new cursors, and the existing
// ones then receive the same pair.
void HViewCursorManager::setCursorsAxes(const AxisPair &axes)
{
    m_state->axes = axes;
    for (int i = 0; i < m_count; ++i) {
        m_cursors[i]->setCursorsAxes(m_state->axes);
        m_cursors[i]->refresh();
    }
}

// The selected cursor is held back and drawn last, so it lies on top of the others. Colours are
// updated for hidden cursors too.
void HViewCursorManager::drawCursors(QPainter *painter)
{
    HViewCursor *selected = m_state->selected;
    for (int i = 0; i < m_count; ++i) {
        // The pen follows the layer's colour, focus and blink phase.
        m_cursors[i]->updateColor();
        if (m_cursors[i] != selected && m_cursors[i]->isVisible())
            m_cursors[i]->draw(painter);
    }
    if (selected && selected->isVisible())
        selected->draw(painter);
}

void HViewCursorManager::dispatchToCursors(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind)
{
    // One transaction a rendering: what every cursor read is validated and
    // announced once, together, instead of in a transaction a write.
    ParamLocker locker;
    // The cursors share the view's file and parameters: found once here.
    FileNode *file = nullptr;
    DataViewParams *viewParams = nullptr;
    try {
        file = m_ptrView->fileNode();
        viewParams = m_ptrView->viewParams();
    } catch (const HException &) {
        // Each cursor meets the missing file itself.
    }
    for (int i = 0; i < m_count; ++i)
        m_cursors[i]->dispatchViewEvent(blocks, renderMode, lastStageKind, file, viewParams);
}

// Leaves the newest rendering for the GUI thread. Three posts before the event loop gets to run
// cause one delivery, which carries the third; the first two are dropped.
void HViewCursorManager::postRendering(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind,
                                       const RenderReadout &readout)
{
    // The blocks may point into frame records that the render thread reuses.
    QList<SampleBlock> kept;
    // The copies are made before the mutex is taken, so the receiving side does not wait for them.
    kept.reserve(blocks.size());
    for (const SampleBlock &block : blocks)
        kept.append(block.keepable());
    QMutexLocker locker(&m_posted->mutex);
    // After the swap, kept holds the superseded blocks. It was declared before the locker, so they
    // are released after the mutex is.
    m_posted->blocks.swap(kept);
    m_posted->renderMode = renderMode;
    m_posted->lastStageKind = lastStageKind;
    m_posted->readout = readout;
    if (m_posted->queued)
        return;
    m_posted->queued = true;
    // Qt finds deliverRendering by this string at run time, so a rename has to change both. Being
    // queued, the call returns at once and does not run under the mutex held here.
    QMetaObject::invokeMethod(this, "deliverRendering", Qt::QueuedConnection);
}

void HViewCursorManager::deliverRendering()
{
    QList<SampleBlock> blocks;
    int renderMode = 0;
    int lastStageKind = 0;
    RenderReadout readout;
    {
        QMutexLocker locker(&m_posted->mutex);
        // Swapping leaves the posted list empty. Clearing queued under the same lock makes sure
        // that a post arriving afterwards queues a delivery of its own.
        blocks.swap(m_posted->blocks);
        renderMode = m_posted->renderMode;
        lastStageKind = m_posted->lastStageKind;
        readout = m_posted->readout;
        m_posted->queued = false;
    }
    // Set before the dispatch, so that while the cursors are served the view already holds the
    // readout of the same rendering.
    m_ptrView->setLastRenderReadout(readout);
    dispatchToCursors(blocks, renderMode, lastStageKind);
}

// Returns true only if a drag began. The priority and part of the hit are kept in m_state, since
// mouseMove passes them to dragTo for as long as the drag lasts.
bool HViewCursorManager::mousePress(QWidget *widget, QMouseEvent *event)
{
    Q_UNUSED(widget)
    const Hit hit = hitAt(event->pos());
    m_state->activePriority = hit.priority;
    m_state->activePart = hit.index >= 0 ? hit.part : 0;
    m_state->dragged = nullptr;
    if (hit.priority != CursorHitArea::noHandle) {
        selectCursorAt(hit.index);
        // A hit of priority selectOnly, or a press of another button, selects the cursor without
        // dragging it.
        if (hit.priority > CursorHitArea::selectOnly && event->button() == Qt::LeftButton && m_state->selected) {
            m_state->dragged = m_state->selected;
            m_state->dragged->beginDrag(event->pos().x(), event->pos().y(), hit.part);
        }
    }
    // Comes after the drag is set up, because the hover cursor is hidden while one is under way.
    updateHoverCursor(event->pos(), true, hit.priority);
    return m_state->dragged != nullptr;
}

// Serves the pointer shape and the hover cursor. It leaves out cursors with a locked layer, though
// hitAt still finds them and a press can select them.
int HViewCursorManager::hoverPriorityAt(const QPoint &position) const
{
    ParamLocker locker;
    int best = CursorHitArea::noHandle;
    for (int i = 0; i < m_count; ++i) {
        HViewCursor *cursor = m_cursors[i];
        const LayerProperties *layer = cursor->layer();
        if (layer && layer->locked()->value())
            continue;
        QMutexLocker cursorLock(&cursor->mutex());
        for (const CursorHitArea &area : cursor->hitAreas()) {
            // In the mirrored layout firstAlongFirst is reported as lastAlongFirst, while hitAt
            // gives the handle unmirrored.
            if (area.priority > best && area.polygon.containsPoint(position, Qt::OddEvenFill))
                best =
                    m_ptrView->layoutMode() == HorizontalMirroredLayout ? mirroredHandle(area.priority) : area.priority;
        }
    }
    return best;
}

void HViewCursorManager::updatePointerShape(QWidget *widget, int code) const
{
    // Codes above onePoint leave the pointer as it is.
    if (!widget || code > CursorHitArea::onePoint)
        return;
    // The two diagonals trade places when exactly one side is mirrored.
    const bool sameMirrors = m_ptrView->isHorizontallyMirrored() == m_ptrView->isVerticallyMirrored();
    // Mirrored on one side only, the first corner gets the backward diagonal; mirrored on both
    // sides it lies on the forward one again.
    const Qt::CursorShape forward = sameMirrors ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    const Qt::CursorShape backward = sameMirrors ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor;
    // The first point lies at the top left of an unmirrored picture: the
    // corners of both or neither of its coordinates lie on the forward
    // diagonal.
    switch (code) {
    case CursorHitArea::noHandle:
    case CursorHitArea::selectOnly:
        widget->unsetCursor();
        break;
    case CursorHitArea::wholeCursor:
    case CursorHitArea::onePoint:
        widget->setCursor(Qt::SizeAllCursor);
        break;
    case CursorHitArea::lastAlongSecond:
    case CursorHitArea::firstAlongSecond:
        widget->setCursor(Qt::SizeVerCursor);
        break;
    case CursorHitArea::firstAlongFirst:
    case CursorHitArea::lastAlongFirst:
        widget->setCursor(Qt::SizeHorCursor);
        break;
    case CursorHitArea::firstCorner:
    case CursorHitArea::lastCorner:
        widget->setCursor(forward);
        break;
    default:
        widget->setCursor(backward);
        break;
    }
}

void HViewCursorManager::updateHoverCursor(const QPoint &position, bool allowed, int code)
{
    HViewCursor *hover = cursorOfKind(hoverCursorKind);
    if (!hover)
        return;
    // Shown over empty ground or the body of a cursor, and hidden over handles so that it does not
    // cover them.
    hover->setVisible((code == CursorHitArea::noHandle || code == CursorHitArea::wholeCursor) && allowed
                      && !m_state->dragged);
    if (hover->isVisible()) {
        int handle = CursorHitArea::wholeCursor;
        hover->dragTo(handle, position.x(), position.y(), 0);
    }
}

void HViewCursorManager::mouseMove(QWidget *widget, QMouseEvent *event)
{
    // Asked before the drag test, so the remembered position stays current during a drag. A move
    // event at an unchanged position hides the hover cursor.
    const bool moved = mouseMovedSinceLastEvent(event->globalPos());
    if (HViewCursor *dragged = m_state->dragged) {
        dragged->dragTo(m_state->activePriority, event->pos().x(), event->pos().y(), m_state->activePart);
        return;
    }
    const int code = hoverPriorityAt(event->pos());
    updatePointerShape(widget, code);
    updateHoverCursor(event->pos(), moved, code);
}

void HViewCursorManager::mouseRelease(QWidget *widget, QMouseEvent *event)
{
    // Cleared first, since updateHoverCursor would otherwise keep the hover cursor hidden.
    m_state->dragged = nullptr;
    const int code = hoverPriorityAt(event->pos());
    updatePointerShape(widget, code);
    updateHoverCursor(event->pos(), true, code);
}

void HViewCursorManager::placeSelectedAt(QWidget *widget, QMouseEvent *event)
{
    Q_UNUSED(widget)
    // Freehand cursors, gates and the interface gate are not placed by a click.
    static const int unplaced[] = {4, 5, 15};
    HViewCursor *cursor = m_state->selected;
    if (event->button() != Qt::LeftButton || !cursor
        || std::find(std::begin(unplaced), std::end(unplaced), cursor->kind()) != std::end(unplaced))
        return;
    cursor->placeAt(event->pos().x(), event->pos().y());
}

void HViewCursorManager::hideHoverCursor()
{
    if (HViewCursor *hover = cursorOfKind(hoverCursorKind))
        hover->setVisible(false);
}

// The factor grows before it is used and the product is cut to a whole number: for steps of 1 the
// first three calls move by 1 (1.2, 1.44, 1.73) and the fourth by 2 (2.07).
void HViewCursorManager::nudgeSelectedCursor(int steps, int side)
{
    HViewCursor *cursor = m_state->selected;
    if (!cursor)
        return;
    accelerateNudge();
    cursor->step(int(m_nudgeFactor * steps), side);
}

// Ends a drag and the nudge acceleration; the selected cursor remains selected.
void HViewCursorManager::resetSelection()
{
    m_state->dragged = nullptr;
    m_nudgeFactor = nudgeStart;
}

void HViewCursorManager::accelerateNudge()
{
    // The test precedes the multiplication, so the factor goes from 8.92 after twelve calls to
    // about 10.7 after the thirteenth and then stays there.
    if (m_nudgeFactor < nudgeBound)
        m_nudgeFactor *= nudgeGrowth;
}

void HViewCursorManager::resetNudgeAcceleration()
{
    m_nudgeFactor = nudgeStart;
}

void HViewCursorManager::forwardToSelectedCursor(bool forward, int delta, int orientation)
{
    if (HViewCursor *cursor = m_state->selected)
        cursor->wheelStep(forward, delta, orientation);
}
