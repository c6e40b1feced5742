// The cursor manager of a real view with cursor kinds of the tests' own: its
// bound of 61 cursors, an array without holes, the hit test and the drags it
// starts, selection cycling, and the orders of drawing and dispatch.
#include "testcursor.h"

#include "views/framework/axis.h"

#include "document/live/livedatasource.h"

#include "config/views/dataviewparams.h"

#include "param/core/paramlist.h"

#include "common/loggederrors.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <thread>

namespace {

// The odd side length leaves the same number of pixels on either side of the centre: half 5 around
// 20 starts at 15 and is 11 wide.
QPolygon squareAround(int x, int y, int half)
{
    return QPolygon(QRect(x - half, y - half, 2 * half + 1, 2 * half + 1));
}

class HViewCursorManagerTest : public CursorTest
{
protected:
    // The ids in array order, so a comparison of two lists also shows a cursor that has moved.
    QStringList ids()
    {
        QStringList list;
        for (int i = 0; i < manager().count(); ++i)
            list << manager().cursorAt(i)->id();
        return list;
    }
    // Counts the layers of the cursor list only; a layer in the annotation list would not show
    // here.
    int layerCount()
    {
        hmi::param::ParamLocker locker;
        // The view's own data layer is the first.
        return file->liveDataSource()->cursors()->childCount() - 1;
    }
};

TEST_F(HViewCursorManagerTest, aViewHoldsAtMost61CursorsInAnArrayWithoutHoles)
{
    QSignalSpy changes(&manager(), &HViewCursorManager::signalCursorsChanged);
    for (int i = 0; i < HViewCursorManager::maxCursors; ++i)
        ASSERT_FALSE(manager().addCursor(selectableKind, -1).isEmpty()) << i;
    EXPECT_EQ(changes.count(), HViewCursorManager::maxCursors);
    const QStringList full = ids();

    // The refused cursor has already made its layer when the manager turns it away, so the refusal
    // must also take that layer out again, and it must not signal a change.
    EXPECT_TRUE(manager().addCursor(selectableKind, -1).isEmpty());
    EXPECT_TRUE(tookLoggedError(QStringLiteral("already holds 61 cursors")));
    EXPECT_EQ(ids(), full) << "the 62nd never enters";
    EXPECT_EQ(layerCount(), HViewCursorManager::maxCursors) << "and its layer is gone";
    EXPECT_EQ(changes.count(), HViewCursorManager::maxCursors);

    // The cursors behind index 10 each move down by one: the one at 11 is now at 10, and index 60,
    // the last possible, is empty.
    manager().deleteCursor(manager().cursorAt(10));
    QStringList expected = full;
    expected.removeAt(10);
    EXPECT_EQ(ids(), expected);
    EXPECT_EQ(manager().cursorAt(HViewCursorManager::maxCursors - 1), nullptr);
    EXPECT_EQ(layerCount(), HViewCursorManager::maxCursors - 1);
    ASSERT_EQ(changes.count(), HViewCursorManager::maxCursors + 1);
    // A deletion signals a null cursor, while an addition signals the new one, so receivers have
    // to expect null.
    EXPECT_EQ(changes.last().at(0).value<HViewCursor *>(), nullptr);
    EXPECT_FALSE(manager().addCursor(selectableKind, -1).isEmpty()) << "room again";
}

TEST_F(HViewCursorManagerTest, aKindWithoutACreatorOrALayerIsRefusedWithAnEmptyId)
{
    constexpr int unregisteredKind = 9;
    EXPECT_TRUE(manager().addCursor(unregisteredKind, -1).isEmpty());
    EXPECT_TRUE(tookLoggedError(QStringLiteral("no cursor class makes it")));
    EXPECT_EQ(manager().count(), 0);
    EXPECT_EQ(layerCount(), 0);

    // A cursor whose layer cannot be made: the view's structure shows no scan.
    {
        hmi::param::ParamLocker locker;
        // The kind still has its creator, so this refusal comes later than the one above: a cursor
        // without a layer must not enter the array.
        view->viewParams()->setScan(nullptr);
    }
    EXPECT_TRUE(manager().addCursor(selectableKind, -1).isEmpty());
    EXPECT_TRUE(tookLoggedError(QStringLiteral("cannot add a cursor of kind 1")));
    EXPECT_EQ(manager().count(), 0);
    EXPECT_EQ(layerCount(), 0);
}

TEST_F(HViewCursorManagerTest, theHighestPriorityWinsAndTiesGoToTheSelectedCursorElseTheEarlierOne)
{
    struct Case
    {
        const char *what;
        int first;
        int second;
        int selected; // index, -1 none
        int winner;   // index, -1 none
    };
    // Unselectable cursors stay unselected until a case selects one, so the
    // cases without a selection come first.
    const Case cases[] = {
        {"higher second", 3, 5, -1, 1},          {"tie, none selected", 4, 4, -1, 0},
        {"priority 0 unselected", 0, 0, -1, -1}, {"higher first, second selected", 5, 3, 1, 0},
        {"tie, second selected", 4, 4, 1, 1},    {"priority 0 of the selected cursor", 0, 0, 1, 1},
    };
    addCursors({unselectableKind, unselectableKind});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The squares start at 15 and at 17 and are 11 wide, so the point 21, 21 lies in both and
        // 60, 60 in neither.
        cursorAt(0)->setHitAreas({{c.first, squareAround(20, 20, 5), 0}});
        cursorAt(1)->setHitAreas({{c.second, squareAround(22, 22, 5), 1}});
        if (c.selected >= 0)
            manager().selectCursorAt(c.selected);
        ASSERT_EQ(manager().selectedCursor(), c.selected < 0 ? nullptr : cursorAt(c.selected));
        EXPECT_EQ(manager().cursorIdAt(QPoint(21, 21)), c.winner < 0 ? QString() : cursorAt(c.winner)->id());
        EXPECT_TRUE(manager().cursorIdAt(QPoint(60, 60)).isEmpty()) << "outside every area";
    }
}

