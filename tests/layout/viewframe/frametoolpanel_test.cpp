// The frame's tool panel: the labels of its two groups that scene views and
// A-scans show of their scan, the labels that follow the view's cursors by
// view type and cursor kind, the panel's visibility by the viewTag option,
// its place in the frame's grid, and the relayout when the room of the view
// asks for another presentation mode.
#include "viewframefixture.h"

#include "views/cursors/kinds/cartesiancursor.h"
#include "views/cursors/kinds/gatecursor.h"
#include "views/rulers/ruler.h"
#include "views/toolpanel/paramvaluelabel.h"
#include "views/toolpanel/viewtoolpanel.h"

#include "config/configflags.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/coordinatereadings.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/tripleparam.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramlist.h"
#include "param/enums/viewtype.h"
#include "param/values/boolleaf.h"
#include "param/values/helddoubleleaf.h"

#include "support/unitname.h"

#include "common/waituntil.h"

#include <QGridLayout>
#include <QPointer>

using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;

namespace {

// The expected captions are built as the cursor's name followed by one of these glyphs and
// compared as whole strings, so a different glyph in the panel's labels fails the cursor tests.
const QChar kAcross(0x21D2);
const QChar kDown(0x21D3);
const QChar kAlongPath(0x21D8);
// Stands only after kDown in the expected captions, where the label shows the peak's depth node
// instead of its third data coordinate.
const QChar kDepthFold(0x22BB);

// The test view type registered for the view types whose labels differ.
class FrameToolPanelTest : public ViewFrameTest
{
protected:
    // The base set-up has to run first, because the last step here already works on the fixture's
    // file.
    void SetUp() override
    {
        ViewFrameTest::SetUp();
        // Type 2 is left out, and the test of a frame without a view relies on that: with a
        // creator for it, the logged error and the null view expected there would not come.
        for (int type : {0, 1, 3, 4, 32})
            ViewTypeRegistry::registerCreator(type, &makeRecordingView);
        // Kinds 1 and 3 are the point and the angle of the cursor cases. The gate's kind is
        // registered by the one test that uses it.
        for (int kind : {1, 3})
            registerCursorKind(kind, true, false);
        // A file with recorded data, whose frames the tests load as a drop
        // of its configuration: the views take fixed cursors, but only those
        // the tests add.
        ParamLocker locker;
        file->configRoot()->acquisitionDataFlag()->setValue(true);
    }

    // The tests load their frames only through here, so two cases differ by their record and the
    // state of the file, not by the way of loading.
    std::unique_ptr<HViewFrame> load(const LayoutDocItem &item) { return loadedFrame(item, true); }

    // A scan of the type at the end of the file's scan list; its index.
    template <typename Scan>
    int appendScan()
    {
        // One lock spans the append and the count, so the index returned belongs to the list as
        // this call left it.
        ParamLocker locker;
        ScanList *scans = file->configRoot()->scans();
        const bool made = scans->append(Scan::typeName()) != nullptr;
        // ASSERT_TRUE returns from its function without a value, which a function returning int
        // does not allow, hence the lambda. A failure ends only the lambda: it is recorded, and
        // the function still returns an index.
        [&] { ASSERT_TRUE(made) << Scan::typeName().toStdString(); }();
        // With three scans in the list after the append this gives 2. The tests only append scans,
        // so an index taken earlier keeps naming the same scan.
        return scans->childCount() - 1;
    }
    // The lock covers only the lookup. A caller that reads or changes the scan takes a lock of its
    // own, as the rate test does.
    KindTaggedNode *scanAt(int index) const
    {
        ParamLocker locker;
        return static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(index));
    }

    // The index is a position in the file's scan list, as appendScan returns it; the rest of the
    // record stays as the base fixture makes it.
    LayoutDocItem recordOn(int viewType, int scanIndex) const
    {
        LayoutDocItem item = record(viewType);
        item.scanId = scanIndex;
        return item;
    }

