// The ruler widget: setters that compare first, marker fractions in widget
// direction, the hit test's order, and dragging markers with the mouse.
#include "rulerfixture.h"
#include "views/rulers/rulermode.h"

#include "views/framework/axis.h"

#include <QSignalSpy>

#include <functional>

namespace {

class RulerTest : public RulerFixture
{
};

TEST_F(RulerTest, scaleSettersRebuildTheTicksOnlyForAChangedValue)
{
    struct Case
    {
        const char *what;
        std::function<void(Ruler &)> same;
        std::function<void(Ruler &)> changed;
    };
    // The "same" setters must repeat what the ruler holds by then: its starting values, and for
    // the transform the one set before the spy.
    const Case cases[] = {
        {"axis", [](Ruler &r) { r.setAxis(Axis(XAxisKind)); }, [](Ruler &r) { r.setAxis(Axis(YAxisKind)); }},
        {"unit", [](Ruler &r) { r.setUnitCode(0); }, [](Ruler &r) { r.setUnitCode(2); }},
        {"transform", [](Ruler &r) { r.setValueTransform(linear(0.0, 100.0)); },
         [](Ruler &r) { r.setValueTransform(linear(0.0, 200.0)); }},
        {"mode", [](Ruler &r) { r.setMode(AboveViewRuler); }, [](Ruler &r) { r.setMode(BelowViewRuler); }},
        {"flag", [](Ruler &r) { r.setFlag(false); }, [](Ruler &r) { r.setFlag(true); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Ruler ruler;
        sizeRuler(ruler, 400, 20);
        ruler.setValueTransform(linear(0.0, 100.0));
        QSignalSpy rebuilt(&ruler, &Ruler::signalScaleChanged);
        // The only call between attaching the spy and the check, so the signal comes from asking
        // for the ticks, not from the setter above. For that reason the setters below are followed
        // by tickPixels() before the count is read.
        ruler.tickPixels();
        ASSERT_EQ(rebuilt.count(), 1);
        c.same(ruler);
        ruler.tickPixels();
        EXPECT_EQ(rebuilt.count(), 1);
        c.changed(ruler);
        ruler.tickPixels();
        EXPECT_EQ(rebuilt.count(), 2);
    }
}

// A fraction reads back unchanged when the ruler is horizontal and not reversed, or vertical and
// reversed; otherwise it reads as one minus the written value, 0.25 as 0.75.
TEST_F(RulerTest, markerFractionsReadBackInWidgetDirection)
{
    struct Case
    {
        int mode;
        bool reversed;
        double readBack; // of a marker set at 0.25
    };
    // The palette ruler reverses exactly its vertical rulers, and reads back
    // what it wrote.
    const Case cases[] = {
        {1, false, 0.25},
        {1, true, 0.75},
        {2, false, 0.75},
        {3, true, 0.25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " reversed " << c.reversed);
        Ruler ruler(nullptr, RulerMode(c.mode), Axis(XAxisKind));
        ruler.setFlag(c.reversed);
        ruler.setValueTransform(linear(0.0, 100.0));
        sizeRuler(ruler, 400, 20);
        ruler.setMarkerStart(2, 0.25);
        // The value 25 on the scale 0 to 100 is the fraction 0.25, so the end must read like the
        // start. The transform has to be set before this call, which converts through it.
        ruler.setMarkerEndFromValue(2, 25.0);
        EXPECT_DOUBLE_EQ(ruler.markerStartFraction(2), c.readBack);
        EXPECT_DOUBLE_EQ(ruler.markerEndFraction(2), c.readBack);
        // A resize places the markers again from their fractions.
        sizeRuler(ruler, 200, 20);
        EXPECT_DOUBLE_EQ(ruler.markerStartFraction(2), c.readBack);
    }
}

TEST_F(RulerTest, markerIndexesOutsideTheFiveAreIgnored)
{
    Ruler ruler;
    sizeRuler(ruler, 400, 20);
    // The nearest indexes outside the range, -1 and 5. The setters run first, so the getters after
    // them would show a value that had been stored.
    for (int index : {-1, Ruler::markerCount}) {
        ruler.showMarker(index);
        ruler.setMarkerColor(index, Qt::red);
        ruler.setMarkerInt(index, RulerMarker::Range);
        ruler.setMarkerFlag(index, true);
        ruler.setMarkerStart(index, 0.5);
        ruler.setMarkerEndFromValue(index, 1.0);
        EXPECT_FALSE(ruler.isMarkerShown(index));
        EXPECT_FALSE(ruler.markerColor(index).isValid());
        EXPECT_EQ(ruler.markerInt(index), int(RulerMarker::Bar));
        EXPECT_EQ(ruler.markerStartFraction(index), 0.0);
    }
    // An index pulled into range instead of ignored would have shown one of the valid markers.
    for (int index = 0; index < Ruler::markerCount; ++index)
        EXPECT_FALSE(ruler.isMarkerShown(index));
}

TEST_F(RulerTest, hitTestTakesTheHigherStyleThenTheLowerIndex)
{
    struct MarkerSetup
    {
        int index;
        int style;
        double start;
        // Matters for a range alone: a Bar with its end at 0.75 is not hit at pixel 300.
        double end;
        // A marker can be hit only if it is both shown and draggable.
        bool shown;
        bool draggable;
    };
    struct Case
    {
        const char *what;
        QVector<MarkerSetup> markers;
        // Pixels from the start of the ruler. A press 10 pixels beside an edge still hits it (110
        // and 290), one 21 pixels beside it does not (121).
        int along;
        int across;
        QPair<int, int> hit;
    };
    const QPair<int, int> none(Ruler::noMarker, Ruler::NoPart);
    // Length 400: fraction 0.25 is pixel 100, 0.5 pixel 200, 0.75 pixel 300.
    // Thickness 30: the edge zones end at row 28, the bodies at row 29.
    const Case cases[] = {
        {"equal styles: the lower index",
         {{3, RulerMarker::Bar, 0.25, 0.25, true, true}, {1, RulerMarker::Bar, 0.25, 0.25, true, true}},
         110,
         5,
         {1, Ruler::StartEdge}},
        {"the higher style wins an edge",
         {{0, RulerMarker::Bar, 0.25, 0.25, true, true}, {1, RulerMarker::Range, 0.25, 0.75, true, true}},
         100,
         5,
         {1, Ruler::StartEdge}},
        {"a lower style keeps nothing from a higher one",
         {{0, RulerMarker::Dot, 0.25, 0.25, true, true}, {1, RulerMarker::Bar, 0.25, 0.25, true, true}},
         100,
         5,
         {0, Ruler::StartEdge}},
        {"an edge takes over a body",
         {{0, RulerMarker::Range, 0.25, 0.75, true, true}, {4, RulerMarker::Bar, 0.5, 0.5, true, true}},
         200,
         5,
         {4, Ruler::StartEdge}},
        {"a body only while nothing is hit",
         {{0, RulerMarker::Bar, 0.5, 0.5, true, true}, {1, RulerMarker::Range, 0.25, 0.75, true, true}},
         200,
         5,
         {0, Ruler::StartEdge}},
        {"the end edge of a range", {{2, RulerMarker::Range, 0.25, 0.75, true, true}}, 290, 5, {2, Ruler::EndEdge}},
        {"the body of a range", {{2, RulerMarker::Range, 0.25, 0.75, true, true}}, 200, 5, {2, Ruler::WholeRange}},
        {"no end edge without a range", {{2, RulerMarker::Bar, 0.25, 0.75, true, true}}, 300, 5, none},
        {"beside the zones", {{2, RulerMarker::Bar, 0.25, 0.25, true, true}}, 121, 5, none},
        {"below the edge zone", {{2, RulerMarker::Bar, 0.25, 0.25, true, true}}, 100, 29, none},
        {"hidden", {{2, RulerMarker::Range, 0.25, 0.75, false, true}}, 100, 5, none},
        {"not draggable", {{2, RulerMarker::Range, 0.25, 0.75, true, false}}, 100, 5, none},
    };
    // Both orientations run through the same table, so a hit must not depend on which way the
    // ruler lies.
    for (RulerMode mode : {AboveViewRuler, LeftOfViewRuler}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", mode " << mode);
            Ruler ruler(nullptr, mode, Axis(XAxisKind));
            ruler.setFlag(ruler.isVertical());
            sizeRuler(ruler, 400, 30);
            for (const MarkerSetup &m : c.markers) {
                // Reversed vertical rulers read fractions as horizontal ones.
                ruler.setMarkerStart(m.index, m.start);
                ruler.setMarkerEnd(m.index, m.end);
                ruler.setMarkerInt(m.index, m.style);
                ruler.setMarkerFlag(m.index, m.draggable);
                // Markers start hidden, so the hidden case just leaves out this call.
                if (m.shown)
                    ruler.showMarker(m.index);
            }
            // Reversed, the vertical ruler's pixels run from its far end.
            const QPoint pos = ruler.isVertical() ? QPoint(c.across, 400 - c.along) : QPoint(c.along, c.across);
            // In the first case the vertical ruler is asked at (5, 290) and the horizontal one at
            // (110, 5), and both must report the start edge of marker 1.
            EXPECT_EQ(ruler.markerHitTest(pos), c.hit);
        }
    }
}

TEST_F(RulerTest, draggingMovesTheMarkerAndTellsEachStep)
{
    Ruler ruler;
    sizeRuler(ruler, 400, 20);
    ruler.setMarkerInt(0, RulerMarker::Range);
    ruler.setMarkerStart(0, 0.25);
    ruler.setMarkerEnd(0, 0.75);
    ruler.setMarkerFlag(0, true);
    ruler.showMarker(0);
    QSignalSpy changed(&ruler, &Ruler::signalMarkerChanged);

    // Pixel 200 lies between the edges at 100 and 300, far from both, so the press takes hold of
    // the whole range and a move shifts both ends alike: 40 of 400 pixels are 0.1, giving 0.35 and
    // 0.85.
    press(ruler, QPoint(200, 5));
    moveTo(ruler, QPoint(240, 5));
    EXPECT_DOUBLE_EQ(ruler.markerStartFraction(0), 0.35);
    EXPECT_DOUBLE_EQ(ruler.markerEndFraction(0), 0.85);
    // The right button does not end the drag; the left one does.
    release(ruler, QPoint(240, 5), Qt::RightButton);
    moveTo(ruler, QPoint(200, 5));
    EXPECT_DOUBLE_EQ(ruler.markerStartFraction(0), 0.25);
    release(ruler, QPoint(200, 5));
    // This event still reports the left button as held, so the ruler must go by the release it has
    // seen and not by the buttons of the move.
    moveTo(ruler, QPoint(300, 5));
    EXPECT_DOUBLE_EQ(ruler.markerEndFraction(0), 0.75);
    // One signal for the move to 240 and one for the move back; the press, the releases and the
    // later move send nothing.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);

    // Pressing an end edge moves that edge alone, past the start if need be.
    press(ruler, QPoint(300, 5));
    moveTo(ruler, QPoint(60, 5));
    EXPECT_DOUBLE_EQ(ruler.markerStartFraction(0), 0.25);
    // 60 of 400 pixels. The edges are neither swapped nor is the end stopped at the start, so a
    // range can have its end before its start.
    EXPECT_DOUBLE_EQ(ruler.markerEndFraction(0), 0.15);
    release(ruler, QPoint(60, 5));
}

TEST_F(RulerTest, draggingOnAVerticalRulerStoresMirroredFractions)
{
    // Left unreversed, so the marker written as 0.25 stands at pixel 100 and the press there hits
    // it.
    Ruler ruler(nullptr, RightOfViewRuler, Axis(XAxisKind));
    sizeRuler(ruler, 400, 20);
    ruler.setMarkerStart(1, 0.25);
    ruler.setMarkerFlag(1, true);
    ruler.showMarker(1);
    QSignalSpy changed(&ruler, &Ruler::signalMarkerChanged);
    press(ruler, QPoint(5, 100));
    moveTo(ruler, QPoint(5, 140));
    release(ruler, QPoint(5, 140));
    // The marker was dragged to pixel 140, which is 0.35 along the widget and reads as 1 - 0.35.
    EXPECT_DOUBLE_EQ(ruler.markerStartFraction(1), 0.65);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
}

TEST_F(RulerTest, aRulerOfLengthZeroKeepsTheStoredFractions)
{
    Ruler ruler;
    // With length 0 no fraction can be worked back from a pixel, so the ruler has to answer from
    // the fraction it stored.
    sizeRuler(ruler, 0, 20);
    ruler.setMarkerStart(0, 0.3);
    ruler.setMarkerFlag(0, true);
    ruler.showMarker(0);
    EXPECT_DOUBLE_EQ(ruler.markerStartFraction(0), 0.3);
    QSignalSpy changed(&ruler, &Ruler::signalMarkerChanged);
    press(ruler, QPoint(0, 5));
    moveTo(ruler, QPoint(10, 5));
    release(ruler, QPoint(10, 5));
    // The drag step is reported though the fraction does not change, so a receiver must cope with
    // a signal that brings no new value.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_DOUBLE_EQ(ruler.markerStartFraction(0), 0.3);
    // Given a length again, the marker stands at its fraction.
    sizeRuler(ruler, 100, 20);
    EXPECT_DOUBLE_EQ(ruler.markerStartFraction(0), 0.3);
}

} // namespace