TEST_F(HViewCursorManagerTest, aPressSelectsTheWinnerAndDragsItOnlyWithTheLeftButtonAbovePriority1)
{
    struct Case
    {
        const char *what;
        int priority;
        Qt::MouseButton button;
        bool selects;
        bool drags;
    };
    const Case cases[] = {
        {"left on a handle", 3, Qt::LeftButton, true, true},
        {"left on the body", 2, Qt::LeftButton, true, true},
        {"left on a selecting area", 1, Qt::LeftButton, true, false},
        {"right on a handle", 3, Qt::RightButton, true, false},
        {"left beside the areas", 0, Qt::LeftButton, false, false},
    };
    addCursors({unselectableKind});
    TestCursor *cursor = cursorAt(0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the selection of the row before. Otherwise the last row would press on a cursor
        // that is still selected, for which even an area of priority 0 counts as a hit.
        cursor->setSelected(false);
        cursor->setHitAreas({{c.priority, squareAround(30, 40, 4), 2}});
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(31, 41), c.button, c.button, Qt::NoModifier);
        journal.clear();
        // The result tells whether a drag began, not whether the press hit something: priority 1
        // selects the cursor and still returns false.
        EXPECT_EQ(manager().mousePress(nullptr, &press), c.drags);
        EXPECT_EQ(cursor->isSelected(), c.selects);
        EXPECT_EQ(manager().draggedCursor(), c.drags ? cursor : nullptr);
        // The journal entry holds the press position and the number given with the hit area, here
        // 2, so the cursor learns which of its areas was grabbed.
        EXPECT_EQ(journal.contains(QStringLiteral("drag 31 41 2 ") + cursor->id()), c.drags);
        // A drag sends the moves to the dragged cursor alone, until the release.
        QMouseEvent move(QEvent::MouseMove, QPointF(35, 45), Qt::NoButton, c.button, Qt::NoModifier);
        manager().mouseMove(nullptr, &move);
        EXPECT_EQ(journal.contains(QStringLiteral("to 35 45 ") + cursor->id()), c.drags);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(35, 45), c.button, Qt::NoButton, Qt::NoModifier);
        // The release is sent in every row, also after a press that began no drag, and must leave
        // no dragged cursor behind.
        manager().mouseRelease(nullptr, &release);
        EXPECT_EQ(manager().draggedCursor(), nullptr);
    }
}