    // The cast is unchecked, so only lists taken from the panel's label groups may be passed in.
    static QStringList captionsOf(const QList<QWidget *> &widgets)
    {
        QStringList captions;
        for (QWidget *widget : widgets)
            captions.append(static_cast<ParamValueLabel *>(widget)->caption());
        return captions;
    }
    // The keys of the nodes the labels show.
    static QStringList nodesOf(const QList<QWidget *> &widgets)
    {
        QStringList names;
        for (QWidget *widget : widgets) {
            hmi::param::Param *node = static_cast<ParamValueLabel *>(widget)->node();
            // A label without a node still gets an entry, so the list keeps its length and a
            // missing node shows up at its own position in a failed comparison.
            names.append(node ? node->objectName() : QStringLiteral("(none)"));
        }
        return names;
    }
    // Joins the panel's subgroups in their order. These are the labels that follow the view and
    // its cursors; the two groups of scan labels come from leadingWidgets and framedWidgets
    // instead. A rebuild deletes the labels, so the list must be fetched again after each one.
    static QList<QWidget *> adoptedOf(const HViewFrame &frame)
    {
        QList<QWidget *> all;
        for (const QList<QWidget *> &group : frame.toolPanel()->subGroups())
            all += group;
        return all;
    }

    static LayerProperties *layerOf(const HViewCursor &cursor)
    {
        ParamLocker locker;
        return cursor.layer();
    }
    // The layer's short text is the prefix of most cursor captions, which is why the tests read it
    // from the layer instead of writing a fixed name.
    static QString nameOf(const HViewCursor &cursor)
    {
        ParamLocker locker;
        return cursor.layer()->shortTextValue();
    }
    static QString keyOf(hmi::param::Param *node)
    {
        ParamLocker locker;
        return node->objectName();
    }
};

