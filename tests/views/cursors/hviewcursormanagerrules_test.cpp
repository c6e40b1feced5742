// The rules of the cursor manager of a real view: the kinds made once per
// view while their scan setting is on, what the Delete key does with each
// kind, the pointer shape and the hover cursor as the mouse moves, and the
// input forwarded to the selected cursor.
#include "testcursor.h"

#include "views/framework/axis.h"

#include "document/live/livedatasource.h"

#include "config/configflags.h"
#include "config/scan/processingconfiggroup.h"
#include "config/scantypes/scanconfigmemberalpha.h"
#include "config/scantypes/scanmembergroup.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlist.h"

#include "support/usermessages.h"

#include "common/loggederrors.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

// The side is 2 * half + 1, so the rectangle has x, y as its middle pixel. QPolygon takes the
// corners from the width and height: for 40, 40 and half 3 the rectangle starts at 37 and is 7
// wide, and the polygon's corners lie at 37 and 44.
QPolygon hitSquare(int x, int y, int half)
{
    return QPolygon(QRect(x - half, y - half, 2 * half + 1, 2 * half + 1));
}

class CursorManagerRulesTest : public CursorTest
{
protected:
    static constexpr int gateKind = 5;

    // Creators are kept by kind outside any one manager, so they would outlive the fixture and
    // serve the next test. A null creator takes the kind out again. The fixed and hover kinds are
    // not in this list; the test that registers them clears them itself.
    void TearDown() override
    {
        for (int kind : {gateKind, 12, 13, 14, 15})
            HViewCursorManager::registerKind(kind, nullptr);
        CursorTest::TearDown();
    }

    KindTaggedNode *scan() const { return static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0)); }

    // The scan switch that lets the kind exist.
    hmi::param::BoolValueLeaf *settingOf(int kind) const
    {
        // Kinds 12 to 14 have a case each; whatever else is passed, kind 15 included, falls
        // through to the scan's iftActive. A new kind with a setting of its own needs a case here,
        // or its test would switch the wrong leaf.
        switch (kind) {
        case 12:
            return static_cast<ScanMemberGroup *>(scan()->child(QStringLiteral("tcgGroup")))->showPeaks();
        case 13:
            return static_cast<ScanConfigMemberAlpha *>(scan()->child(QStringLiteral("dacParams")))->mainFlag();
        case 14:
            return static_cast<ProcessingConfigGroup *>(scan()->child(QStringLiteral("dgsParams")))->mainFlag();
        default:
            return scan()->scanParameters()->iftActive();
        }
    }

    // A cursor of the kind, registered and selected.
    TestCursor *addSelected(int kind, int points = 1)
    {
        // The cursor goes straight to registerCursor and needs neither a registered creator nor
        // the scan setting that addCursor asks for. That is how the Delete key test gets kinds 12
        // to 15 with no setting switched on. The manager disposes of the cursor, so take its id
        // before any deletion and leave the pointer alone afterwards.
        auto *cursor = new TestCursor(view.get(), -1, manager().cursorsAxes(), kind, true, false, &journal,
                                      HViewCursor::LayerClass::plain, points);
        EXPECT_FALSE(manager().registerCursor(cursor).isEmpty());
        return cursor;
    }

    int layerCount()
    {
        // The cursors node has one child that is no cursor's layer, and it is subtracted: a view
        // without cursors has one child there and the result is 0.
        hmi::param::ParamLocker locker;
        return file->liveDataSource()->cursors()->childCount() - 1;
    }

    // The local position decides what is hit, while the manager judges by the global one whether
    // the mouse has moved, so tests pass the two apart. No button is down, which makes the event a
    // plain move and not a drag.
    QMouseEvent moveTo(const QPoint &position, const QPoint &global)
    {
        return QMouseEvent(QEvent::MouseMove, position, position, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    }
};