TEST_F(HViewCursorManagerTest, selectionCyclingWrapsAndSkipsUnselectableCursors)
{
    QSignalSpy selections(&manager(), &HViewCursorManager::signalCursorSelected);
    // With no cursors there is no index to wrap to, yet the signal is still sent, with a text in
    // place of an id.
    manager().selectCursorAt(0);
    ASSERT_EQ(selections.count(), 1);
    EXPECT_EQ(selections.takeFirst().at(0).toString(), QStringLiteral("no cursor")) << "an empty manager";

    addCursors({selectableKind, unselectableKind, selectableKind, unselectableKind});
    const QString first = cursorAt(0)->id();
    const QString third = cursorAt(2)->id();
    ASSERT_EQ(manager().selectedCursorId(), third) << "the newest selectable cursor";
    struct Step
    {
        bool next;
        QString selected;
    };
    // Only the indexes 0 and 2 can be reached. From 2, next passes over 3 and wraps to 0; from 0,
    // previous wraps to 3, passes over it and lands on 2.
    const Step steps[] = {{true, first}, {true, third}, {false, first}, {false, third}, {false, first}};
    for (const Step &step : steps) {
        selections.clear();
        step.next ? manager().selectNextCursor() : manager().selectPreviousCursor();
        EXPECT_EQ(manager().selectedCursorId(), step.selected);
        ASSERT_EQ(selections.count(), 1);
        EXPECT_EQ(selections.first().at(0).toString(), step.selected);
        EXPECT_FALSE(cursorAt(1)->isSelected());
        EXPECT_FALSE(cursorAt(3)->isSelected());
    }
    // An index outside the array wraps: -1 becomes the last, 3, and count() becomes 0. Unlike
    // cycling, this call does not skip an unselectable cursor.
    manager().selectCursorAt(-1);
    EXPECT_EQ(manager().selectedCursorId(), cursorAt(3)->id()) << "by index, whatever it is";
    manager().selectCursorAt(manager().count());
    EXPECT_EQ(manager().selectedCursorId(), first);

    // Deleting a cursor selects the first selectable one of its kind.
    manager().deleteCursor(cursorAt(0));
    // The unselectable cursor has moved up to index 0 and is passed over.
    EXPECT_EQ(manager().selectedCursorId(), third);
}

TEST_F(HViewCursorManagerTest, withoutASelectableCursorCyclingChangesNothing)
{
    addCursors({unselectableKind, unselectableKind});
    QSignalSpy selections(&manager(), &HViewCursorManager::signalCursorSelected);
    manager().selectNextCursor();
    manager().selectPreviousCursor();
    EXPECT_TRUE(manager().selectedCursorId().isEmpty());
    EXPECT_EQ(selections.count(), 0);
}

TEST_F(HViewCursorManagerTest, cursorsAreDrawnInOrderWithTheSelectedOneLastAndTheHiddenOnesLeftOut)
{
    addCursors({selectableKind, selectableKind, selectableKind, selectableKind});
    manager().selectCursorAt(1);
    cursorAt(2)->setVisible(false);
    journal.clear();
    manager().drawCursors(nullptr);
    const QString draw = QStringLiteral("draw ");
    // Of the indexes 0 to 3, number 2 is hidden and number 1 selected, which gives 0, 3, 1. Drawn
    // last, the selected cursor lies on top of the others.
    EXPECT_EQ(journal, (QStringList{draw + cursorAt(0)->id(), draw + cursorAt(3)->id(), draw + cursorAt(1)->id()}));
}

