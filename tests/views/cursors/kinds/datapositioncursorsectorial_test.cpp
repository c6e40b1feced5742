// The data position cursor on the sectorial views of a recorded secondary
// TFM scan: it stands where the angular cursor of its data source points
// across, and stays linked to it, while the scan's sample axis starts at the
// probe; on other views and scans it keeps its own place.
#include "views/cursors/kinds/datapositioncursor.h"

#include "../../framework/testview.h"
#include "../../viewdatafile.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/angularcursor.h"
#include "views/framework/axis.h"

#include "config/layers/axiskindid.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/scantypes/scantypes.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "common/loggederrors.h"

#include <memory>

namespace datapositioncursorsectorialtest {

using hmi::param::ParamLocker;

// Fixture for a data file whose scan is of the type writtenScanType() names. The derived beam scan
// fixture overrides that one method, so both tests run the same helpers and differ in the scan
// they read. Cursor pointers from cursorOfKind() are reached through the view, so they go stale as
// soon as `view` is replaced.
class SecondaryTfmDataFileTest : public ViewDataFileTest
{
protected:
    void SetUp() override
    {
        ViewDataFileTest::SetUp();
        DataPositionCursor::registerKind();
        AngularCursor::registerKind();
    }

    void TearDown() override
    {
        // The view goes first, while both cursor kinds are still registered and the base fixture's
        // data file is still there.
        view.reset();
        for (int kind : {DataPositionCursor::dataPositionKind, AngularCursor::kind})
            HViewCursorManager::registerKind(kind, nullptr);
        ViewDataFileTest::TearDown();
    }

    QString writtenScanType() const override { return SecondaryTfmScan::typeName(); }

    // Sets the start of the sample axis and reads it back, so a leaf that limited or refused the
    // value fails here and not in a later comparison. The assertions leave this helper only; the
    // calling test runs on.
    void setSampleAxisStart(double start)
    {
        ParamLocker locker;
        auto *leaf = dynamic_cast<hmi::param::Leaf *>(scan()->scanParameters()->startPath());
        ASSERT_TRUE(leaf);
        leaf->setValueFromVariant(start);
        ASSERT_DOUBLE_EQ(leaf->variantValue().toDouble(), start);
    }

    // Adds a cursor and finds it again by its id. The data position goes through the view's own
    // single-cursor method, the angular cursor straight through the manager. An empty id, meaning
    // nothing was added, gives null, which callers must check.
    HViewCursor *cursorOfKind(int kind)
    {
        const QString id = kind == DataPositionCursor::dataPositionKind ? view->addSingleKind11Cursor(-1)
                                                                        : view->cursorManager().addCursor(kind, -1);
        if (id.isEmpty())
            return nullptr;
        return view->cursorManager().cursorAt(view->cursorManager().indexOfCursor(id));
    }

    // Reads the cursor's place across under a lock of its own, so the tests call it outside their
    // locked blocks.
    static double xOf(HViewCursor *cursor)
    {
        ParamLocker locker;
        return Axis(XAxisKind).value(*cursor->layer()->point(0));
    }

    // Moves the cursor to another law at the sample it already has, so that only the law differs
    // between two readings.
    static void putOnLaw(HViewCursor *cursor, int law)
    {
        ParamLocker locker;
        CursorMeasurements *point = cursor->layer()->point(0);
        point->setIndexes(point->record().sampleIndex, law);
    }

    std::unique_ptr<TestView> view;
};

TEST_F(SecondaryTfmDataFileTest, onASectorialViewTheDataPositionStandsWhereTheAngularCursorPoints)
{
    {
        ParamLocker locker;
        ASSERT_EQ(scan()->scanParameters()->scanKind()->currentKind(), SecondaryTfmScanKind);
    }
    const struct
    {
        const char *what;
        int viewType;
        double sampleAxisStart;
        bool follows;
    } cases[] = {
        {"the sectorial view", DataPositionCursor::sectorialViewType, 0.0, true},
        {"the true-depth sectorial view", DataPositionCursor::trueDepthSectorialViewType, 0.0, true},
        {"a sample axis off the probe", DataPositionCursor::sectorialViewType, 5.0, false},
        {"another view type", TestView::testViewType, 0.0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        setSampleAxisStart(c.sampleAxisStart);
        // The new view is constructed before reset() deletes the previous one, so for a moment two
        // views of the same scan exist.
        view.reset(new TestView(fileKey, scanKey, QString(), c.viewType));
        ASSERT_TRUE(view->hasAcquisitionData());
        HViewCursor *angular = cursorOfKind(AngularCursor::kind);
        ASSERT_TRUE(angular);
        // Placed before the data position is added, so a cursor that follows has to pick up this
        // place when it is created.
        putOnLaw(angular, 1);
        const double first = xOf(angular);
        HViewCursor *position = cursorOfKind(DataPositionCursor::dataPositionKind);
        ASSERT_TRUE(position);
        const double own = xOf(position);
        if (c.follows) {
            EXPECT_DOUBLE_EQ(own, first);
        } else {
            // If both stood at the same place by chance, the checks below could not tell a cursor
            // that follows from one that stays.
            ASSERT_NE(own, first);
        }
        EXPECT_DOUBLE_EQ(xOf(angular), first) << "the angular cursor stays where it is";
        // The angular cursor moves to another law: the data position goes
        // with it only where it follows.
        putOnLaw(angular, viewdatafile::kBeams - 1);
        const double second = xOf(angular);
        ASSERT_NE(second, first) << "the laws lie apart across";
        // A following cursor must now read the second place without having been touched itself;
        // the others must still read the place they had when added.
        EXPECT_DOUBLE_EQ(xOf(position), c.follows ? second : own);
    }
}

// The same views of a beam scan: the data position keeps its own place.
class BeamScanDataFileTest : public SecondaryTfmDataFileTest
{
protected:
    QString writtenScanType() const override { return QString(); }
};

TEST_F(BeamScanDataFileTest, onTheSectorialViewsOfAnotherScanKindTheDataPositionKeepsItsPlace)
{
    {
        ParamLocker locker;
        ASSERT_NE(scan()->scanParameters()->scanKind()->currentKind(), SecondaryTfmScanKind);
    }
    // With the sample axis at the probe, the secondary TFM scan's cursor follows on both of these
    // views, so the scan kind is the one condition that differs here.
    setSampleAxisStart(0.0);
    for (int type : {DataPositionCursor::sectorialViewType, DataPositionCursor::trueDepthSectorialViewType}) {
        SCOPED_TRACE(type);
        view.reset(new TestView(fileKey, scanKey, QString(), type));
        HViewCursor *angular = cursorOfKind(AngularCursor::kind);
        ASSERT_TRUE(angular);
        putOnLaw(angular, 1);
        HViewCursor *position = cursorOfKind(DataPositionCursor::dataPositionKind);
        ASSERT_TRUE(position);
        const double own = xOf(position);
        ASSERT_NE(own, xOf(angular));
        // The angular cursor is moved after the data position was read, so a link between them
        // would show as a change in `own`.
        putOnLaw(angular, viewdatafile::kBeams - 1);
        EXPECT_DOUBLE_EQ(xOf(position), own);
    }
}

} // namespace datapositioncursorsectorialtest
