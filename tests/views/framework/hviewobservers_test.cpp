// A real view's change flags: what they watch after a subscription, that a
// change raises the flag at once while its handler runs later from the event
// loop, once, and how a subscription fails.
#include "testview.h"

#include "config/analysisstateleaf.h"
#include "config/configflags.h"
#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/encoders/encodersleaves.h"
#include "config/inspection/encoderboundleaves.h"
#include "config/inspection/inspectionconfig.h"
#include "config/layers/axiskindid.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/part/partconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/view3dparams.h"
#include "config/views/viewlist.h"

#include "document/live/livedatasource.h"

#include "param/core/nodeset.h"
#include "param/core/paramexception.h"
#include "param/core/paramref.h"
#include "param/core/paramsys.h"
#include "param/units/unitsystem.h"
#include "param/units/unitsystemleaf.h"
#include "param/values/boolleaf.h"

#include "common/loggederrors.h"

#include <QCoreApplication>
#include <QSet>

#include <functional>
#include <memory>

using hmi::param::ParamLocker;

namespace hviewobserverstest {

// These numbers go in raw: the first two as a TenWayChoice that makes an Axis, the last two as
// values written to the scan's settings and expected back unchanged in the view's data mapping.
constexpr int xKind = 0;
constexpr int secondXKind = 7;
constexpr int rectifiedMode = 2;
constexpr int oneWayTime = 3;

// The test view with the data dimensions and side axes it is given and a
// count of its palette and position handlers' runs.
class ObservedView : public TestView
{
public:
    using TestView::TestView;

    // Built anew from kinds at each call, so a test that changes kinds has to subscribe again
    // before the watched sets follow.
    QList<DataDimension> dataDimensions() const override
    {
        QList<DataDimension> dimensions;
        for (const int kind : kinds) {
            DataDimension dimension;
            dimension.axisKind = kind;
            dimensions.append(dimension);
        }
        return dimensions;
    }

    // Counts the run and then does the real work, so the view behaves as it would without the
    // counter.
    void applyPaletteOptions() override
    {
        ++paletteRuns;
        TestView::applyPaletteOptions();
    }

    // A negative kind leaves the side to TestView; 0 could not serve as that mark, since it is the
    // x axis.
    Axis axisOfSide1() override { return side1Kind < 0 ? TestView::axisOfSide1() : Axis(TenWayChoice(side1Kind)); }
    Axis axisOfSide2() override { return side2Kind < 0 ? TestView::axisOfSide2() : Axis(TenWayChoice(side2Kind)); }

    void followDataSourcePosition() override
    {
        ++positionRuns;
        TestView::followDataSourcePosition();
    }

    // Lets a test put the view into a mode that differs from the file's, so that a later re-read
    // can be told from no read at all.
    void forceFileMode(int mode) { setFileMode(mode); }

    // This and the two side kinds are to be set before subscribeParameters, which takes them into
    // account.
    QList<int> kinds;
    int side1Kind = -1;
    int side2Kind = -1;
    int paletteRuns = 0;
    int positionRuns = 0;
};

// Opens a file with a scan and puts an ObservedView on it. The helpers take the lock themselves
// and hand out flags, watched nodes and points; a typical test subscribes, calls settle, changes
// one parameter and looks before and after processEvents.
class HViewObserversTest : public OpenFileTest
{
protected:
    void SetUp() override
    {
        OpenFileTest::SetUp();
        {
            ParamLocker locker;
            // Tests that rebuild the view use this key again.
            scanKey = file->configRoot()->scans()->childAt(0)->objectName();
        }
        view.reset(new ObservedView(fileKey, scanKey));
    }

    void TearDown() override
    {
        // The view goes before the base closes the file whose parameters it watches.
        view.reset();
        OpenFileTest::TearDown();
    }

    // Reads the flag as it stands and neither runs nor queues a handler, so it can be asked
    // between a change and the event loop.
    bool flagRaised(int flag) const
    {
        ParamLocker locker;
        return view->changeFlag(flag)->variantValue().toBool();
    }

    QList<hmi::param::Param *> watched(int flag) const
    {
        ParamLocker locker;
        // Copied into a list so that the set can be compared after the lock is gone and after a
        // later subscription has changed it.
        const hmi::param::NodeSet::Members members = view->changeFlag(flag)->watchedParams().members();
        return QList<hmi::param::Param *>(members.cbegin(), members.cend());
    }

