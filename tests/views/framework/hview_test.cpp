// The base view's life against a real open file: what construction writes
// into the file and what destruction takes away again, the refusal of a view
// that cannot bind, the order of the view lock and the parameter lock, and
// the release of a view by a thread that holds the parameter lock.
#include "testview.h"

#include "views/framework/gridoptions.h"
#include "views/framework/hviewlock.h"
#include "views/framework/paletteregistry.h"
#include "views/framework/renderstate.h"

#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/layerproperties.h"
#include "config/preferencesbase.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/layermembernode.h"
#include "config/views/viewlist.h"

#include "param/catalogue/viewlayerentries.h"
#include "param/core/paramlist.h"

#include "support/hexception.h"

#include "common/loggederrors.h"

#include <QCoreApplication>

#include <memory>

using hmi::param::ParamLocker;

namespace {

// Fixture over a real open file that keeps the key of the file's first scan and reads back the two
// lists a view writes to: the view structures and the layers. The list accessors return bare
// pointers and take no lock, so their callers hold the parameter lock; the helpers that return
// names or keys take it themselves. Those helpers may also be called with the lock already held,
// as the last test does.
class HViewTest : public OpenFileTest
{
protected:
    void SetUp() override
    {
        // The base class comes first because the file read below is opened there.
        OpenFileTest::SetUp();
        ParamLocker locker;
        scanKey = file->configRoot()->scans()->childAt(0)->objectName();
    }

    ViewList *views() const { return file->liveDataSource()->views(); }
    hmi::param::ParamList *layers() const { return file->liveDataSource()->cursors(); }

    // Returns a copy of the names, so a test can compare them after the lock is gone. Comparing
    // the whole list also catches a structure too many.
    QStringList viewKeys() const
    {
        ParamLocker locker;
        QStringList keys;
        for (int i = 0; i < views()->childCount(); ++i)
            keys << views()->childAt(i)->objectName();
        return keys;
    }
    QStringList layerNames() const
    {
        ParamLocker locker;
        QStringList names;
        for (int i = 0; i < layers()->childCount(); ++i)
            names << layers()->childAt(i)->objectName();
        return names;
    }
    // A layer of the file's first list that reads the view.
    void addLayer(const QString &name, const QString &viewKey)
    {
        ParamLocker locker;
        // The snapshot and the commit bracket the insertion, all under one lock. The new layer
        // gets the list as its parent and its pointer is not kept; tests find it again by name.
        layers()->takeSnapshot();
        new LayerProperties(layers(), name, -1, 0, AxisPair(), viewKey);
        layers()->commitStructure();
    }

    // The key the list of views gives its next structure: the list numbers
    // its elements from one counter, by a step that two trials show.
    QString nextViewKey() const
    {
        // Two trial elements show the step, and the next number is the second plus that step:
        // names ending in 004 and 006 give 2 * 6 - 4 = 008. This relies on removal not turning the
        // counter back, and on names that end in three digits. Any further append to the list
        // makes the result stale, so call it just before the view is made.
        ParamLocker locker;
        hmi::param::Param *first = views()->append(DataViewParams::typeName());
        hmi::param::Param *second = views()->append(DataViewParams::typeName());
        const QString firstName = first->objectName();
        const QString secondName = second->objectName();
        views()->remove(second);
        views()->remove(first);
        const int digits = 3;
        const int a = firstName.right(digits).toInt();
        const int b = secondName.right(digits).toInt();
        return secondName.left(secondName.size() - digits)
            + QStringLiteral("%1").arg(2 * b - a, digits, 10, QLatin1Char('0'));
    }