TEST_F(CursorManagerRulesTest, theScanSettingKindsAreMadeOnceAndOnlyWhileTheirSettingIsOn)
{
    // Cursors and settings of earlier rounds stay, so the counts are compared with the count
    // before the round and not with fixed numbers.
    for (int kind = HViewCursorManager::firstScanSettingKind; kind <= HViewCursorManager::lastScanSettingKind; ++kind) {
        SCOPED_TRACE(kind);
        registerKind(kind, true, false);
        QString id;
        // The refusal is checked twice: by the empty id and by the info line that gives the
        // reason. With the reason checked, a refusal on other grounds, such as a missing creator,
        // does not pass.
        const std::string text = loggedInfo([&] { id = manager().addCursor(kind, -1); });
        EXPECT_TRUE(id.isEmpty()) << "the setting is off";
        EXPECT_NE(text.find("has its setting off"), std::string::npos) << text;
        const int before = manager().count();
        {
            hmi::param::ParamLocker locker;
            // Either the set reports success or the leaf already holds true; the next line then
            // insists on the value itself, because the rest of the round means nothing with the
            // setting off.
            ASSERT_TRUE(settingOf(kind)->setValue(true) || settingOf(kind)->value());
            ASSERT_TRUE(settingOf(kind)->value());
        }
        // An explicit layer id of 7 is passed on purpose, to see that it is not used. The new
        // cursor is appended, so its index equals the count from before: with two cursors there
        // already, it is the one at index 2.
        id = manager().addCursor(kind, 7);
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(manager().count(), before + 1);
        {
            hmi::param::ParamLocker locker;
            EXPECT_NE(manager().cursorAt(before)->layer()->layerId(), 7) << "these kinds take a fresh layer id";
        }
        EXPECT_TRUE(manager().addCursor(kind, -1).isEmpty()) << "a second one is refused";
        EXPECT_EQ(manager().count(), before + 1);
    }
    // A refused addCursor must not leave behind a layer made before the refusal. Each kind was
    // refused twice above, once with its setting off and once as a duplicate, so a leftover would
    // make the layers outnumber the cursors.
    EXPECT_EQ(layerCount(), manager().count()) << "the refused ones left no layer";
}

TEST_F(CursorManagerRulesTest, theFixedAndHoverKindsAreMadeOnceAndOnlyOnRecordedData)
{
    for (int kind : {HViewCursorManager::fixedCursorKind, HViewCursorManager::hoverCursorKind})
        registerKind(kind, kind == HViewCursorManager::fixedCursorKind, false);
    for (bool recorded : {false, true}) {
        SCOPED_TRACE(recorded);
        // The old view goes before the flag changes, so no living view sees the data change its
        // nature. Leaving it to the reset below would not do: there the new view is constructed
        // before the old one is destroyed.
        view.reset();
        {
            hmi::param::ParamLocker locker;
            file->configRoot()->acquisitionDataFlag()->setValue(recorded);
        }
        view.reset(new TestView(fileKey, scan()->objectName()));
        for (int kind : {HViewCursorManager::fixedCursorKind, HViewCursorManager::hoverCursorKind}) {
            SCOPED_TRACE(kind);
            // On recorded data the first call returns an id and the second an empty string; on
            // other data both are refused. The second expectation therefore has no condition.
            EXPECT_EQ(manager().addCursor(kind, -1).isEmpty(), !recorded);
            EXPECT_TRUE(manager().addCursor(kind, -1).isEmpty()) << "never a second one";
        }
        // The layer count must match in the second round too, which shows that the destroyed view
        // left no layers in the file.
        EXPECT_EQ(manager().count(), recorded ? 2 : 0);
        EXPECT_EQ(layerCount(), manager().count());
    }
    for (int kind : {HViewCursorManager::fixedCursorKind, HViewCursorManager::hoverCursorKind})
        HViewCursorManager::registerKind(kind, nullptr);
}