    // What the rendering flag watches besides the coordinates: the scan's
    // gain and interface gate, and the view's gate indication.
    QList<hmi::param::Param *> decoderInputs() const
    {
        ParamLocker locker;
        // Five nodes come from the scan's entry and one from the view's options, six in all;
        // watchedCoordinates takes exactly these away.
        KindTaggedNode *entry = file->configRoot()->scans()->typedChild(scanKey);
        QList<hmi::param::Param *> nodes;
        for (const char *key : {"gain", "iftActive", "iftGateStart", "iftGateRange", "iftGateThreshold"})
            nodes.append(entry->child(QLatin1String(key)));
        nodes.append(view->viewParams()->options()->child(QLatin1String(dataviewoptionkeys::viewGateIndication)));
        return nodes;
    }
    // The coordinates of points that the rendering flag watches.
    QList<hmi::param::Param *> watchedCoordinates() const
    {
        // Removing an input also checks that it was watched, so a missing one fails the test here.
        // What remains, for instance one node when x is the sole dimension, is taken as
        // coordinates.
        QList<hmi::param::Param *> nodes = watched(HView::renderRequestFlag);
        for (hmi::param::Param *input : decoderInputs()) {
            EXPECT_TRUE(nodes.removeOne(input)) << qPrintable(input->objectName());
        }
        return nodes;
    }

    // The point is read from the layer that is the view's data source. It is returned after the
    // lock is released, so callers lock again to use its coordinates.
    CursorMeasurements *firstPoint() const
    {
        ParamLocker locker;
        return static_cast<LayerProperties *>(view->dataSourceNode())->point(0);
    }

    // Lowers every flag and takes what the event loop holds, so that a test
    // starts from a quiet view.
    void settle()
    {
        // Pending handlers run first and without the lock held here. Left in the queue, they would
        // run at the test's own processEvents and spoil its counts. Lowering the flags afterwards
        // makes the next change a visible rise from false.
        QCoreApplication::processEvents();
        ParamLocker locker;
        for (int flag = 0; flag < HView::changeFlagCount; ++flag)
            static_cast<hmi::param::BoolLeaf *>(view->changeFlag(flag))->setValue(false);
    }