TEST_F(HViewCursorManagerTest, renderingsAndAxesReachEveryCursorInOrder)
{
    addCursors({selectableKind, unselectableKind, selectableKind});
    manager().dispatchToCursors({}, 4, 7);
    QStringList expected;
    for (int i = 0; i < manager().count(); ++i)
        expected << QStringLiteral("event 4 7 ") + cursorAt(i)->id();
    EXPECT_EQ(journal, expected);

    journal.clear();
    manager().setCursorsAxes(AxisPair(Axis(AmplitudeAxisKind), Axis(YAxisKind), true, false, true));
    expected.clear();
    for (int i = 0; i < manager().count(); ++i) {
        // Each cursor gets its axes and is refreshed before the next one gets anything, so a
        // refresh already works with the new axes.
        expected << QStringLiteral("axes ") + cursorAt(i)->id() << QStringLiteral("refresh ") + cursorAt(i)->id();
        ASSERT_NE(cursorAt(i)->receivedAxes(), nullptr);
        EXPECT_EQ(cursorAt(i)->receivedAxes()->first()->kind(), 5);
        EXPECT_EQ(cursorAt(i)->receivedAxes()->second()->kind(), 1);
        EXPECT_TRUE(cursorAt(i)->receivedAxes()->option3());
    }
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(manager().cursorsAxes().first()->kind(), 5) << "and new cursors get them";
}

TEST_F(HViewCursorManagerTest, renderingsPostedFromTheRenderThreadReachTheCursorsOnceOnTheGuiThread)
{
    addCursors({selectableKind, selectableKind});
    // The cursors' own queued work first.
    QCoreApplication::processEvents();
    journal.clear();
    // Two renderings into one frame record before the GUI thread runs.
    QByteArray record(2 * sizeof(qint16), '\0');
    // The blocks point into this record, and the thread writes to it again after each post. Since
    // 22 and not the final 33 must arrive, postRendering has to copy the samples before it
    // returns.
    auto *samples = reinterpret_cast<qint16 *>(record.data());
    std::thread renderThread([&] {
        samples[0] = 11;
        manager().postRendering({SampleBlock::pointingInto(record.constData(), 2, 0, 0)}, 1, 2);
        samples[0] = 22;
        manager().postRendering({SampleBlock::pointingInto(record.constData(), 2, 0, 0)}, 3, 4);
        samples[0] = 33;
    });
    // After the join, all posts and writes of the thread are complete before the test reads the
    // journal, so the outcome does not depend on timing.
    renderThread.join();
    EXPECT_TRUE(journal.isEmpty()) << "nothing reaches the cursors on the render thread";

    QCoreApplication::processEvents();
    EXPECT_EQ(journal,
              (QStringList{QStringLiteral("event 3 4 ") + cursorAt(0)->id(),
                           QStringLiteral("event 3 4 ") + cursorAt(1)->id()}))
        << "the latest rendering, once";
    ASSERT_EQ(cursorAt(0)->receivedBlocks.size(), 1);
    EXPECT_EQ(cursorAt(0)->receivedBlocks.at(0).sample(0), 22) << "the samples as they were when posted";

    journal.clear();
    // A second pass finds nothing left over: the first rendering was replaced by the second, not
    // queued behind it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(journal.isEmpty());
}

TEST_F(HViewCursorManagerTest, registrationRunsTheCursorsStepsAndSignalsTheNewCursor)
{
    QSignalSpy changes(&manager(), &HViewCursorManager::signalCursorsChanged);
    QSignalSpy selections(&manager(), &HViewCursorManager::signalCursorSelected);
    const QString hidden = manager().addCursor(unselectableKind, -1);
    EXPECT_TRUE(manager().selectedCursorId().isEmpty()) << "an unselectable cursor is not selected";
    EXPECT_EQ(selections.count(), 0);
    const QString shown = manager().addCursor(selectableKind, -1);
    // The four steps of one cursor are complete before those of the next begin. Both cursors go
    // through the same steps, whether they can be selected or not.
    EXPECT_EQ(journal,
              (QStringList{QStringLiteral("attach ") + hidden, QStringLiteral("prepare ") + hidden,
                           QStringLiteral("displayChanged ") + hidden, QStringLiteral("axesChanged ") + hidden,
                           QStringLiteral("attach ") + shown, QStringLiteral("prepare ") + shown,
                           QStringLiteral("displayChanged ") + shown, QStringLiteral("axesChanged ") + shown}));
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0).at(0).value<HViewCursor *>(), cursorAt(0));
    EXPECT_EQ(changes.at(1).at(0).value<HViewCursor *>(), cursorAt(1));
    ASSERT_EQ(selections.count(), 1);
    EXPECT_EQ(selections.at(0).at(0).toString(), shown);
    EXPECT_EQ(manager().cursorsAxes().first()->kind(), 0) << "the view's first axis";
    EXPECT_EQ(manager().cursorsAxes().second()->kind(), 2);
}

