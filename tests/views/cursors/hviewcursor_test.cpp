// The base cursor against a real view: its id and the layer it keeps in the
// cursor or annotation list of the view's file, for exactly its lifetime,
// its points, and its two timers.
#include "testcursor.h"

#include "document/live/livedatasource.h"

#include "config/layers/layerproperties.h"

#include "param/core/paramlist.h"

namespace {

class HViewCursorTest : public CursorTest
{
protected:
    QStringList namesIn(hmi::param::ParamList *list)
    {
        hmi::param::ParamLocker locker;
        QStringList names;
        for (int i = 0; i < list->childCount(); ++i)
            names << list->childAt(i)->objectName();
        return names;
    }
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
    EXPECT_EQ(manager().addCursor(selectableKind, -1), first) << "the first free number again";
    manager().deleteAllCursors();
    EXPECT_TRUE(cursorLayers().isEmpty());
    EXPECT_TRUE(annotationLayers().isEmpty());
}

TEST_F(HViewCursorTest, aCursorWhoseLayerIsGoneStillEnds)
{
    addCursors({selectableKind});
    {
        hmi::param::ParamLocker locker;
        hmi::param::ParamList *list = file->liveDataSource()->cursors();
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
    EXPECT_FALSE(cursor->flushTimer().isSingleShot());
    EXPECT_FALSE(cursor->blinkTimer()->isActive()) << "blinking starts with a selection";
    EXPECT_FALSE(cursor->blinkPhase());
    cursor->toggleBlink();
    EXPECT_TRUE(cursor->blinkPhase());
    cursor->toggleBlink();
    EXPECT_FALSE(cursor->blinkPhase());
    cursor->setLastPointActive(true);
    EXPECT_FALSE(cursor->isLastPointActive()) << "a one-point cursor has no last point to move";
}

} // namespace