    QString scanKey;
};

TEST_F(HViewTest, constructionBindsTheViewToItsFileAndScanAndDestructionUnbindsIt)
{
    {
        // Values set before construction, so that the checks below can tell copied start positions
        // and palette from untouched ones. The scope gives the lock back before the view is made.
        ParamLocker locker;
        EncodersConfig *encoders = file->configRoot()->encoders();
        encoders->scanAxis()->start()->setValueFromVariant(12.5);
        encoders->indexAxis()->start()->setValueFromVariant(-3.0);
        static_cast<PreferencesBase *>(root()->child(QStringLiteral("prefs")))
            ->defaultPalette()
            ->setValueFromVariant(QStringLiteral("Rainbow"));
    }
    auto view = std::make_unique<TestView>(fileKey, scanKey);
    ASSERT_EQ(viewKeys(), QStringList{view->viewKey()});
    {
        ParamLocker locker;
        auto *params = dynamic_cast<DataViewParams *>(views()->child(view->viewKey()));
        ASSERT_NE(params, nullptr);
        EXPECT_EQ(params->viewType(), TestView::testViewType);
        // The write tries a different value, type + 1, so an accepted write would show in the
        // check that follows even if the return value were wrong.
        EXPECT_FALSE(static_cast<Parameter::EntryA029 *>(params->viewTypeLeaf())
                         ->setValue(ThirtyFourWayChoice(TestView::testViewType + 1)))
            << "read-only";
        EXPECT_EQ(params->viewType(), TestView::testViewType);
        EXPECT_EQ(params->widget(), view.get());
        EXPECT_EQ(params->scanKey(), scanKey);
        EXPECT_EQ(params->scan(), file->configRoot()->scans()->child(scanKey));
        EXPECT_EQ(params->options()->child(QLatin1String(dataviewoptionkeys::palette))->variantValue().toString(),
                  QStringLiteral("Rainbow"));
        EXPECT_DOUBLE_EQ(params->dataPosition()->rawScanPosition()->value(), 12.5);
        EXPECT_DOUBLE_EQ(params->dataPosition()->rawIndexPosition()->value(), -3.0);
        // An own layer is named after the view's key with "_source" and a number, here the first
        // one, 1.
        EXPECT_EQ(params->masterCursor()->targetName(), view->viewKey() + QStringLiteral("_source1"));
    }
    EXPECT_TRUE(view->ownsDataSource());
    EXPECT_EQ(layerNames(), QStringList{view->dataSourcePath()});
    EXPECT_FALSE(view->hasAcquisitionData()) << "a new configuration";
    EXPECT_FALSE(view->contentDescriptor()->value()) << "narrowed by the unencoded file";
    EXPECT_EQ(view->renderMode(), TestView::firstKind);
    EXPECT_EQ(view->lastStageKind(), TestView::lastKind);
    // The display state as the reset leaves it.
    const ViewGeometry &geometry = view->geometry();
    EXPECT_EQ(QSize(geometry.width, geometry.height), QSize(0, 0));
    EXPECT_EQ(view->pixelSize(), QSize(0, 0));
    EXPECT_EQ(geometry.endIndex, 1);
    EXPECT_EQ(geometry.lastIndex, 1);
    EXPECT_EQ(geometry.valueHigh, ViewGeometry::fullScaleLevel);
    EXPECT_EQ(geometry.lineCount, 1);
    EXPECT_EQ(geometry.canvas, nullptr);
    // The geometry still has the registry's default palette, although the structure's option
    // already holds the preference set above.
    EXPECT_EQ(geometry.palette.paletteName, PaletteRegistry::defaultPaletteName());
    ASSERT_NE(geometry.gridOptions, nullptr);
    EXPECT_FALSE(geometry.gridOptions->any());
    EXPECT_FALSE(geometry.zoomMode);
    EXPECT_FALSE(geometry.overwriteLastLine);
    EXPECT_FALSE(view->zoomModeCapable());
    EXPECT_EQ(view->postConstructFlag(), 0);
    EXPECT_FALSE(view->inResizeEvent());
    EXPECT_TRUE(view->renderList().isEmpty()) << "built by the first content resize";
    EXPECT_EQ(view->dataMapping().fileKey, fileKey);
    EXPECT_EQ(view->dataMapping().scanKey, scanKey);
    EXPECT_EQ(view->dataMapping().viewKey, view->viewKey());
    // Destroyed here rather than at the end of the test, so that both lists can be checked
    // afterwards.
    view.reset();
    EXPECT_TRUE(viewKeys().isEmpty());
    EXPECT_TRUE(layerNames().isEmpty()) << "the own layer goes with the view";
}

TEST_F(HViewTest, anOwnLayerTakesTheFirstFreeNameAndAnAdoptedLayerStays)
{
    auto adopted = std::make_unique<TestView>(fileKey, scanKey);
    const QString kept = adopted->dataSourcePath();
    // Two layers named as the next view's layers 1 and 2 would be.
    addLayer(QStringLiteral("taken1"), adopted->viewKey());
    // Added under neutral names first, and renamed once the next view's key is known. Adding
    // layers leaves the list of views alone, so it does not disturb the prediction.
    addLayer(QStringLiteral("taken2"), adopted->viewKey());
    const QString stem = nextViewKey() + QStringLiteral("_source");
    {
        ParamLocker locker;
        layers()->child(QStringLiteral("taken1"))->setObjectName(stem + QStringLiteral("1"));
        layers()->child(QStringLiteral("taken2"))->setObjectName(stem + QStringLiteral("2"));
    }
    auto numbered = std::make_unique<TestView>(fileKey, scanKey);
    // Confirms the predicted key; with a wrong one the taken names would not collide and the next
    // check would mean nothing.
    ASSERT_EQ(numbered->viewKey() + QStringLiteral("_source"), stem);
    // Numbers 1 and 2 are taken, so the search ends at 3.
    EXPECT_EQ(numbered->dataSourcePath(), stem + QStringLiteral("3"));
    EXPECT_TRUE(numbered->ownsDataSource());
    // The third argument names an existing layer, which the view then reads without owning it.
    auto adopting = std::make_unique<TestView>(fileKey, scanKey, kept);
    EXPECT_FALSE(adopting->ownsDataSource());
    EXPECT_EQ(adopting->dataSourcePath(), kept);
    adopting.reset();
    numbered.reset();
    EXPECT_EQ(layerNames(), (QStringList{kept, stem + QStringLiteral("1"), stem + QStringLiteral("2")}))
        << "an adopted layer stays, an own one goes";
    EXPECT_EQ(viewKeys(), QStringList{adopted->viewKey()});
    // No view owns the two added layers, so the test removes them itself. The locker is declared
    // after the views and is therefore destroyed before them: the remaining view's destructor runs
    // without the parameter lock.
    ParamLocker locker;
    layers()->remove(layers()->child(stem + QStringLiteral("2")));
    layers()->remove(layers()->child(stem + QStringLiteral("1")));
}

TEST_F(HViewTest, aViewThatCannotBindIsRefusedAndLeavesNoStructure)
{
    struct Case
    {
        const char *what;
        QString file;
        QString scan;
    };
    // Each case has one wrong key and one valid key, so each lookup is refused on its own.
    const Case cases[] = {
        {"an unknown file", QStringLiteral("noSuchFile"), scanKey},
        {"an unknown scan", fileKey, QStringLiteral("noSuchScan")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A constructor that throws leaves no object to destroy later, so the empty lists below
        // show that the failed construction itself left nothing behind.
        EXPECT_THROW({ TestView refused(c.file, c.scan); }, HException);
        EXPECT_TRUE(tookLoggedError(QStringLiteral("not made")));
        EXPECT_TRUE(viewKeys().isEmpty());
        EXPECT_TRUE(layerNames().isEmpty());
    }
}

TEST_F(HViewTest, theViewLockReportsEachOutermostLockTakenUnderTheParameterLock)
{
    TestView view(fileKey, scanKey);
    struct Case
    {
        const char *what;
        bool parameterLockFirst;
        bool viewLockFirst;
        // The number of lock order errors the case must log.
        int errors;
    };
    const Case cases[] = {
        {"view lock alone", false, false, 0},
        {"view lock inside the parameter lock", true, false, 1},
        {"view lock nested in the view lock, inside the parameter lock", false, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Held by pointer so that a case can leave the lock out, while its release still follows
        // the scopes.
        std::unique_ptr<HViewLock> outer;
        if (c.viewLockFirst)
            outer.reset(new HViewLock(&view));
        {
            std::unique_ptr<ParamLocker> parameters;
            // The nested case takes the parameter lock too, between the two view locks. Its inner
            // view lock is then taken under the parameter lock, yet counts as no error because the
            // outer one came first.
            if (c.parameterLockFirst || c.viewLockFirst)
                parameters.reset(new ParamLocker);
            HViewLock lock(&view);
            // The depth counts nested locks: 2 with the outer lock held, otherwise 1.
            EXPECT_EQ(view.lockDepth(), c.viewLockFirst ? 2 : 1);
        }
        outer.reset();
        EXPECT_EQ(view.lockDepth(), 0);
        const QStringList errors = takeLoggedErrors();
        EXPECT_EQ(errors.filter(QStringLiteral("the view lock must come first")).size(), c.errors)
            << qPrintable(errors.join(QLatin1Char('\n')));
    }
}

TEST_F(HViewTest, aSecondShutdownDoesNothing)
{
    TestView view(fileKey, scanKey);
    view.shutdown();
    EXPECT_TRUE(view.isShutDown());
    // Declared after the view, so the lock is released before the view's destructor runs.
    ParamLocker locker;
    // A shutdown under the parameter lock is an error: this one does not run.
    view.shutdown();
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(HViewTest, aViewReleasedUnderTheParameterLockIsDeletedOnceTheLockIsFree)
{
    // A raw pointer, because release takes over the deletion; the test does not touch the view
    // after that call.
    auto *view = new TestView(fileKey, scanKey);
    {
        ParamLocker locker;
        HView::release(view);
        EXPECT_TRUE(tookLoggedError(QStringLiteral("released under the parameter lock")));
        EXPECT_EQ(viewKeys().size(), 1);
        // The event loop runs while the lock is still held: the view waits.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(viewKeys().size(), 1);
    }
    // With the lock free, delivering the posted events again completes the deletion that the first
    // delivery left waiting.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(viewKeys().isEmpty());
    EXPECT_TRUE(layerNames().isEmpty());
    // The error of the release itself was taken above, so an entry found here would come from the
    // delayed shutdown.
    EXPECT_TRUE(takeLoggedErrors().isEmpty()) << "shut down without the lock";
}

} // namespace
