// The base cursor against a real view: its id and the layer it keeps in the
// cursor or annotation list of the view's file, for exactly its lifetime,
// its points, and its two timers.
#include "testcursor.h"

#include "document/live/livedatasource.h"

#include "views/framework/axis.h"

#include "config/layers/annotationcursorproperties.h"
#include "config/layers/axiskindid.h"
#include "config/layers/layerflagparamb.h"
#include "config/layers/layerproperties.h"
#include "config/layers/regioncursorproperties.h"
#include "config/layers/twopointcursorproperties.h"

#include "param/core/paramlist.h"

#include "common/loggederrors.h"

namespace {

// The helpers read a list as the object names of its children. A cursor's layer carries the
// cursor's id as its name, so a list can be compared directly with the ids that addCursor
// returned.
class HViewCursorTest : public CursorTest
{
protected:
    // One locker spans the count and the reads, so both see the same list. The names keep the
    // order of the list, which the comparisons in the tests depend on.
    QStringList namesIn(hmi::param::ParamList *list)
    {
        hmi::param::ParamLocker locker;
        QStringList names;
        for (int i = 0; i < list->childCount(); ++i)
            names << list->childAt(i)->objectName();
        return names;
    }
    // The first entry of the cursor list is the view's own data layer and no cursor's, so mid(1)
    // leaves it out. The annotation list has no such entry and is returned whole.
    QStringList cursorLayers() { return namesIn(file->liveDataSource()->cursors()).mid(1); }
    QStringList annotationLayers() { return namesIn(file->liveDataSource()->moreCursors()); }
};

TEST_F(HViewCursorTest, aCursorKeepsItsLayerUnderTheFirstFreeIdOfItsListForItsLifetime)
{
    const QString cursorStem = view->viewKey() + QStringLiteral("_cursor");
    const QString annotationStem = view->viewKey() + QStringLiteral("_annotation");
    const QString first = manager().addCursor(selectableKind, -1);
    const QString second = manager().addCursor(selectableKind, -1);
    const QString annotation = manager().addCursor(annotationKind, -1);
    EXPECT_EQ(first, cursorStem + QStringLiteral("1"));
    EXPECT_EQ(second, cursorStem + QStringLiteral("2"));
    EXPECT_EQ(annotation, annotationStem + QStringLiteral("1")) << "its own list, its own prefix";
    EXPECT_EQ(cursorLayers(), (QStringList{first, second}));
    EXPECT_EQ(annotationLayers(), QStringList{annotation});
    {
        hmi::param::ParamLocker locker;
        LayerProperties *layer = manager().cursorAt(0)->layer();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->kindValue(), selectableKind);
        EXPECT_EQ(layer->points()->childCount(), 1);
    }

    manager().deleteCursorById(first);
    EXPECT_EQ(cursorLayers(), QStringList{second});
    // Number 1 was freed by the deletion while 2 is still in use, so the new cursor gets 1 and not
    // 3.
    EXPECT_EQ(manager().addCursor(selectableKind, -1), first) << "the first free number again";
    manager().deleteAllCursors();
    EXPECT_TRUE(cursorLayers().isEmpty());
    EXPECT_TRUE(annotationLayers().isEmpty());
}

TEST_F(HViewCursorTest, theLayerClassChoosesTheStructureAndTheListOfTheLayer)
{
    using LayerClass = HViewCursor::LayerClass;
    const struct
    {
        LayerClass layerClass;
        bool annotation;
        int points;
        QString typeName;
    } cases[] = {
        {LayerClass::plain, false, 1, LayerProperties::typeName()},
        {LayerClass::twoPoint, false, 2, TwoPointCursorProperties::typeName()},
        {LayerClass::region, false, 4, RegionCursorProperties::typeName()},
        {LayerClass::annotation, true, 4, AnnotationCursorProperties::typeName()},
    };
    for (const auto &c : cases) {
        // The cursor lives on the stack and is never registered: its layer exists right after
        // construction and leaves the list at the end of each pass, which the two checks after the
        // loop rely on. The kind is the same in every case, so the differences come from the layer
        // class, the annotation flag and the number of points.
        TestCursor cursor(view.get(), -1, manager().cursorsAxes(), annotationKind, true, c.annotation, nullptr,
                          c.layerClass, c.points);
        // The box structures find no wedge on the probe of the test's file
        // for their readings' frames: that much is logged.
        for (const QString &error : takeLoggedErrors())
            EXPECT_TRUE(error.contains(QLatin1String("no wedge"))
                        || error.contains(QLatin1String("placed at the origin")))
                << qPrintable(error);
        // Declared after the cursor, the locker is destroyed first, so the lock is free again when
        // the cursor's destructor runs.
        hmi::param::ParamLocker locker;
        LayerProperties *layer = cursor.layer();
        ASSERT_NE(layer, nullptr) << c.typeName.toStdString();
        EXPECT_EQ(layer->elementTypeName(), c.typeName);
        EXPECT_EQ(layer->points()->childCount(), c.points) << c.typeName.toStdString();
        const LiveDataSource *live = file->liveDataSource();
        hmi::param::ParamList *list = c.annotation ? live->moreCursors() : live->cursors();
        // The key is looked up with hasChild first, so child is asked only for a layer that the
        // list holds.
        EXPECT_TRUE(list->hasChild(cursor.id()) && list->child(cursor.id()) == layer) << c.typeName.toStdString();
    }
    EXPECT_TRUE(cursorLayers().isEmpty());
    EXPECT_TRUE(annotationLayers().isEmpty());
}