    QString scanKey;
    std::unique_ptr<ObservedView> view;
};

// Takes one view through a table of changes. In each row the flag must be up and the effect still
// absent right after the change; after the event loop the effect is there and the flag is down.
TEST_F(HViewObserversTest, EachFlagIsRaisedByItsParameterAndLoweredLaterByItsHandler)
{
    // With x as a data dimension the rendering flag watches the point's x coordinate, which the
    // first case changes.
    view->kinds = {xKind};
    struct Case
    {
        const char *what;
        int flag;
        std::function<void()> change;
        // Must be false between the change and the event loop, so it tests something that the
        // handler alone brings about.
        std::function<bool()> handled;
    };
    // The rows share one view and one file, and a change stays in place for the rows after it. A
    // new row must therefore pick a value that differs from what earlier rows have left.
    const Case cases[] = {
        {"a coordinate of the data source's point", HView::renderRequestFlag,
         [this] {
             ParamLocker locker;
             // Adds to the present value, so that the coordinate changes wherever the point
             // stands.
             Axis(TenWayChoice(xKind)).setValue(*firstPoint(), Axis(TenWayChoice(xKind)).value(*firstPoint()) + 3.0);
             // The blank scan has no beams to place the point on; its
             // coordinate changes all the same.
             EXPECT_TRUE(tookLoggedError(QStringLiteral("has no beams")));
         },
         [this] { return !flagRaised(HView::renderRequestFlag); }},
        {"the unit system", HView::displaySettingsFlag,
         [] {
             ParamLocker locker;
             // A choice takes its index as an unsigned number.
             hmi::param::unitSystemLeaf()->setValueFromVariant(uint(ImperialUnitSystem));
         },
         [this] { return view->dataMapping().globalDisplayOption == ImperialUnitSystem; }},
        {"the scan's display unit", HView::displaySettingsFlag,
         [this] {
             // The setting is reached through SourceScan, a wrapper around the scan's entry, while
             // the handler's result is read from the view's mapping.
             ParamLocker locker;
             SourceScan(*file->configRoot()->scans()->typedChild(scanKey))
                 .modeSetting()
                 ->setValueFromVariant(uint(oneWayTime));
         },
         [this] { return view->dataMapping().scanDisplayOption == oneWayTime; }},
        {"the part's thickness", HView::partValuesFlag,
         [this] {
             // 17.5 is held exactly in binary, so the comparison with the cached thickness below
             // can use plain equality.
             ParamLocker locker;
             file->configRoot()->part()->thickness()->setValueFromVariant(17.5);
         },
         [this] { return view->cachedThickness() == 17.5; }},
        {"the upper palette bound", 6,
         [this] {
             // The handler leaves its count as evidence: paletteRuns is set to 0 before the change
             // and must be exactly 1 after the event loop.
             ParamLocker locker;
             view->viewParams()
                 ->options()
                 ->child(QLatin1String(dataviewoptionkeys::highThresholdBase))
                 ->setValueFromVariant(80.0);
         },
         [this] { return view->paletteRuns == 1; }},
        {"the view's overlay option", HView::dataMappingFlag,
         [this] {
             // Writes the opposite of what the view has cached, so this is a change whatever the
             // default is.
             ParamLocker locker;
             view->viewParams()
                 ->options()
                 ->child(QLatin1String(dataviewoptionkeys::partOverlay))
                 ->setValueFromVariant(!view->geometry().overlayEnabled);
         },
         [this] {
             // Compares the cached value with the option. The two disagree from the inversion
             // until the handler has copied the option over.
             ParamLocker locker;
             return view->geometry().overlayEnabled
                 == view->viewParams()
                        ->options()
                        ->child(QLatin1String(dataviewoptionkeys::partOverlay))
                        ->variantValue()
                        .toBool();
         }},
        {"the scan's gain", HView::renderRequestFlag,
         [this] {
             // The rendering handler leaves no value to compare here, so the lowered flag itself
             // is the sign that it has run.
             ParamLocker locker;
             file->configRoot()->scans()->typedChild(scanKey)->child(QStringLiteral("gain"))->setValueFromVariant(7.5);
         },
         [this] { return !flagRaised(HView::renderRequestFlag); }},
        {"the view's extraction resolution", HView::dataMappingFlag,
         [this] {
             // The option holds a choice, not a step: index 1 must arrive in the geometry as
             // fineLineStep.
             ParamLocker locker;
             view->viewParams()
                 ->options()
                 ->child(QLatin1String(dataviewoptionkeys::extractionResolution))
                 ->setValueFromVariant(1u);
         },
         [this] { return view->geometry().lineStep == DataViewOptions::fineLineStep; }},
        {"the scan's rectification", HView::dataMappingFlag,
         [this] {
             ParamLocker locker;
             SourceScan(*file->configRoot()->scans()->typedChild(scanKey))
                 .rectificationSetting()
                 ->setValueFromVariant(rectifiedMode);
         },
         [this] { return view->dataMapping().rectified == rectifiedMode; }},
        {"the encoder set-up", HView::scanAxisFlag,
         [this] {
             // A first frame count reaches the hook, which a view type sets.
             view->setMappingHook(HView::LineBufferSizing::byFrames);
             ParamLocker locker;
             // One encoder axis is expected as a count of 1 in the mapping once the scan-axis
             // handler has run.
             file->configRoot()->encoders()->setup()->setValue(FourWayChoiceK(OneAxisEncoderSetup));
         },
         [this] { return view->dataMapping().encodedAxisCount == 1; }},
        {"an explicit request of a re-layout", HView::layoutFlag, [this] { view->raiseLayoutFlag(); },
         [this] { return !flagRaised(HView::layoutFlag); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Subscribing anew for each row also shows that repeated subscriptions do not make the
        // handlers run more often: the palette row comes after several of them and still counts
        // one run.
        view->subscribeParameters();
        settle();
        // Reset after settle, because settle may itself run the palette handler.
        view->paletteRuns = 0;
        c.change();
        EXPECT_TRUE(flagRaised(c.flag)) << "raised by the change itself";
        EXPECT_FALSE(c.handled()) << "the handler waits for the event loop";
        QCoreApplication::processEvents();
        EXPECT_TRUE(c.handled());
        EXPECT_FALSE(flagRaised(c.flag)) << "the handler lowers its flag";
    }
}

// Subscribing has to be repeatable: the second call must neither add to the watched sets nor
// connect the handlers twice.
TEST_F(HViewObserversTest, SubscribingAgainKeepsTheWatchedSetsAndOneConnection)
{
    view->kinds = {xKind};
    view->subscribeParameters();
    QList<QList<hmi::param::Param *>> first;
    for (int flag = 0; flag < HView::changeFlagCount; ++flag)
        first.append(watched(flag));
    view->subscribeParameters();
    // Compared as lists, so the order of the members has to stay the same as well.
    for (int flag = 0; flag < HView::changeFlagCount; ++flag)
        EXPECT_EQ(watched(flag), first.at(flag)) << "flag " << flag;
    // Guards the comparison above from passing with nothing watched; this is the flag that the
    // palette bound raises below.
    EXPECT_FALSE(first.at(6).isEmpty());
    settle();
    view->paletteRuns = 0;
    {
        ParamLocker locker;
        view->viewParams()
            ->options()
            ->child(QLatin1String(dataviewoptionkeys::lowThresholdBase))
            ->setValueFromVariant(20.0);
    }
    QCoreApplication::processEvents();
    // A second connection would show as two runs for the one change.
    EXPECT_EQ(view->paletteRuns, 1);
}

// Without acquisition data, a second x dimension adds nothing to the rendering flag, whether alone
// or beside x.
TEST_F(HViewObserversTest, AConfigurationFileFollowsNoSecondXCoordinateThroughTheRenderingFlag)
{
    struct Case
    {
        QList<int> kinds;
        bool watchesPoint;
    };
    // The rows run on one view, so they also show that former coordinates are dropped: x is
    // watched after the second row and must be gone after the third. In the fourth, with both
    // kinds, exactly one node remains.
    const Case cases[] = {{{}, false}, {{xKind}, true}, {{secondXKind}, false}, {{secondXKind, xKind}, true}};
    // The rule holds for a file with configuration only, so that premise is checked first.
    ASSERT_FALSE(view->hasAcquisitionData());
    for (const Case &c : cases) {
        view->kinds = c.kinds;
        view->subscribeParameters();
        hmi::param::Param *xNode = nullptr;
        {
            ParamLocker locker;
            xNode = Axis(TenWayChoice(xKind)).watchNode(*firstPoint());
        }
        const QList<hmi::param::Param *> coordinates = watchedCoordinates();
        EXPECT_EQ(coordinates.contains(xNode), c.watchesPoint) << c.kinds.size();
        // The count catches a second x node that slipped in, which looking for the x node alone
        // would miss.
        EXPECT_EQ(coordinates.size(), c.watchesPoint ? 1 : 0) << c.kinds.size();
    }
}

// The counterpart of the configuration-file test: with acquisition data the second x coordinate is
// watched too.
TEST_F(HViewObserversTest, ADataFileFollowsEveryCoordinateThroughTheRenderingFlag)
{
    QString scanKey;
    // The view is taken down before the file is marked as holding data, and a new one is made
    // afterwards that sees the mark from the start.
    view.reset();
    {
        ParamLocker locker;
        file->configRoot()->acquisitionDataFlag()->setValue(true);
        scanKey = file->configRoot()->scans()->childAt(0)->objectName();
    }
    view.reset(new ObservedView(fileKey, scanKey));
    ASSERT_TRUE(view->hasAcquisitionData());
    view->kinds = {secondXKind};
    view->subscribeParameters();
    hmi::param::Param *secondXNode = nullptr;
    {
        ParamLocker locker;
        secondXNode = Axis(TenWayChoice(secondXKind)).watchNode(*firstPoint());
    }
    // A null node would make the comparison below meaningless.
    ASSERT_NE(secondXNode, nullptr);
    EXPECT_EQ(watchedCoordinates(), QList<hmi::param::Param *>{secondXNode});
}

// Builds the expected set from the encoder set-up and the presence of data and compares it whole,
// so a node too many fails as surely as one too few.
TEST_F(HViewObserversTest, TheScanAxisFlagWatchesWhatTheEncoderSetUpAndTheDataLetTheRefreshRead)
{
    struct Case
    {
        const char *what;
        int setup;
        bool acquisitionData;
    };
    // The expected sets grow down the table to 1, 3, 4, 5 and 8 nodes.
    const Case cases[] = {
        {"no encoder, configuration only", NoEncoderSetup, false},
        {"no encoder, data file", NoEncoderSetup, true},
        {"one axis, configuration only", OneAxisEncoderSetup, false},
        {"one axis, data file", OneAxisEncoderSetup, true},
        {"two axes, data file", TwoAxisEncoderSetup, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Without a view in place, the set-up and the data mark can change unwatched; the view
        // made next starts from the row's state.
        view.reset();
        {
            ParamLocker locker;
            file->configRoot()->acquisitionDataFlag()->setValue(c.acquisitionData);
            file->configRoot()->encoders()->setup()->setValue(FourWayChoiceK(c.setup));
        }
        view.reset(new ObservedView(fileKey, scanKey));
        QSet<hmi::param::Param *> expected;
        {
            ParamLocker locker;
            ConfigRoot *root = file->configRoot();
            EncodersConfig *encoders = root->encoders();
            hmi::param::Param *frameStart =
                view->viewParams()->options()->child(QLatin1String(dataviewoptionkeys::frameStart));
            // Watched in all rows, since a change of set-up decides which of the other nodes
            // matter.
            expected.insert(encoders->setup());
            // Without an encoder the frames take the place of an axis: their count and the first
            // frame shown join the set-up, three nodes in all. Without data neither is watched.
            if (c.setup == NoEncoderSetup && c.acquisitionData)
                expected += {root->inspection()->encodedFrameCount(), frameStart};
            // Any encoder brings in three values of the scan axis; the first frame is added just
            // for a data file, which gives 4 or 5 nodes.
            if (c.setup != NoEncoderSetup) {
                EncoderAxisConfig *scanAxis = encoders->scanAxis();
                expected += {scanAxis->step(), scanAxis->start(), scanAxis->positionCount()};
                if (c.acquisitionData)
                    expected.insert(frameStart);
            }
            // The index axis adds its start, step and stop. It is described by a stop, where the
            // scan axis has a count of positions.
            if (c.setup == TwoAxisEncoderSetup) {
                EncoderAxisConfig *indexAxis = encoders->indexAxis();
                expected += {indexAxis->start(), indexAxis->step(), indexAxis->stop()};
            }
        }
        view->subscribeParameters();
        const QList<hmi::param::Param *> nodes = watched(HView::scanAxisFlag);
        // Compared as sets, because the order in which the nodes are registered does not matter
        // here.
        EXPECT_EQ(QSet<hmi::param::Param *>(nodes.cbegin(), nodes.cend()), expected);
    }
}

// A data source name that resolves to nothing makes subscribeParameters throw, and the lock it
// took must be released on the way out, or later users of the parameters would be blocked.
TEST_F(HViewObserversTest, AnUnresolvedDataSourceRaisesAndFreesTheLock)
{
    {
        ParamLocker locker;
        view->viewParams()->masterCursor()->setTargetName(QStringLiteral("no such layer"));
    }
    EXPECT_THROW(view->subscribeParameters(), hmi::param::ParamException);
    EXPECT_FALSE(hmi::param::ParamSys::isLockedByCurrentThread());
    // The points of the view's own layer, which now reads no scan, complain
    // as the view goes.
    view.reset();
    // The view is destroyed in the test body and not left to TearDown, so that its messages can be
    // taken here.
    EXPECT_TRUE(tookLoggedErrorsOf({QStringLiteral("reads no scan"), QStringLiteral("stays in file")}));
}

} // namespace hviewobserverstest

namespace hviewobserverstest {

// Swaps the view's structure for one of another type under the same key. The next subscription
// must report this and empty all the flags.
TEST_F(HViewObserversTest, AViewStructureOfAnotherTypeLeavesTheFlagsUnwatched)
{
    view->kinds = {xKind};
    // Subscribed properly first, so that the flags have something to lose.
    view->subscribeParameters();
    {
        ParamLocker locker;
        ViewList *views = file->liveDataSource()->views();
        // The old structure has to leave the list before the new one enters, as both carry the
        // same key.
        views->remove(views->child(view->viewKey()));
        // Named as the view's own was, so that the view finds it by its key.
        auto *other = new View3DParams(nullptr, view->viewKey());
        other->setParentParam(views);
        // Confirms that a look-up by the view's key now finds the foreign structure; otherwise the
        // test would prove nothing.
        ASSERT_EQ(views->child(view->viewKey()), other);
    }
    EXPECT_TRUE(
        tookLoggedErrorsOf({QStringLiteral("reads no scan"), QStringLiteral("cannot watch the list of the element")}));
    view->subscribeParameters();
    EXPECT_TRUE(tookLoggedError(QStringLiteral("its view structure is of another type")));
    for (int flag = 0; flag < HView::changeFlagCount; ++flag)
        EXPECT_TRUE(watched(flag).isEmpty()) << "flag " << flag;
    view.reset();
    EXPECT_TRUE(tookLoggedError(QStringLiteral("stays in file")));
}

// The position handler runs for a second y or second x on side 1 if that same coordinate changes,
// and for a plain axis on side 2 if the second y changes. The other pairings leave it alone.
TEST_F(HViewObserversTest, ASideOfASecondOrPlainAxisFollowsThePointsPositionDirectly)
{
    struct Case
    {
        const char *what;
        int side1;
        int side2;
        int changedKind;
        bool follows;
    };
    // The last two rows are near misses: a second x on side 2 and a plain axis on side 1 do not
    // make the view follow, so the side matters as well as the kind.
    const Case cases[] = {
        {"x and metal path, second y changed", XAxisKind, MetalPathAxisKind, SecondYAxisKind, false},
        {"x and metal path, second x changed", XAxisKind, MetalPathAxisKind, SecondXAxisKind, false},
        {"plain side 2, second y changed", XAxisKind, PlainAxisKind, SecondYAxisKind, true},
        {"second y side 1, second y changed", SecondYAxisKind, XAxisKind, SecondYAxisKind, true},
        {"second x side 1, second x changed", SecondXAxisKind, XAxisKind, SecondXAxisKind, true},
        {"second x side 2, second y changed", XAxisKind, SecondXAxisKind, SecondYAxisKind, false},
        {"plain side 1, second x changed", PlainAxisKind, XAxisKind, SecondXAxisKind, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        view.reset(new ObservedView(fileKey, scanKey));
        view->side1Kind = c.side1;
        view->side2Kind = c.side2;
        view->subscribeParameters();
        // The second subscription is deliberate: a doubled connection would give two runs where
        // one is expected.
        view->subscribeParameters();
        settle();
        {
            ParamLocker locker;
            hmi::param::Param *node = Axis(TenWayChoice(c.changedKind)).watchNode(*firstPoint());
            ASSERT_NE(node, nullptr);
            // Announces a change without altering the value, which is enough to set off the
            // handler.
            node->notifyChanged();
        }
        EXPECT_EQ(view->positionRuns, 0) << "the position waits for the event loop";
        QCoreApplication::processEvents();
        EXPECT_EQ(view->positionRuns, c.follows ? 1 : 0);
    }
}

// Changes side 1 from second y to second x between two subscriptions on the same view; the
// connection made for the first must not survive the second.
TEST_F(HViewObserversTest, SubscribingWithOtherSidesDropsTheFormerPositionConnection)
{
    view->side1Kind = SecondYAxisKind;
    view->side2Kind = XAxisKind;
    view->subscribeParameters();
    view->side1Kind = SecondXAxisKind;
    view->subscribeParameters();
    settle();
    // Both coordinates announce a change, so a leftover connection to the second y would bring the
    // count to 2.
    for (const int kind : {SecondYAxisKind, SecondXAxisKind}) {
        ParamLocker locker;
        Axis(TenWayChoice(kind)).watchNode(*firstPoint())->notifyChanged();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(view->positionRuns, 1) << "only the second x coordinate is followed";
}

// The file's mode is 0. The view is forced to 3, and a notification of the analysis state must
// bring it back to 0, but not before the event loop runs.
TEST_F(HViewObserversTest, TheFileModeIsReadAgainFromTheEventLoop)
{
    view->subscribeParameters();
    view->subscribeParameters();
    constexpr int storedMode = 0;
    constexpr int otherMode = 3;
    // Forced after the subscriptions, so that nothing in them can overwrite it before the
    // notification.
    view->forceFileMode(otherMode);
    {
        ParamLocker locker;
        file->configRoot()->analysisState()->notifyChanged();
    }
    // Still 3 here: the notification by itself has only queued the re-read.
    EXPECT_EQ(view->fileMode(), otherMode);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->fileMode(), storedMode);
}

} // namespace hviewobserverstest