TEST_F(CursorManagerRulesTest, theDeleteKeyTreatsEachKindByItsRule)
{
    // One row sets up a cursor and says what the Delete key does to it. A cursor can be deleted,
    // lose only its selected point, or stay. A null logged means that no "not deleted" line may
    // appear, which tells a silent refusal from a logged one.
    struct Case
    {
        const char *what;
        int kind;
        bool locked;
        bool readByAView;
        bool culling;
        bool deleted;
        bool pointRemoved;
        const char *logged;
    };
    // Kind 15 stands here twice with only the culling flag changed, so the different outcome can
    // come from nothing else. Kinds 12 and 13 are not deleted but hand the key on as the removal
    // of a point.
    const Case cases[] = {
        {"a gate", 5, false, false, false, true, false, nullptr},
        {"a locked box stays silently", 6, true, false, false, false, false, nullptr},
        {"a cursor a view reads stays with a box", 1, false, true, false, false, false, nullptr},
        {"the fixed cursor stays with a line", 11, false, false, false, false, false, "not deleted by the user"},
        {"the TCG curve loses its selected point", 12, false, false, false, false, true, nullptr},
        {"the DAC curve loses its selected point", 13, false, false, false, false, true, nullptr},
        {"the DGS curve stays", 14, false, false, false, false, false, "not deleted by the user"},
        {"the interface gate stays while the view culls at it", 15, false, false, true, false, false,
         "not deleted by the user"},
        {"the interface gate goes when the view does not cull", 15, false, false, false, true, false, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cursors that the previous row kept are cleared away, so that the selected cursor is the
        // one under test.
        manager().deleteAllCursors();
        TestCursor *cursor = addSelected(c.kind);
        // The checks after the key work with the id, since the cursor object may be gone by then.
        const QString id = cursor->id();
        std::unique_ptr<TestView> reader;
        {
            hmi::param::ParamLocker locker;
            cursor->layer()->locked()->setValue(c.locked);
            // The option is written in each round, also when it is false. The view is shared by
            // all rows, and a true left over from the first interface gate row would keep the gate
            // of the second one.
            view->viewParams()
                ->options()
                ->child(QLatin1String(dataviewoptionkeys::iftCulling))
                ->setValueFromVariant(c.culling);
        }
        // The third argument makes the second view read the cursor under test. The view is built
        // after the lock above has been released, and its existence alone is what blocks the
        // deletion.
        if (c.readByAView)
            reader.reset(new TestView(fileKey, view->scanKey(), id));
        // Setting up writes to the journal as well; from here on it holds only what the key
        // causes.
        journal.clear();
        const std::string text = loggedInfo([&] { manager().deleteSelectedCursor(); });
        EXPECT_EQ(manager().indexOfCursor(id) < 0, c.deleted);
        EXPECT_EQ(journal.contains(QStringLiteral("removePoint ") + id), c.pointRemoved);
        if (c.logged) {
            EXPECT_NE(text.find(c.logged), std::string::npos) << text;
        } else {
            EXPECT_EQ(text.find("not deleted"), std::string::npos) << text;
        }
        // Taking the messages empties the pending list, so a box raised in one row is not counted
        // in the next. Only the row with a reading view expects one, and it must be critical and
        // name the file.
        const QList<UserMessage> boxes = takePendingUserMessages();
        ASSERT_EQ(boxes.size(), c.readByAView ? 1 : 0);
        for (const UserMessage &box : boxes) {
            EXPECT_EQ(box.icon, UserMessage::Critical);
            EXPECT_TRUE(box.text.contains(fileKey)) << qPrintable(box.text);
            finishUserMessage(userMessageDigest(box));
        }
        reader.reset();
    }
    manager().deleteAllCursors();
    manager().deleteSelectedCursor();
    EXPECT_EQ(manager().count(), 0) << "nothing selected, nothing done";
}

TEST_F(CursorManagerRulesTest, aDeletionSelectsTheFirstSelectableCursorOfTheDeletedKind)
{
    registerKind(gateKind, true, false);
    // The gates sit at 1, 3 and 4, with ordinary cursors at 0 and 2. Deleting the gate at 4 moves
    // the selection from 0 to the gate at 1, the first of its kind and not the nearest.
    addCursors({selectableKind, gateKind, selectableKind, gateKind, gateKind});
    const QString firstGate = manager().cursorAt(1)->id();
    manager().selectCursorAt(0);
    manager().deleteCursor(manager().cursorAt(4));
    EXPECT_EQ(manager().selectedCursorId(), firstGate) << "though an unselected cursor went";
    // This removes the gates at 1 and 3 as well. With none of the kind left the selection falls
    // back to index 0, and the two ordinary cursors remain.
    manager().deleteCursorsOfKind(gateKind);
    EXPECT_EQ(manager().selectedCursorId(), manager().cursorAt(0)->id()) << "no gate left: the first cursor";
    EXPECT_EQ(manager().count(), 2);
}

TEST_F(CursorManagerRulesTest, thePointerShowsWhatAHandleMovesAndTurnsWithTheMirrors)
{
    const Qt::CursorShape unset = Qt::ArrowCursor;
    const Qt::CursorShape all = Qt::SizeAllCursor;
    const Qt::CursorShape ver = Qt::SizeVerCursor;
    const Qt::CursorShape hor = Qt::SizeHorCursor;
    const Qt::CursorShape fwd = Qt::SizeFDiagCursor;
    const Qt::CursorShape bwd = Qt::SizeBDiagCursor;
    struct Layout
    {
        int mode;
        // The index is the code of the hit area. Codes 0 and 1 leave the arrow, 2 and 11 move
        // freely, 3 to 6 alternate between vertical and horizontal, and 7 to 10 are the corners.
        // Only the corners differ between layouts: code 7 gives the backward diagonal in layout 0
        // and the forward one in layouts 3 and 1.
        Qt::CursorShape shapes[12];
    };
    // Layout 0 mirrors nothing; layout 3 mirrors y only, so the diagonals
    // turn; layout 1 mirrors x and trades the handles of the two points
    // along x, which leaves the corners on their diagonals to be turned.
    const Layout layouts[] = {
        {0, {unset, unset, all, ver, hor, ver, hor, bwd, fwd, bwd, fwd, all}},
        {3, {unset, unset, all, ver, hor, ver, hor, fwd, bwd, fwd, bwd, all}},
        {1, {unset, unset, all, ver, hor, ver, hor, fwd, bwd, fwd, bwd, all}},
    };
    // The cursor cannot be selected, and still its handles shape the pointer: feedback does not
    // depend on selection.
    addCursors({unselectableKind});
    QWidget widget;
    for (const Layout &layout : layouts) {
        view->geometry().layoutMode = layout.mode;
        for (int code = 0; code <= 11; ++code) {
            SCOPED_TRACE(QStringLiteral("layout %1 code %2").arg(layout.mode).arg(code).toStdString());
            cursorAt(0)->setHitAreas({{code, hitSquare(40, 40, 3), 0}});
            // The global position changes with the code, because a move to the same global
            // position does not count as one. Going from code 11 of one layout to code 0 of the
            // next also changes it, from 411 to 400.
            QMouseEvent move = moveTo(QPoint(40, 40), QPoint(400, 400 + code));
            manager().mouseMove(&widget, &move);
            EXPECT_EQ(widget.cursor().shape(), layout.shapes[code]);
        }
    }
    view->geometry().layoutMode = 0;
    // Code 11 gave the four-way arrow in each layout above, so the plain arrow below can only come
    // from the lock.
    cursorAt(0)->setHitAreas({{11, hitSquare(40, 40, 3), 0}});
    {
        hmi::param::ParamLocker locker;
        cursorAt(0)->layer()->locked()->setValue(true);
    }
    QMouseEvent move = moveTo(QPoint(40, 40), QPoint(500, 500));
    manager().mouseMove(&widget, &move);
    EXPECT_EQ(widget.cursor().shape(), unset) << "a locked cursor gives no feedback";
}

TEST_F(CursorManagerRulesTest, theHoverCursorFollowsTheMovingMouseOverFreeSpaceAndTheBodiesOnly)
{
    addCursors({unselectableKind});
    auto *hover = new TestCursor(view.get(), -1, manager().cursorsAxes(), HViewCursorManager::hoverCursorKind, false,
                                 false, &journal);
    manager().registerCursor(hover);
    // The two placeholders are filled for each step; at 10, 10 the journal must contain "to 10 10
    // " followed by the id.
    const QString to = QStringLiteral("to %1 %2 ") + hover->id();
    // Code 11 stands for a point's handle and code 2 for a body. The hover cursor gives way to the
    // first and stays over the second, so one area of each is needed.
    cursorAt(0)->setHitAreas({{11, hitSquare(40, 40, 3), 0}, {2, hitSquare(80, 40, 3), 0}});
    QWidget widget;
    // The memory of the last global position is the process's: one move
    // first, so that the next ones have moved from it.
    QMouseEvent first = moveTo(QPoint(10, 10), QPoint(300, 299));
    manager().mouseMove(&widget, &first);
    struct Step
    {
        const char *what;
        QPoint position;
        QPoint global;
        bool shown;
    };
    // The last step changes the local x from 120 to 121 but repeats the global position of the
    // step before. The hover cursor is then neither shown nor moved, which proves that the global
    // position decides. Steps depend on their order: each one is compared with the one before.
    const Step steps[] = {
        {"free space", QPoint(10, 10), QPoint(300, 300), true},
        {"a point's square", QPoint(40, 40), QPoint(330, 330), false},
        {"a body", QPoint(80, 40), QPoint(370, 330), true},
        {"away again", QPoint(120, 90), QPoint(410, 380), true},
        {"a move that did not move", QPoint(121, 90), QPoint(410, 380), false},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        journal.clear();
        QMouseEvent move = moveTo(step.position, step.global);
        manager().mouseMove(&widget, &move);
        // Both are checked: a cursor left visible from the step before, without having been moved
        // to the new place, would pass the first expectation alone.
        EXPECT_EQ(hover->isVisible(), step.shown);
        EXPECT_EQ(journal.contains(to.arg(step.position.x()).arg(step.position.y())), step.shown);
    }
    EXPECT_EQ(manager().cursorIdAt(QPoint(10, 10)), QString()) << "the hover cursor is never hit";
    EXPECT_NE(manager().selectedCursor(), hover);

    // A press on a handle drags, and the hover cursor hides until the release.
    cursorAt(0)->setHitAreas({{3, hitSquare(40, 40, 3), 0}});
    // The press lands on the area with code 3, a handle, and is consumed. The release comes at 10,
    // 10, away from that area, and brings the hover cursor back without a further move.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, 40), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(manager().mousePress(&widget, &press));
    EXPECT_FALSE(hover->isVisible());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    manager().mouseRelease(&widget, &release);
    EXPECT_TRUE(hover->isVisible());
    manager().hideHoverCursor();
    EXPECT_FALSE(hover->isVisible());
}

TEST_F(CursorManagerRulesTest, aLeftDoubleClickPlacesTheSelectedCursorUnlessItsKindIsPlacedOtherwise)
{
    // The button is part of the case because only the left one places: kind 1 stands here with
    // both buttons and differs in the outcome.
    struct Case
    {
        int kind;
        Qt::MouseButton button;
        bool placed;
    };
    // Freehand cursors, gates and the interface gate are not placed by a click.
    const Case cases[] = {{1, Qt::LeftButton, true},   {1, Qt::RightButton, false}, {4, Qt::LeftButton, false},
                          {5, Qt::LeftButton, false},  {6, Qt::LeftButton, true},   {9, Qt::LeftButton, true},
                          {15, Qt::LeftButton, false}, {16, Qt::LeftButton, true}};
    QWidget widget;
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(12, 34), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    manager().placeSelectedAt(&widget, &twice);
    EXPECT_TRUE(journal.isEmpty()) << "no cursor selected";
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1, button %2").arg(c.kind).arg(c.button).toStdString());
        manager().deleteAllCursors();
        TestCursor *cursor = addSelected(c.kind);
        journal.clear();
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(12, 34), c.button, c.button, Qt::NoModifier);
        manager().placeSelectedAt(&widget, &click);
        // The whole journal is compared, not searched. A placed cursor gets exactly one entry with
        // the event's position, and a refused click leaves no trace of any sort.
        EXPECT_EQ(journal, c.placed ? QStringList{QStringLiteral("place 12 34 ") + cursor->id()} : QStringList());
    }
}

