// The cursor layers of a real view with cursor kinds of the tests' own:
// saved layer records remade by kind, with their ids and snapshots, and the
// removal of a layer on request.
#include "../cursors/testcursor.h"

#include "document/live/livedatasource.h"

#include "config/configflags.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/linkableleaf.h"

#include "param/core/paramlist.h"
#include "param/core/xmlsnapshot.h"

#include <QDomDocument>

using hmi::param::ParamLocker;

namespace hviewcursorlayerstest {

// The view types' own add operations, each noted with the id it was given;
// those that the base leaves empty make a cursor of their kind.
class AddingView : public TestView
{
public:
    using TestView::TestView;

    // The base leaves this operation empty. Here it makes a cursor of kind 7 with the given layer
    // id, so a saved record of kind 7 yields a cursor on this view but none on the base view.
    QString addAngularBoxCursor(int layerId) override { return note("angularBox", layerId, 7); }
    QString addAngularCursor(int layerId) override
    {
        // The -1 makes note() log the call without adding a cursor. The base call below adds it; a
        // real kind here would leave two cursors for one record.
        note("angular", layerId, -1);
        return TestView::addAngularCursor(layerId);
    }
    QString addViewSpecificCursor(int layerId) override
    {
        return note("viewSpecific", layerId, FrameExtractorLayerKind);
    }
    QString addFreehandCursor(int layerId) override
    {
        note("freehand", layerId, -1);
        return TestView::addFreehandCursor(layerId);
    }
    QString addHyperbolicCursor(int layerId) override { return note("hyperbolic", layerId, HyperbolicLayerKind); }

    QStringList calls;

private:
    // Logs the call as its name and layer id, for example "angular 803", then adds a cursor of the
    // kind through the manager and returns its id. A negative kind stops after logging and returns
    // an empty string.
    QString note(const char *call, int layerId, int kind)
    {
        calls << QStringLiteral("%1 %2").arg(QLatin1String(call)).arg(layerId);
        return kind < 0 ? QString() : cursorManager().addCursor(kind, layerId);
    }
};

// Registers a test cursor class for the kinds 1 to 16 around each test. Registrations belong to
// the manager class and not to a view, so they outlast the views and have to be taken back in
// TearDown.
class HViewCursorLayersTest : public BeamScanCursorTest
{
protected:
    // Every cursor kind but the fixed one has a class here, so that a kind
    // that no operation remakes is not refused for want of one.
    static constexpr int lastKind = 16;

    void SetUp() override
    {
        BeamScanCursorTest::SetUp();
        for (int kind = 1; kind <= lastKind; ++kind) {
            if (kind != HViewCursorManager::fixedCursorKind)
                registerKind(kind, true, false);
        }
    }

    // Both views go first, so their cursors are gone before the classes of their kinds are
    // unregistered.
    void TearDown() override
    {
        other.reset();
        view.reset();
        // Unlike SetUp, this loop does not skip the fixed kind, because one test registers a class
        // for it.
        for (int kind = 1; kind <= lastKind; ++kind)
            HViewCursorManager::registerKind(kind, nullptr);
        CursorTest::TearDown();
    }

    // The scan of beams that the fixture's view shows.
    QString scanKey() const { return view->scanKey(); }

    static int layerIdOf(HViewCursor *cursor)
    {
        ParamLocker locker;
        return cursor->layer()->layerId();
    }
    // A switch of the layer that the tests' cursors leave alone.
    static bool switchOf(LayerProperties *layer)
    {
        // Some tests call this while they hold a ParamLocker of their own, so it relies on the
        // lock being taken again by the same thread.
        ParamLocker locker;
        return layer->levelFollowsPeak()->value();
    }
    static void setSwitch(LayerProperties *layer, bool on)
    {
        ParamLocker locker;
        layer->levelFollowsPeak()->setValue(on);
    }
    // The document has to stand on its own: a test deletes the cursor whose layer was saved before
    // it hands the snapshot back.
    static QDomDocument snapshotOf(LayerProperties *layer)
    {
        ParamLocker locker;
        return hmi::param::XmlSnapshot(layer);
    }
    // Null when the view's data source is not a LayerProperties node, hence the assertion at the
    // caller.
    LayerProperties *dataSource(HView *of)
    {
        ParamLocker locker;
        return dynamic_cast<LayerProperties *>(of->dataSourceNode());
    }
    // Takes no lock itself; the caller holds a ParamLocker while it works on the list.
    hmi::param::ParamList *layers() const { return file->liveDataSource()->cursors(); }