TEST_F(HViewCursorManagerTest, deletionKeepsLockedAndFixedCursorsAndTheFixedKindNeedsRecordedData)
{
    for (int kind : {HViewCursorManager::fixedCursorKind, HViewCursorManager::hoverCursorKind}) {
        registerKind(kind, true, false);
        EXPECT_TRUE(manager().addCursor(kind, -1).isEmpty()) << "a configuration without recorded data";
        // Creators are registered with the class and not with one manager, so a null creator takes
        // the kind out again before it can affect other tests.
        HViewCursorManager::registerKind(kind, nullptr);
    }
    EXPECT_EQ(manager().count(), 0);

    addCursors({selectableKind});
    // Registering a ready-made cursor goes around the check for recorded data that made addCursor
    // refuse this kind above.
    manager().registerCursor(new TestCursor(view.get(), -1, manager().cursorsAxes(),
                                            HViewCursorManager::fixedCursorKind, true, false, &journal));
    HViewCursor *locked = manager().cursorAt(0);
    HViewCursor *fixed = manager().cursorAt(1);
    {
        hmi::param::ParamLocker locker;
        locked->layer()->locked()->setValue(true);
    }
    // Both calls leave the array and the layers as they are: the first cursor is held by the
    // locked flag of its layer, the second by its kind.
    manager().deleteCursor(locked);
    manager().deleteCursor(fixed);
    EXPECT_EQ(manager().count(), 2);
    EXPECT_EQ(layerCount(), 2);
    {
        hmi::param::ParamLocker locker;
        locked->layer()->locked()->setValue(false);
    }
    // With the flag cleared the same call succeeds. The pointer must not be used afterwards, and
    // the fixed cursor moves from index 1 to 0.
    manager().deleteCursor(locked);
    EXPECT_EQ(manager().count(), 1);
    EXPECT_EQ(manager().cursorAt(0), fixed);
}

TEST_F(HViewCursorManagerTest, heldArrowKeysMoveTheSelectedCursorFasterUntilTheyAreReleased)
{
    addCursors({selectableKind});
    const QString id = manager().cursorAt(0)->id();
    QList<int> steps;
    // Thirty calls without a reset in between stand for a key held down, long enough for the step
    // to reach its bound, so that the last two are equal.
    for (int i = 0; i < 30; ++i) {
        journal.clear();
        manager().nudgeSelectedCursor(10, 2);
        ASSERT_EQ(journal.size(), 1);
        // The second word of the entry is the step along the first direction; the second direction
        // keeps its 2.
        steps << journal.first().section(QLatin1Char(' '), 1, 1).toInt();
    }
    EXPECT_GT(steps.first(), 10);
    EXPECT_GT(steps.at(5), steps.first()) << "accelerating";
    EXPECT_EQ(steps.last(), steps.at(steps.size() - 2)) << "up to a bound";
    // The reset ends the run of held keys, so the next step has the size of the very first one and
    // not of the last.
    manager().resetSelection();
    journal.clear();
    manager().nudgeSelectedCursor(10, 2);
    EXPECT_EQ(journal, QStringList{QStringLiteral("step %1 2 ").arg(steps.first()) + id}) << "slow again";
}

} // namespace