// A test cursor drawn as the plain crosshair in its layer's colour.
class CrosshairCursor : public TestCursor
{
public:
    using TestCursor::TestCursor;
    void draw(QPainter *painter) override
    {
        // The colour is taken from the layer before each drawing, since the test sets the layer's
        // colour after the cursor was constructed.
        updateColor();
        drawPlain(painter);
    }
};

TEST_F(CursorManagerRulesTest, theSelectedCursorIsDrawnOnTopWhereCrosshairsCross)
{
    // The values carry no alpha. Pixels of an RGB32 image read back with alpha 0xFF, so each
    // comparison below masks it off first.
    constexpr QRgb green = 0x00FF00;
    constexpr QRgb yellow = 0xFFF000;
    // Colour index 8 is expected to draw green and index 9 yellow. The lines cross at 10, 30 and
    // at 30, 10, and both points lie inside the 40 by 40 image.
    const struct
    {
        QPoint pixel;
        int colorIndex;
    } crosshairs[] = {{{10, 10}, 8}, {{30, 30}, 9}};
    QList<HViewCursor *> cursors;
    for (const auto &crosshair : crosshairs) {
        auto *cursor =
            new CrosshairCursor(view.get(), -1, manager().cursorsAxes(), selectableKind, true, false, &journal);
        cursor->setPixel(crosshair.pixel);
        {
            hmi::param::ParamLocker locker;
            cursor->layer()->color()->setValueText(QString::number(crosshair.colorIndex));
        }
        manager().registerCursor(cursor);
        cursors << cursor;
    }
    view->resize(40, 40, nullptr);
    for (int selected : {0, 1}) {
        SCOPED_TRACE(selected);
        manager().selectCursorAt(selected);
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            // The painter lives in a scope of its own, so that it has finished with the image
            // before the pixels are read.
            QPainter painter(&image);
            manager().drawCursors(&painter);
        }
        // The registration order stays the same in both rounds. If drawing followed that order
        // alone, yellow would win both times; selecting cursor 0 must turn both crossings green.
        const QRgb expected = selected == 0 ? green : yellow;
        // The vertical line of one crosses the horizontal line of the other.
        EXPECT_EQ(image.pixel(10, 30) & RGB_MASK, expected);
        EXPECT_EQ(image.pixel(30, 10) & RGB_MASK, expected);
        EXPECT_EQ(image.pixel(10, 0) & RGB_MASK, green) << "away from the crossings each shows its own";
        EXPECT_EQ(image.pixel(30, 39) & RGB_MASK, yellow);
    }
}