// Loads one frame per table row and compares the node keys of both groups, order included. An
// empty list in a row means that the group must have no labels at all.
TEST_F(FrameToolPanelTest, theGroupLabelsFollowTheViewTypeTheScanKindAndTheDataSource)
{
    const int beam = appendScan<BeamScan>();
    const int plain = appendScan<SettingsGroupBeta>();
    const int tofd = appendScan<SettingsGroupAlpha>();
    const int tfm = appendScan<TfmScan>();
    const int fmc = appendScan<FmcScan>();
    const int omega = appendScan<ScanTypeOmega>();
    const QString decibel = unitName(Unit::Decibel, false);
    // A layer of another view that the linked A-scans take as their data
    // source.
    std::unique_ptr<HViewFrame> source = load(record());
    // The id is read from the loaded view, under the lock, because the linked records have to name
    // a layer that exists in this file.
    int sourceId = -1;
    {
        ParamLocker locker;
        sourceId = static_cast<LayerProperties *>(source->view()->dataSourceNode())->layerId();
    }
    const struct
    {
        const char *what;
        int viewType;
        int scan;
        // When false, the loop links the record to the layer in sourceId. The loaded view must
        // then report that it does not own its source.
        bool ownSource;
        // Keys expected in the leading group, with those of the framed group in the next field.
        // For the same beam scan, an A-scan with its own source leads with the gain, a linked one
        // with the beam angle and nothing framed.
        QStringList first;
        QStringList second;
    } cases[] = {
        {"an A-scan of a beam scan",
         1,
         beam,
         true,
         {QStringLiteral("gain")},
         {QStringLiteral("soundVelocity"), QStringLiteral("usableElementCountTx"), QStringLiteral("beamQty"),
          QStringLiteral("prf")}},
        {"an A-scan of a plain scan",
         1,
         plain,
         true,
         {QStringLiteral("gain")},
         {QStringLiteral("soundVelocity"), QStringLiteral("prf")}},
        {"an A-scan of a TOFD scan has no rate",
         1,
         tofd,
         true,
         {QStringLiteral("gain")},
         {QStringLiteral("soundVelocity")}},
        {"an A-scan of a full-matrix capture",
         1,
         fmc,
         true,
         {QStringLiteral("gain")},
         {QStringLiteral("soundVelocity"), QStringLiteral("receptionAperture"), QStringLiteral("prf")}},
        {"an A-scan of a TFM scan",
         1,
         tfm,
         true,
         {QStringLiteral("gain")},
         {QStringLiteral("soundVelocity"), QStringLiteral("usableElementCountTx"), QStringLiteral("beamQty"),
          QStringLiteral("prf")}},
        // An omega scan runs at the user's rate.
        {"a content scene of an omega scan",
         32,
         omega,
         true,
         {QStringLiteral("gain")},
         {QStringLiteral("soundVelocity"), QStringLiteral("beamQty"), QStringLiteral("manualPrf")}},
        // The scene view's gain is a cursor label of its own.
        {"a scene of a TOFD scan", 0, tofd, true, {}, {QStringLiteral("soundVelocity")}},
        {"a linked A-scan of a beam scan", 1, beam, false, {QStringLiteral("beamAngle")}, {}},
        {"a linked A-scan of a TFM scan", 1, tfm, false, {QStringLiteral("indexPosition")}, {}},
        {"a linked A-scan of a plain scan", 1, plain, false, {}, {}},
        {"a linked scene", 0, beam, false, {}, {}},
        {"the test view", TestView::testViewType, beam, true, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LayoutDocItem item = recordOn(c.viewType, c.scan);
        if (!c.ownSource) {
            // Both fields are set together: the record has to say that it has a source and also
            // which layer that is.
            item.noSource = false;
            item.sourceCursorId = sourceId;
        }
        std::unique_ptr<HViewFrame> frame = load(item);
        ASSERT_NE(frame->view(), nullptr);
        ASSERT_NE(frame->toolPanel(), nullptr);
        // Checked before the labels, so that a link that did not take effect fails here and not as
        // a puzzling difference in the label lists.
        ASSERT_EQ(frame->view()->ownsDataSource(), c.ownSource);
        const ViewToolPanel &panel = *frame->toolPanel();
        EXPECT_EQ(nodesOf(panel.leadingWidgets()), c.first);
        EXPECT_EQ(nodesOf(panel.framedWidgets()), c.second);
        // For an empty list, value(0) gives an empty string, so the rows without leading labels
        // pass over both caption checks.
        if (c.first.value(0) == QLatin1String("gain")) {
            EXPECT_EQ(captionsOf(panel.leadingWidgets()).value(0), decibel);
        }
        if (c.first.value(0) == QLatin1String("beamAngle")) {
            EXPECT_EQ(captionsOf(panel.leadingWidgets()).value(0), QString()) << "the angle's unit says it all";
        }
    }
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

// The control is changed before the frame is loaded, so this covers the choice made when the
// labels are built, not a change under a frame that already stands.
TEST_F(FrameToolPanelTest, theRateLabelFollowsTheScansRateControl)
{
    const int beam = appendScan<BeamScan>();
    const struct
    {
        int control;
        const char *node;
    } cases[] = {{0, "prf"}, {1, "manualPrf"}, {2, "prfLimit"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.control);
        {
            ParamLocker locker;
            auto *control = qobject_cast<hmi::param::Leaf *>(scanAt(beam)->child(QStringLiteral("prfControl")));
            // Setting a value the leaf already holds may report no change, so an equal value
            // counts as success too. The next line then insists on the value itself.
            ASSERT_TRUE(control->setValueFromVariant(c.control) || control->integerValue() == c.control);
            ASSERT_EQ(control->integerValue(), c.control);
        }
        std::unique_ptr<HViewFrame> frame = load(recordOn(1, beam));
        // The rate is the fourth framed label of a beam scan's A-scan, after the sound velocity,
        // the element count and the beam count, hence index 3. With fewer labels value(3) is empty
        // and the comparison fails without reading past the end.
        EXPECT_EQ(nodesOf(frame->toolPanel()->framedWidgets()).value(3), QLatin1String(c.node));
    }
}

// Each row adds one cursor to a fresh frame and reads the labels straight afterwards. No update
// slot is called, so adding the cursor must itself rebuild them.
TEST_F(FrameToolPanelTest, theCursorLabelsFollowTheViewTypeTheCursorKindAndTheScan)
{
    const int beam = appendScan<BeamScan>();
    const int tfm = appendScan<TfmScan>();
    const int plain = appendScan<SettingsGroupBeta>();
    const struct
    {
        const char *what;
        int viewType;
        int scan;
        int kind;
        // Each label's caption after the cursor's name, and its node.
        QStringList captions;
        // Runs parallel to the captions: entry n is the node behind caption n. Two empty lists
        // mean that this cursor gets no label on this view.
        QStringList nodes;
    } cases[] = {
        {"a point on a scene", 0, beam, 1, {kAcross, kDown}, {QStringLiteral("dataX"), QStringLiteral("dataZ")}},
        {"a fixed cursor on a content scene",
         32,
         beam,
         HViewCursorManager::fixedCursorKind,
         {kAcross, kDown},
         {QStringLiteral("dataX"), QStringLiteral("dataZ")}},
        {"an angle on a beam scan's scene",
         0,
         beam,
         3,
         {QStringLiteral(" ang"), kAlongPath},
         {QStringLiteral("beamAngle"), QStringLiteral("ultrasoundPosition")}},
        {"an angle on a TFM scan's scene",
         0,
         tfm,
         3,
         {QStringLiteral(" pos"), kAlongPath},
         {QStringLiteral("indexPosition"), QStringLiteral("ultrasoundPosition")}},
        {"an angle on a plain scan's scene", 0, plain, 3, {}, {}},
        {"a point on a line graph", 3, beam, 1, {}, {}},
        {"a point on the test view", TestView::testViewType, beam, 1, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<HViewFrame> frame = load(recordOn(c.viewType, c.scan));
        HViewCursorManager &cursors = frame->view()->cursorManager();
        // A QPointer turns null when its widget is deleted, so these tell later whether the old
        // labels are really gone. Only the scene rows have a label at this point, the gain.
        QList<QPointer<QWidget>> before;
        for (QWidget *widget : adoptedOf(*frame))
            before.append(widget);
        // An empty id means that the cursor was not made; the assertion stops the test before that
        // id is looked up and the result dereferenced.
        const QString id = cursors.addCursor(c.kind, -1);
        ASSERT_FALSE(id.isEmpty());
        const HViewCursor &cursor = *cursors.cursorAt(cursors.indexOfCursor(id));
        const QString name = nameOf(cursor);
        QList<QWidget *> made = adoptedOf(*frame);
        // The scene's own gain label comes first.
        if (c.viewType == 0) {
            // Only type 0 has the gain among these labels. The content scene, type 32, shows it in
            // the leading group, so there the cursor's labels start at once.
            ASSERT_FALSE(made.isEmpty());
            EXPECT_EQ(nodesOf(made.mid(0, 1)), QStringList{QStringLiteral("gain")});
            made.removeFirst();
        }
        // For a cursor named C, a point on a scene is expected to give C followed by kAcross, then
        // C followed by kDown.
        QStringList captions;
        for (const QString &caption : c.captions)
            captions.append(name + caption);
        EXPECT_EQ(captionsOf(made), captions);
        EXPECT_EQ(nodesOf(made), c.nodes);
        // The labels of one cursor share one highlight node, the layer's focused node, whatever
        // value each of them shows.
        for (QWidget *widget : made)
            EXPECT_EQ(static_cast<ParamValueLabel *>(widget)->highlightNode(), layerOf(cursor)->focused());
        // Every rebuild makes the labels anew.
        for (const QPointer<QWidget> &widget : before)
            EXPECT_TRUE(widget.isNull());
    }
}

// Goes through three states of the same cursor: no readings published, four readings and one node
// of the wrong type, then that node replaced by a real reading.
TEST_F(FrameToolPanelTest, aFixedCursorOnALineGraphShowsItsAmplitudeAndTheThicknessReadingsItPublished)
{
    const int beam = appendScan<BeamScan>();
    std::unique_ptr<HViewFrame> frame = load(recordOn(3, beam));
    HViewCursorManager &cursors = frame->view()->cursorManager();
    const QString id = cursors.addCursor(HViewCursorManager::fixedCursorKind, -1);
    ASSERT_FALSE(id.isEmpty());
    const HViewCursor &cursor = *cursors.cursorAt(cursors.indexOfCursor(id));
    const QString name = nameOf(cursor);
    // The list has exactly one entry, so a label for a reading that does not exist yet would fail
    // here.
    EXPECT_EQ(nodesOf(adoptedOf(*frame)), QStringList{QStringLiteral("amplitude")})
        << "without thickness readings, the amplitude alone";

    // The readings a data position cursor publishes on a thickness view; a
    // node of its names that is no reading gives no label.
    {
        ParamLocker locker;
        hmi::param::ParamList *list = file->excludedList();
        // The change of the list stands between takeSnapshot and commitStructure, under the lock,
        // and the labels are rebuilt only after the lock is released.
        list->takeSnapshot();
        for (int reading : {0, 1, 2, 3})
            new HeldDoubleLeaf(list, CartesianCursor::thicknessReadingName(name, reading),
                               CartesianCursor::thicknessReadingKey(name, reading));
        // It carries the name of reading 4 but is a BoolLeaf, so a lookup by name alone would
        // wrongly give a sixth label. The list below expects five.
        new hmi::param::BoolLeaf(list, CartesianCursor::thicknessReadingName(name, 4), false);
        list->commitStructure();
    }
    frame->slotUpdateValueLabels();
    const QList<QWidget *> labels = adoptedOf(*frame);
    // Readings 0 to 2 are captioned T1 to T3 and reading 3 pos, each after the cursor's name. The
    // amplitude's caption goes without the name.
    EXPECT_EQ(captionsOf(labels),
              (QStringList{QStringLiteral("Amp"), name + QStringLiteral(" T1"), name + QStringLiteral(" T2"),
                           name + QStringLiteral(" T3"), name + QStringLiteral(" pos")}));
    QStringList readings;
    for (int reading : {0, 1, 2, 3})
        readings.append(CartesianCursor::thicknessReadingName(name, reading));
    // Skips the amplitude at index 0, which is no published reading and was checked above.
    EXPECT_EQ(nodesOf(labels).mid(1), readings);

    {
        ParamLocker locker;
        hmi::param::ParamList *list = file->excludedList();
        list->takeSnapshot();
        // The leaf of the wrong type goes before the new one comes, because both use the same name
        // and the readings are found by name.
        list->remove(list->child(CartesianCursor::thicknessReadingName(name, 4)));
        new HeldPercentLeaf(list, CartesianCursor::thicknessReadingName(name, 4),
                            CartesianCursor::thicknessReadingKey(name, 4));
        list->commitStructure();
    }
    frame->slotUpdateValueLabels();
    // The amplitude is at 0, T1 to T3 at 1 to 3 and pos at 4, so the new reading lands at 5. If it
    // got no label, value(5) would be empty and differ.
    EXPECT_EQ(captionsOf(adoptedOf(*frame)).value(5), name + QStringLiteral(" diff"));
}

// The three rows run on one frame and one gate, so each starts from the state the previous one
// left.
TEST_F(FrameToolPanelTest, aGateOnAnAScanShowsThePointOfItsReadingModeAndFollowsBothPoints)
{
    GateCursor::registerKind();
    const int beam = appendScan<BeamScan>();
    std::unique_ptr<HViewFrame> frame = load(recordOn(AScanViewType, beam));
    HViewCursorManager &cursors = frame->view()->cursorManager();
    const QString id = cursors.addCursor(LayerProperties::gateKind, -1);
    ASSERT_FALSE(id.isEmpty());
    const HViewCursor &cursor = *cursors.cursorAt(cursors.indexOfCursor(id));
    auto *gate = dynamic_cast<TwoPointCursorProperties *>(layerOf(cursor));
    ASSERT_NE(gate, nullptr);
    const QString name = nameOf(cursor);
    // Both points must exist before the table is built, since its initialisers already call into
    // them.
    CursorMeasurements *peak = gate->heldPeak();
    CursorMeasurements *crossing = gate->firstPoint();
    ASSERT_NE(peak, nullptr);
    ASSERT_NE(crossing, nullptr);
    // A QString and not a QChar, so that adding kDepthFold makes a text of two characters.
    const QString alongDown = kDown;
    const struct
    {
        const char *what;
        // Value for the gate's triggeredBy node: 1 shows the crossing, 0 the held peak.
        int mode;
        // A scan of kind 6 joins the file before the case.
        bool kindSix;
        // The point whose change the frame hears.
        CursorMeasurements *changed;
        QStringList captions;
        // Compared by pointer, not by key: both points are of the same type, so only the pointer
        // tells the peak's amplitude from the crossing's.
        QList<hmi::param::Param *> nodes;
    } cases[] = {
        {"the crossing",
         1,
         false,
         crossing,
         {name + QLatin1Char('/'), kAcross, kDown, kAlongPath},
         {crossing->amplitude(), crossing->dataCoordinates()->first(), crossing->dataCoordinates()->third(),
          crossing->ultrasoundPosition()}},
        {"the peak",
         0,
         false,
         peak,
         {name + QLatin1Char('^'), kAcross, alongDown + kDepthFold, kAlongPath},
         {peak->amplitude(), peak->dataCoordinates()->first(), peak->depth(), peak->ultrasoundPosition()}},
        {"the peak in a file with a scan of kind 6",
         0,
         true,
         peak,
         {name + QLatin1Char('^'), alongDown + kDepthFold, kAlongPath},
         {peak->amplitude(), peak->depth(), peak->ultrasoundPosition()}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The scan stays in the file once it is appended, so this row has to remain the last. With
        // it the peak loses the label of its first data coordinate, three labels instead of four.
        if (c.kindSix)
            appendScan<ScanTypeOmega>();
        {
            ParamLocker locker;
            // The mode is set and checked before the point reports its change, so a rebuild caused
            // by that report already finds the new mode.
            gate->triggeredBy()->setValueText(QString::number(c.mode));
            ASSERT_EQ(gate->triggeredByValue(), c.mode);
        }
        // A change inside either point rebuilds the labels.
        {
            ParamLocker locker;
            c.changed->amplitude()->notifyChanged();
        }
        // Fetches the labels anew at each poll, because a rebuild replaces them and pointers kept
        // from an earlier poll would dangle.
        const auto shown = [&] {
            const QList<QWidget *> labels = adoptedOf(*frame);
            QList<hmi::param::Param *> nodes;
            for (QWidget *widget : labels)
                nodes.append(static_cast<ParamValueLabel *>(widget)->node());
            // Nodes and captions must match in the same poll; labels left from the previous mode
            // do not satisfy it.
            return nodes == c.nodes && captionsOf(labels) == c.captions;
        };
        // The rebuild need not have happened when notifyChanged returns, so the test waits for it.
        // On a timeout the message lists the captions shown at that moment.
        EXPECT_TRUE(waitUntil(shown)) << captionsOf(adoptedOf(*frame)).join(QLatin1Char('|')).toStdString();
        for (QWidget *widget : adoptedOf(*frame))
            EXPECT_EQ(static_cast<ParamValueLabel *>(widget)->highlightNode(), gate->focused());
    }
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(FrameToolPanelTest, aCursorWhoseLayerIsGoneAndAFrameWithoutAViewGetNoLabels)
{
    const int beam = appendScan<BeamScan>();
    std::unique_ptr<HViewFrame> frame = load(recordOn(0, beam));
    HViewCursorManager &cursors = frame->view()->cursorManager();
    const QString kept = cursors.addCursor(1, -1);
    const QString removed = cursors.addCursor(1, -1);
    // One gain label for the scene and two labels for each of the two point cursors make five.
    ASSERT_EQ(adoptedOf(*frame).size(), 1 + 2 + 2);
    const QString keptName = nameOf(*cursors.cursorAt(cursors.indexOfCursor(kept)));
    {
        ParamLocker locker;
        // Only the layer is taken out, by the id that addCursor returned. The cursor is not
        // removed through its manager, so the rebuild can still meet a cursor without a layer.
        hmi::param::ParamList *layers = file->liveDataSource()->cursors();
        layers->takeSnapshot();
        layers->remove(layers->child(removed));
        layers->commitStructure();
    }
    frame->slotUpdateValueLabels();
    // After the gain only the two labels of the kept cursor remain; the removed one leaves neither
    // a label nor an empty entry.
    EXPECT_EQ(captionsOf(adoptedOf(*frame)).mid(1), (QStringList{keptName + kAcross, keptName + kDown}));

    // View type 2 makes no view: its frame has no panel and nothing to label.
    std::unique_ptr<HViewFrame> none = load(recordOn(2, beam));
    EXPECT_TRUE(tookLoggedError(QStringLiteral("makes no view of type 2")));
    EXPECT_EQ(none->view(), nullptr);
    EXPECT_EQ(none->toolPanel(), nullptr);
    // With neither view nor panel the three slots have nothing to work on. There is no result to
    // compare: the test passes if the calls return.
    none->slotUpdateValueLabels();
    none->slotUpdateToolPanelVisibility();
    none->slotUpdateToolPanelLayout();
}

TEST_F(FrameToolPanelTest, theViewTagShowsAndHidesThePanelAndRebuildsItsLabels)
{
    const int beam = appendScan<BeamScan>();
    std::unique_ptr<HViewFrame> frame = load(recordOn(0, beam));
    // Lets posted events run before the first look, so that an update of the visibility still
    // waiting in the queue is counted.
    QCoreApplication::processEvents();
    ASSERT_TRUE(frame->toolPanelShown());
    EXPECT_FALSE(frame->toolPanel()->isHidden());
    EXPECT_EQ(frame->toolPanel()->parentWidget(), frame.get());

    const struct
    {
        bool tag;
    } cases[] = {{false}, {true}, {false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        // Taken afresh in each round, because the previous round's label has been deleted. The
        // view is a scene without cursors, so entry 0 is its gain and the only label.
        const QPointer<QWidget> label = adoptedOf(*frame).value(0);
        ASSERT_FALSE(label.isNull());
        {
            ParamLocker locker;
            // The panel starts out shown and the rows alternate, so each one really changes the
            // value and the call must return true.
            ASSERT_TRUE(option(*frame, keys::viewTag)->setValueFromVariant(c.tag));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->toolPanelShown(), c.tag);
        // isHidden tells the panel's own state. isVisible would also depend on the frame being on
        // screen, and this test never shows it.
        EXPECT_EQ(frame->toolPanel()->isHidden(), !c.tag);
        EXPECT_TRUE(label.isNull()) << "the labels are made anew";
        // The gain label is made again even when the panel has just been hidden, so the labels are
        // in place once it is shown.
        EXPECT_EQ(adoptedOf(*frame).size(), 1);
    }

    // The test view type offers no tag: its panel stays hidden.
    std::unique_ptr<HViewFrame> test = load(recordOn(TestView::testViewType, beam));
    QCoreApplication::processEvents();
    EXPECT_FALSE(test->toolPanelShown());
    EXPECT_TRUE(test->toolPanel()->isHidden());
}

TEST_F(FrameToolPanelTest, aBannerStandsAboveTheViewAndAChangedModeLaysTheFrameOutAgain)
{
    const int beam = appendScan<BeamScan>();
    std::unique_ptr<HViewFrame> frame = load(recordOn(1, beam));
    HView &view = *frame->view();
    // Returns row, column, row span and column span. If the panel were not in the grid, indexOf
    // would give -1 and the starting values would stay, which match no expected cell.
    const auto cellOfPanel = [&] {
        int row = -1;
        int column = -1;
        int rows = 0;
        int columns = 0;
        frame->gridLayout()->getItemPosition(frame->gridLayout()->indexOf(frame->toolPanel()), &row, &column, &rows,
                                             &columns);
        return QList<int>{row, column, rows, columns};
    };
    frame->resize(900, 400);
    ASSERT_TRUE(frame->relayout(900, 400));
    EXPECT_EQ(cellOfPanel(), (QList<int>{0, 0, 1, 6})) << "an A-scan's panel is a banner";
    // Fixes the starting mode, since the first row below counts on a change away from it.
    ASSERT_EQ(frame->toolPanel()->presentationMode(), int(ViewToolPanel::bannerOneRow));

    // The framed labels no longer fit beside each other: another mode, and
    // the frame lays itself out again, its rulers with it; the same mode
    // leaves the frame as it is.
    const struct
    {
        int width;
        // Written into the view's mapping as a marker: the top ruler takes it over only when the
        // frame is laid out again. It differs in each row, so an old value cannot pass for a new
        // one.
        float end;
        bool relaidOut;
    } cases[] = {{60, 40.0f, true}, {70, 50.0f, false}, {900, 60.0f, true}, {950, 70.0f, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        view.dataMapping().sampleStart = 0.0f;
        // Set directly in the mapping, so the ruler keeps its former end until a relayout.
        view.dataMapping().sampleEnd = c.end;
        frame->resize(c.width, 400);
        frame->slotUpdateToolPanelLayout();
        // At width 60 the ruler takes over 40. At 70 the mode stays, so the ruler still has 40
        // while the mapping says 50, and the comparison is false as expected. At 900 it takes over
        // 60, and at 950 it keeps that against 70.
        EXPECT_EQ(frame->topRuler()->endValue() == c.end, c.relaidOut);
        // Holds with and without a relayout: the mode in use is the one the panel would choose for
        // the present size. It asks the frame for that size, as a minimum size can keep resize
        // from reaching the width in the table.
        EXPECT_EQ(frame->toolPanel()->presentationMode(),
                  frame->toolPanel()->choosePresentationMode(frame->width(), frame->height(), 0));
    }
}

} // namespace