TEST_F(HViewCursorTest, aLayerFollowsTheDataPositionUnlessAnAxisIsTheScanASecondXOrAPlainAxis)
{
    // Each row gives the kinds of the first and the second axis and whether the layer follows. One
    // excluding kind is enough, in either place: the second x axis stands second in its row, the
    // plain axis first in its own, and both rows give false.
    const struct
    {
        int first;
        int second;
        bool follows;
    } cases[] = {{XAxisKind, ZAxisKind, true},
                 {FocalLawAxisKind, MetalPathAxisKind, true},
                 {SecondYAxisKind, ZAxisKind, false},
                 {XAxisKind, SecondXAxisKind, false},
                 {PlainAxisKind, AmplitudeAxisKind, false},
                 {YAxisKind, AmplitudeAxisKind, true}};
    for (const auto &c : cases) {
        TestCursor cursor(view.get(), -1,
                          AxisPair(Axis(TenWayChoice(c.first)), Axis(TenWayChoice(c.second)), false, false, false),
                          selectableKind, true, false, nullptr);
        hmi::param::ParamLocker locker;
        EXPECT_EQ(cursor.layer()->followSource()->value(), c.follows) << "axes " << c.first << " and " << c.second;
    }
    // A pair without axes contains none of the excluding kinds, so the layer follows.
    TestCursor withoutAxes(view.get(), -1, AxisPair(), selectableKind, true, false, nullptr);
    hmi::param::ParamLocker locker;
    EXPECT_TRUE(withoutAxes.layer()->followSource()->value());
}

TEST_F(HViewCursorTest, aCursorWhoseLayerIsGoneStillEnds)
{
    addCursors({selectableKind});
    {
        hmi::param::ParamLocker locker;
        hmi::param::ParamList *list = file->liveDataSource()->cursors();
        // The layer leaves the list while its cursor lives on, so the deletion below meets an id
        // that the list no longer has.
        list->remove(list->child(manager().cursorAt(0)->id()));
    }
    manager().deleteAllCursors();
    EXPECT_EQ(manager().count(), 0);
    EXPECT_TRUE(cursorLayers().isEmpty());
}

TEST_F(HViewCursorTest, theTimersRunAsTheirRolesSay)
{
    addCursors({selectableKind});
    HViewCursor *cursor = manager().cursorAt(0);
    EXPECT_TRUE(cursor->flushTimer().isActive());
    EXPECT_EQ(cursor->flushTimer().interval(), 250);
    // The timer has to repeat: a single shot would commit the pending points of one period only.
    EXPECT_FALSE(cursor->flushTimer().isSingleShot());
    EXPECT_FALSE(cursor->blinkTimer()->isActive()) << "blinking starts with a selection";
    EXPECT_FALSE(cursor->blinkPhase());
    // The phase is toggled by hand, so the check needs no running timer; the second call brings it
    // back to false.
    cursor->toggleBlink();
    EXPECT_TRUE(cursor->blinkPhase());
    cursor->toggleBlink();
    EXPECT_FALSE(cursor->blinkPhase());
    cursor->setLastPointActive(true);
    EXPECT_FALSE(cursor->isLastPointActive()) << "a one-point cursor has no last point to move";
}

TEST_F(HViewCursorTest, keyboardStepsFollowTheAxesOfTheLayer)
{
    struct Case
    {
        const char *what;
        int firstKind;
        bool forward;
        QString valueStep;
        QString firstStep;
    };
    // The sign of the journal's first number follows the direction. The second number depends on
    // the axes: with amplitude (kind 5) first, both calls give 1; with x (kind 0) first, the value
    // step gives 2 and the first-axis step 1.
    const Case cases[] = {
        {"amplitude first, forward", 5, true, QStringLiteral("step 1 1"), QStringLiteral("step 1 1")},
        {"x first, back", 0, false, QStringLiteral("step -1 2"), QStringLiteral("step -1 1")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        manager().deleteAllCursors();
        // The axes are set before the cursor is added, because a new cursor takes the axes that
        // the manager holds at that moment.
        manager().setCursorsAxes(AxisPair(Axis(TenWayChoice(c.firstKind)), Axis(YAxisKind), false, false, false));
        addCursors({selectableKind});
        HViewCursor *cursor = manager().cursorAt(0);
        EXPECT_EQ(cursor->cursorAxes().first()->kind(), c.firstKind);
        cursor->stepAlongValueAxis(c.forward);
        cursor->stepAlongFirstAxis(c.forward);
        EXPECT_EQ(journal,
                  (QStringList{c.valueStep + QLatin1Char(' ') + cursor->id(),
                               c.firstStep + QLatin1Char(' ') + cursor->id()}));
    }
}

TEST_F(HViewCursorTest, aCursorWithoutItsLayerReadsTheAxesXAndZ)
{
    // Not snapping to data: the file's scan has no beams to snap to.
    manager().setCursorsAxes(AxisPair(Axis(AmplitudeAxisKind), Axis(YAxisKind), false, true, true));
    addCursors({selectableKind});
    HViewCursor *cursor = manager().cursorAt(0);
    {
        hmi::param::ParamLocker locker;
        hmi::param::ParamList *list = file->liveDataSource()->cursors();
        list->remove(list->child(cursor->id()));
    }
    // The axes set above are amplitude and y with two options on. Falling back to x (0) and z (2)
    // with every option off can therefore not be mistaken for the axes the cursor was made with.
    const AxisPair axes = cursor->cursorAxes();
    EXPECT_TRUE(tookLoggedError(QStringLiteral("reads no axes")));
    ASSERT_NE(axes.first(), nullptr);
    EXPECT_EQ(axes.first()->kind(), 0);
    EXPECT_EQ(axes.second()->kind(), 2);
    EXPECT_FALSE(axes.option1() || axes.option2() || axes.option3());
}

} // namespace