TEST_F(CursorManagerRulesTest, theWheelAndThePointToggleGoToTheSelectedCursor)
{
    manager().forwardToSelectedCursor(true, 120, Qt::Vertical);
    manager().toggleSelectedCursorFlag();
    EXPECT_TRUE(journal.isEmpty()) << "no cursor selected";

    TestCursor *single = addSelected(selectableKind);
    journal.clear();
    manager().forwardToSelectedCursor(true, 120, Qt::Vertical);
    EXPECT_EQ(journal, QStringList{QStringLiteral("wheel ") + single->id()});
    manager().toggleSelectedCursorFlag();
    EXPECT_FALSE(single->isLastPointActive()) << "a single point has no last one";

    // The second cursor has two points and lands at index 1, behind the single one. The third
    // toggle below makes its last point active again, so that selecting index 0 has something to
    // reset.
    TestCursor *pair = addSelected(selectableKind, 2);
    manager().toggleSelectedCursorFlag();
    EXPECT_TRUE(pair->isLastPointActive());
    manager().toggleSelectedCursorFlag();
    EXPECT_FALSE(pair->isLastPointActive());
    manager().toggleSelectedCursorFlag();
    manager().selectCursorAt(0);
    EXPECT_FALSE(pair->isLastPointActive()) << "deselecting makes the first point active again";
}

} // namespace