    std::unique_ptr<HView> other;
};

TEST_F(HViewCursorLayersTest, eachSavedKindIsRemadeByItsOwnOperationWithTheSavedId)
{
    // The view is owned by other; this pointer of the derived type is kept only to reach calls.
    auto *adding = new AddingView(fileKey, scanKey());
    other.reset(adding);
    struct Case
    {
        int kind;
        bool baseMakes;
        const char *call; // of the view type's own operation, null for none
    };
    // Kinds 1 to 6 are made by both views, and 7, 9 and 10 only by AddingView. Kinds 12 to 16 have
    // a class but no operation that remakes them, while 17 and -1 have no class from SetUp either.
    const Case cases[] = {
        {1, true, nullptr},       {2, true, nullptr},          {3, true, "angular"},     {4, true, "freehand"},
        {5, true, nullptr},       {6, true, nullptr},          {7, false, "angularBox"}, {8, false, nullptr},
        {9, false, "hyperbolic"}, {10, false, "viewSpecific"}, {12, false, nullptr},     {13, false, nullptr},
        {14, false, nullptr},     {15, false, nullptr},        {16, false, nullptr},     {17, false, nullptr},
        {-1, false, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        for (HView *on : {static_cast<HView *>(view.get()), other.get()}) {
            const bool isBase = on == view.get();
            SCOPED_TRACE(isBase ? "the base view" : "a view type with its own operations");
            // The two views use separate id ranges: kind 3 is saved as 703 on the base view and as
            // 803 on the other.
            const int savedId = (isBase ? 700 : 800) + c.kind;
            adding->calls.clear();
            // Cursors of earlier rows stay in the view, so the count is compared with the one
            // before the call, and a new cursor is found at index before.
            const int before = on->cursorManager().count();
            const QString id = on->createCursorFromRecord(c.kind, QDomDocument(), savedId);
            const bool made = isBase ? c.baseMakes : c.baseMakes || c.call;
            EXPECT_EQ(id.isEmpty(), !made);
            // Fatal on a mismatch, since cursorAt(before) below needs the new cursor to exist.
            ASSERT_EQ(on->cursorManager().count(), before + (made ? 1 : 0));
            if (made) {
                HViewCursor *cursor = on->cursorManager().cursorAt(before);
                EXPECT_EQ(cursor->id(), id);
                EXPECT_EQ(cursor->kind(), c.kind);
                EXPECT_EQ(layerIdOf(cursor), savedId);
            }
            // Kind 3 on the second view expects "angular 803". The base view, and kinds without an
            // own operation such as 8, expect an empty list.
            const QStringList calls = !isBase && c.call
                ? QStringList{QStringLiteral("%1 %2").arg(QLatin1String(c.call)).arg(savedId)}
                : QStringList();
            EXPECT_EQ(adding->calls, calls);
        }
    }
}

TEST_F(HViewCursorLayersTest, theDataSourceRecordTakesTheIdAndACursorRecordItsSnapshot)
{
    LayerProperties *source = dataSource(view.get());
    ASSERT_NE(source, nullptr);
    const bool initial = switchOf(source);
    {
        ParamLocker locker;
        source->idLeaf()->setValueFromVariant(7);
    }
    // The switch is flipped only while the snapshot is taken and then put back, so a flipped value
    // seen later can come only from the snapshot.
    setSwitch(source, !initial);
    const QDomDocument saved = snapshotOf(source);
    setSwitch(source, initial);

    struct Case
    {
        const char *what;
        bool withSnapshot;
        int id;
        bool switched;
    };
    // The order matters: the second row leaves the switch flipped, so the row that expects the
    // initial value runs first.
    const Case cases[] = {
        {"without a snapshot", false, 9, initial},
        {"with its snapshot", true, 7, !initial},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            // An id of 3 matches neither row's expected 9 or 7, so a record that left the id alone
            // would fail.
            source->idLeaf()->setValueFromVariant(3);
        }
        // Kind 0 stands for the data source: the call returns that node's name and adds no cursor.
        EXPECT_EQ(view->createCursorFromRecord(0, c.withSnapshot ? saved : QDomDocument(), c.id), source->objectName());
        EXPECT_EQ(manager().count(), 0) << "no cursor";
        ParamLocker locker;
        EXPECT_EQ(source->layerId(), c.id);
        EXPECT_EQ(switchOf(source), c.switched);
    }

    // A cursor's layer takes its snapshot once the cursor is made.
    ASSERT_FALSE(manager().addCursor(selectableKind, 40).isEmpty());
    LayerProperties *layer = nullptr;
    {
        ParamLocker locker;
        layer = manager().cursorAt(0)->layer();
    }
    setSwitch(layer, !initial);
    const QDomDocument cursorSaved = snapshotOf(layer);
    // With the first cursor gone, cursorAt(0) below is the remade one. The pointer layer must not
    // be used from here on.
    manager().deleteCursor(manager().cursorAt(0));
    const QString id = view->createCursorFromRecord(selectableKind, cursorSaved, 40);
    ASSERT_FALSE(id.isEmpty());
    ParamLocker locker;
    EXPECT_EQ(switchOf(manager().cursorAt(0)->layer()), !initial);
}

TEST_F(HViewCursorLayersTest, theFixedKindIsMadeOnceAndOnlyOnAFileWithRecordedData)
{
    // With a class registered, the refusal below can only be due to the absence of recorded data.
    registerKind(HViewCursorManager::fixedCursorKind, true, false);
    EXPECT_TRUE(view->createCursorFromRecord(HViewCursorManager::fixedCursorKind, QDomDocument(), 5).isEmpty())
        << "a configuration without recorded data";
    EXPECT_EQ(manager().count(), 0);

    // Copied before the reset, as scanKey() asks the view that is about to go.
    const QString shown = scanKey();
    view.reset();
    {
        ParamLocker locker;
        file->configRoot()->acquisitionDataFlag()->setValue(true);
    }
    view.reset(new TestView(fileKey, shown));
    ASSERT_TRUE(view->hasAcquisitionData());
    EXPECT_FALSE(view->createCursorFromRecord(HViewCursorManager::fixedCursorKind, QDomDocument(), 5).isEmpty());
    // The new id 6 shows that the second is refused for its kind and not for a repeated id.
    EXPECT_TRUE(view->createCursorFromRecord(HViewCursorManager::fixedCursorKind, QDomDocument(), 6).isEmpty())
        << "the second";
    EXPECT_EQ(manager().count(), 1);
}

TEST_F(HViewCursorLayersTest, removingALayerUnlinksItsPointsAndDeletesItsCursorButNotTheViewsOwnCursors)
{
    addCursors({selectableKind, selectableKind, FrameExtractorLayerKind});
    // Registered directly with the manager, because createCursorFromRecord refuses this kind on a
    // file without recorded data. It becomes the cursor at index 3.
    manager().registerCursor(new TestCursor(view.get(), -1, manager().cursorsAxes(),
                                            HViewCursorManager::fixedCursorKind, true, false, &journal));
    const QString cursorId = manager().cursorAt(0)->id();
    const QString extractorId = manager().cursorAt(2)->id();
    const QString fixedId = manager().cursorAt(3)->id();
    // A layer of the view that no cursor carries, its point linked behind
    // the first cursor's.
    LayerProperties *plain = nullptr;
    LayerProperties *linked = nullptr;
    {
        ParamLocker locker;
        // Structural changes to the list stand between takeSnapshot() and commitStructure(), here
        // and at the deletion below.
        layers()->takeSnapshot();
        plain = new LayerProperties(layers(), QStringLiteral("plain"), -1, selectableKind, AxisPair(), view->viewKey());
        layers()->commitStructure();
        ASSERT_TRUE(plain->pointCount()->resize(1));
        linked = manager().cursorAt(1)->layer();
        LinkableLeaf::link(*plain->point(0)->beamIndex(), *manager().cursorAt(0)->layer()->point(0)->beamIndex());
        // The chain now runs from the second cursor's point over plain's to the first cursor's.
        // Removing plain has to break this link, which chained() watches.
        LinkableLeaf::link(*linked->point(0)->beamIndex(), *plain->point(0)->beamIndex());
    }
    const auto chained = [&] {
        ParamLocker locker;
        return linked->point(0)->beamIndex()->isChainedTo(*plain->point(0)->beamIndex());
    };
    ASSERT_TRUE(chained());

    struct Case
    {
        const char *what;
        QString id;
        QString message; // a part of it, empty for none
        int cursorsAfter;
        bool plainChained;
    };
    // Rows build on each other: the refused removals leave four cursors and the chain, "plain"
    // breaks the chain without costing a cursor, and the first cursor's removal brings the count
    // to three.
    const Case cases[] = {
        {"the frame extractor", extractorId, QStringLiteral("cannot be removed"), 4, true},
        {"the fixed cursor", fixedId, QStringLiteral("cannot be removed"), 4, true},
        {"a layer without a cursor", QStringLiteral("plain"), QString(), 4, false},
        {"a cursor", cursorId, QString(), 3, false},
        {"no layer", QStringLiteral("nothing"), QStringLiteral("The cursor nothing was not removed"), 3, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString message = view->removeLayer(c.id);
        EXPECT_EQ(message.isEmpty(), c.message.isEmpty()) << message.toStdString();
        // True for any message when the expected part is empty; the check above covers that case.
        EXPECT_TRUE(message.contains(c.message)) << message.toStdString();
        EXPECT_EQ(manager().count(), c.cursorsAfter);
        EXPECT_EQ(chained(), c.plainChained);
    }
    ParamLocker locker;
    EXPECT_TRUE(layers()->hasChild(QStringLiteral("plain"))) << "a layer without a cursor stays";
    EXPECT_FALSE(layers()->hasChild(cursorId));
    EXPECT_TRUE(layers()->hasChild(extractorId));
    EXPECT_TRUE(layers()->hasChild(fixedId));
    layers()->takeSnapshot();
    // No cursor carries this layer, and removeLayer() left it in the list, so the test deletes it
    // itself.
    delete plain;
    layers()->commitStructure();
}

} // namespace hviewcursorlayerstest
