// The layer structure of the view model: its members in order with their
// starting values, a layer that cannot be made without its scan, the rules
// of its synchronisation members, the lookups of layers by id and view, and
// the node services that the points and members rely on.

#include "layerfixture.h"

#include "config/layers/boundedcursorparams.h"
#include "config/layers/twopointcursorproperties.h"

#include "param/core/paramexception.h"
#include "param/enums/gatesyncmode.h"

#include "support/hexception.h"

#include "common/loggederrors.h"

#include <functional>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// The cast also accepts types derived from T, and a null node gives false. Each instantiation has
// the same plain function type, so its address can stand in the table of expected members.
template <typename T>
bool isA(const Param *node)
{
    return dynamic_cast<const T *>(node) != nullptr;
}

// Adds a second scan and a view that shows it to what the base fixture provides. A test can then
// tell whether an answer came from the layer's own view and scan or from the neighbouring ones.
class LayerPropertiesTest : public LayerTest
{
protected:
    // The second scan has the sample count of kSamples but a range of 2 * kRange, so a bound taken
    // from it can be told from one of kRange. The view needs the scan set on it before a layer can
    // be made on that view.
    void SetUp() override
    {
        LayerTest::SetUp();
        ParamLocker locker;
        otherScan = appendCountedScan(QStringLiteral("scan2"), kSamples, 2 * kRange);
        otherView = appendDataView(QStringLiteral("view2"));
        otherView->setScan(otherScan);
    }

    // Asks whether the value would be accepted and changes nothing, so the mode is still what it
    // was when the caller goes on to look for a partner.
    static bool acceptsSynchronisation(LayerProperties *layer)
    {
        ParamLocker locker;
        return layer->syncMode()->accept(PartnerGateSync);
    }

    // Takes its own lock, yet is also called by a test that already holds one, so it relies on
    // ParamLocker nesting within a thread.
    static void setSyncMode(LayerProperties *layer, int mode)
    {
        ParamLocker locker;
        layer->syncMode()->setValue(ThreeWayChoiceC(mode));
    }

    // Shown by otherView and made anew in SetUp for each test; the fixture only points to it and
    // does not delete it.
    KindTaggedNode *otherScan = nullptr;
    DataViewParams *otherView = nullptr;
};

// Position counts as much as name and type here: a member inserted, dropped or swapped fails the
// test even if the rest still works. The layer gets the explicit id 7 and a false as last
// argument, both of which are read back below.
TEST_F(LayerPropertiesTest, aNewLayerHoldsItsMembersInOrderWithTheirStartingValues)
{
    LayerProperties *layer =
        addLayer(QStringLiteral("gate"), LayerProperties::gateKind, QStringLiteral("view1"), 7, false);
    ParamLocker locker;
    // One row per child, in child order. The predicate is a function pointer because the expected
    // types differ from row to row; several rows share a type, so only the key tells those members
    // apart.
    const struct
    {
        const char *key;
        bool (*is)(const Param *);
    } members[] = {
        {"kind", &isA<Parameter::EntryC028>},
        {"id", &isA<Parameter::EntryC044>},
        {"moved", &isA<Parameter::EntryD006>},
        {"shortText", &isA<Parameter::EntryC045>},
        {"title", &isA<Parameter::EntryD007>},
        {"syncMode", &isA<LayerProperties::SyncMode>},
        {"levelFollowsPeak", &isA<Parameter::EntryC040>},
        {"locked", &isA<Parameter::EntryC043>},
        {"snapToData", &isA<Parameter::EntryC039>},
        {"source", &isA<hmi::param::ParamRef>},
        {"referenced", &isA<LayerProperties::Referenced>},
        {"scanValue", &isA<LayerProperties::ScanValue>},
        {"scanMode", &isA<LayerProperties::ScanMode>},
        {"color", &isA<Parameter::EntryC042>},
        {"blink", &isA<Parameter::EntryC030>},
        {"syncOffset", &isA<LayerProperties::SyncOffset>},
        {"points", &isA<LayerProperties::PointList>},
        {"pointCount", &isA<LayerProperties::PointCount>},
        {"followSource", &isA<Parameter::EntryC035>},
        {"detectionHeld", &isA<Parameter::EntryC036>},
        {"heldPeak", &isA<BoundedCursorParams>},
        {"peakFound", &isA<Parameter::EntryC036>},
        {"currentPeak", &isA<BoundedCursorParams>},
        {"focused", &isA<Parameter::EntryD004>},
        {"width", &isA<LayerProperties::Width>},
        {"length", &isA<LayerProperties::Length>},
        {"absoluteDetection", &isA<LayerProperties::AbsoluteDetection>},
    };
    // Has to be an assertion that ends the test: the loop runs to childCount() and indexes members
    // with it, so a layer with more children than rows would read past the end of the table.
    ASSERT_EQ(layer->childCount(), int(std::size(members)));
    for (int i = 0; i < layer->childCount(); ++i) {
        EXPECT_EQ(layer->childAt(i)->objectName(), QLatin1String(members[i].key)) << i;
        EXPECT_TRUE(members[i].is(layer->childAt(i))) << members[i].key;
    }
    EXPECT_EQ(layer->idLeaf()->integerValue(), 7);
    EXPECT_EQ(layer->kindValue(), LayerProperties::gateKind);
    EXPECT_EQ(layer->color()->integerValue(), LayerProperties::initialColor);
    EXPECT_TRUE(layer->followSource()->value());
    EXPECT_TRUE(layer->absoluteDetection()->value());
    // Reflects the false given as the last argument of addLayer above. Where a test passes true
    // instead, the layer's points answer that they snap.
    EXPECT_FALSE(layer->snapToData()->value()) << "the view's snap option";
    EXPECT_EQ(layer->syncModeValue(), 0);
    EXPECT_EQ(layer->pointCount()->value(), 0u);
    // The switches that start off are checked in one loop, and the object name in the message
    // tells which of them was on.
    for (hmi::param::BoolValueLeaf *off : {layer->levelFollowsPeak(), layer->blink(), layer->detectionHeld(),
                                           layer->peakFound(), layer->focused(), layer->locked()})
        EXPECT_FALSE(off->value()) << qPrintable(off->objectName());
    // Both peaks exist from the start as fixed members, but their positions are not computed until
    // something asks for it.
    EXPECT_FALSE(layer->heldPeak()->positionsComputed());
    EXPECT_FALSE(layer->currentPeak()->positionsComputed());
    EXPECT_EQ(layer->sourceView(), view);
    EXPECT_EQ(LayerProperties::sourceFileOf(layer), scan);
    EXPECT_EQ(LayerProperties::typePath(), Parameter::EntryD008::typePath());
}

// The counter gives the next number only to layers that come without an id. With a counter at 40,
// for example, the three layers get 41, 500 and 42.
TEST_F(LayerPropertiesTest, layersWithoutAnIdTakeTheNextOfTheCounter)
{
    // Read before the first layer is added, since the counter belongs to the class and not to one
    // list: what it holds depends on the layers made earlier in the process, so the ids can only
    // be expected relative to it.
    const int last = LayerProperties::layerIdCounter();
    LayerProperties *first = addLayer(QStringLiteral("first"), 1);
    LayerProperties *given = addLayer(QStringLiteral("given"), 1, QStringLiteral("view1"), 500);
    LayerProperties *second = addLayer(QStringLiteral("second"), 1);
    EXPECT_EQ(first->layerId(), last + 1);
    EXPECT_EQ(given->layerId(), 500);
    EXPECT_EQ(second->layerId(), last + 2) << "a given id does not move the counter";
}

// Covers two ways to have no scan: "blank" is a view without one, and "missing" is a name that no
// view bears. Both must end in the same exception code, with the view's name in the message.
TEST_F(LayerPropertiesTest, aLayerWhoseViewShowsNoScanIsNotMade)
{
    appendDataView(QStringLiteral("blank"));
    for (const char *key : {"blank", "missing"}) {
        // The failure line is reached only if addLayer returns, so a layer that is made without a
        // scan fails the test instead of passing unnoticed.
        try {
            addLayer(QStringLiteral("layer"), LayerProperties::gateKind, QLatin1String(key));
            ADD_FAILURE() << key << ": made";
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::MissingObject) << key;
            EXPECT_TRUE(e.message().contains(QLatin1String(key))) << qPrintable(e.message());
        }
        // Taken only after the exception has been handled. The empty list shows that the layer
        // begun by addLayer was taken out again, and the check after each key shows which one left
        // something behind.
        ParamLocker locker;
        EXPECT_EQ(layers->childCount(), 0) << key;
    }
    // The members that catch the failure say so at the warning level only.
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

// The order of the addLayer calls is the subject here, because a gate looks backwards through the
// layers for its partner. Acceptance and partner are separate questions: a gate can accept the
// mode and still find no partner.
TEST_F(LayerPropertiesTest, aGateIsSynchronisedOnlyOnAnEarlierGateOfTheSameView)
{
    using TwoPoint = TwoPointCursorProperties;
    // Kind 6 is no gate. It stands before the first gate of the view, which must still refuse
    // synchronisation although a layer precedes it.
    LayerProperties *box = addLayer(QStringLiteral("box"), 6);
    TwoPoint *first = addLayer<TwoPoint>(QStringLiteral("first"), LayerProperties::gateKind);
    TwoPoint *elsewhere =
        addLayer<TwoPoint>(QStringLiteral("elsewhere"), LayerProperties::gateKind, QStringLiteral("view2"));
    TwoPoint *second = addLayer<TwoPoint>(QStringLiteral("second"), LayerProperties::gateKind);
    TwoPoint *third = addLayer<TwoPoint>(QStringLiteral("third"), LayerProperties::gateKind);
    addLayer(QStringLiteral("plain"), LayerProperties::gateKind);
    TwoPoint *fourth = addLayer<TwoPoint>(QStringLiteral("fourth"), LayerProperties::gateKind);
    // The first gate of view1 has nothing before it, and "elsewhere" is alone on view2 although
    // "first" was added earlier on view1. The third gate gets the second as partner, not the
    // first, so the nearest earlier gate counts. The fourth comes after "plain", which is made as
    // the base type, so it accepts the mode but the search does not go back to "third".
    const struct
    {
        LayerProperties *gate;
        bool accepted;
        TwoPoint *partner;
    } cases[] = {
        {first, false, nullptr}, {elsewhere, false, nullptr}, {second, true, first},
        {third, true, second},   {fourth, true, nullptr}, // the gate before it holds no trigger
    };
    for (const auto &c : cases) {
        EXPECT_EQ(acceptsSynchronisation(c.gate), c.accepted) << qPrintable(c.gate->objectName());
        // Checked before the mode is set: in mode 0 a gate has no partner even when an earlier
        // gate would qualify.
        EXPECT_EQ(LayerProperties::findPartnerLayer(c.gate), nullptr)
            << qPrintable(c.gate->objectName()) << " in mode 0";
        // A gate that refuses the mode must not have it set, so only the accepting gates go on to
        // the partner search in mode 2.
        if (!c.accepted)
            continue;
        setSyncMode(c.gate, 2);
        EXPECT_EQ(c.gate->syncModeValue(), 2);
        EXPECT_EQ(LayerProperties::findPartnerLayer(c.gate), c.partner) << qPrintable(c.gate->objectName());
    }
    ParamLocker locker;
    EXPECT_FALSE(box->isEnabled(box->syncMode())) << "only gates synchronise";
    EXPECT_FALSE(box->isEnabled(box->syncOffset()));
    EXPECT_TRUE(second->isEnabled(second->syncMode()));
}

// The bound and the editable state are independent: the offset is limited by the range of the scan
// that the gate's view shows, with or without synchronisation, while mode 2 is what makes it
// editable.
TEST_F(LayerPropertiesTest, theOffsetOfAGateStaysWithinTheScanRangeAndIsEditableOnlyWhenSynchronised)
{
    // Gives "near" an earlier gate on the same view, without which it would not accept the
    // synchronised mode set below.
    addLayer(QStringLiteral("first"), LayerProperties::gateKind);
    LayerProperties *near = addLayer(QStringLiteral("near"), LayerProperties::gateKind);
    // Reads the scan of twice the range, so its maximum of 2 * kRange shows that the bound comes
    // from the gate's own scan.
    LayerProperties *far = addLayer(QStringLiteral("far"), LayerProperties::gateKind, QStringLiteral("view2"));
    ParamLocker locker;
    EXPECT_DOUBLE_EQ(near->syncOffset()->maximum(), kRange);
    EXPECT_DOUBLE_EQ(near->syncOffset()->minimum(), -kRange);
    EXPECT_DOUBLE_EQ(far->syncOffset()->maximum(), 2 * kRange);
    EXPECT_FALSE(near->syncOffset()->isEditable());
    setSyncMode(near, 2);
    EXPECT_TRUE(near->syncOffset()->isEditable());
    // Changes the range after the gate was made. The maximum has to go from 2 * kRange to 3 *
    // kRange without the gate being touched.
    otherScan->scanParameters()->rangePath()->setValueFromVariant(3 * kRange);
    EXPECT_DOUBLE_EQ(far->syncOffset()->maximum(), 3 * kRange) << "the bound follows the range";
}

// An ordinary gate passes on the mode set in the scan, while the interface gate answers 2 whatever
// is set there.
TEST_F(LayerPropertiesTest, theScanModeIsTheScanSettingButForTheInterfaceGate)
{
    LayerProperties *gate = addLayer(QStringLiteral("gate"), LayerProperties::gateKind);
    LayerProperties *interface = addLayer(QStringLiteral("interface"), LayerProperties::interfaceGateKind);
    ParamLocker locker;
    hmi::param::Leaf *setting = SourceScan(*scan).modeSetting();
    // Neither value is 2, so the interface gate's answer cannot be mistaken for the scan's
    // setting.
    for (int value : {0, 3}) {
        ASSERT_TRUE(setting->setValueFromVariant(QVariant::fromValue(FourWayChoiceG(value)))) << value;
        // The setting is bound to a file that no file list holds open here.
        EXPECT_TRUE(tookLoggedError(QStringLiteral("changed outside any open file")));
        EXPECT_EQ(gate->scanMode()->integerValue(), value);
        EXPECT_EQ(interface->scanMode()->integerValue(), 2);
    }
}

// The option depends on the scan's rectification setting and is enabled only at 0. Going from 0 to
// 2 and back shows that it is enabled again and not just switched off once.
TEST_F(LayerPropertiesTest, absoluteDetectionIsOfferedOnlyOnAnUnrectifiedSignal)
{
    LayerProperties *gate = addLayer(QStringLiteral("gate"), LayerProperties::gateKind);
    ParamLocker locker;
    hmi::param::Leaf *rectification = SourceScan(*scan).rectificationSetting();
    for (int value : {0, 2, 0}) {
        rectification->setValueFromVariant(value);
        EXPECT_EQ(gate->absoluteDetection()->isEnabled(), value == 0) << value;
    }
}

// The master cursor and the reference cursor both count, in whichever view they are set. The flag
// has to follow names being set, cleared and changed, and views added after the layer.
TEST_F(LayerPropertiesTest, aLayerIsReferencedWhileAViewNamesItAsACursor)
{
    LayerProperties *named = addLayer(QStringLiteral("named"), 1);
    LayerProperties *other = addLayer(QStringLiteral("other"), 1);
    ParamLocker locker;
    EXPECT_FALSE(named->referenced()->value());
    view->masterCursor()->setTargetName(QStringLiteral("named"));
    EXPECT_TRUE(named->referenced()->value());
    EXPECT_FALSE(other->referenced()->value());
    // Clearing the name ends the reference. The next line names the other layer through a
    // different view and the other cursor kind, so the two layers swap their answers.
    view->masterCursor()->setTargetName(QString());
    otherView->referenceCursor()->setTargetName(QStringLiteral("other"));
    EXPECT_FALSE(named->referenced()->value());
    EXPECT_TRUE(other->referenced()->value());
    // This view is added after the layers already exist and have answered, so the flag must also
    // take notice of new views in the list.
    DataViewParams *later = appendDataView(QStringLiteral("later"));
    later->masterCursor()->setTargetName(QStringLiteral("named"));
    EXPECT_TRUE(named->referenced()->value()) << "a view added later is followed too";
    // From here on "other" is named twice, as reference cursor of otherView and as master cursor
    // of this view, while "named" is named by none.
    later->masterCursor()->setTargetName(QStringLiteral("other"));
    EXPECT_FALSE(named->referenced()->value()) << "the master is another layer now";
    EXPECT_TRUE(other->referenced()->value());
}

// The two lookups treat an absent target differently: an unknown id throws, whereas a view that no
// layer reads gives an empty list. The list of matches keeps the order of the layers.
TEST_F(LayerPropertiesTest, layersAreFoundByIdAndByTheViewTheyRead)
{
    LayerProperties *a = addLayer(QStringLiteral("a"), 1, QStringLiteral("view1"), 11);
    LayerProperties *b = addLayer(QStringLiteral("b"), 1, QStringLiteral("view2"), 12);
    LayerProperties *c = addLayer(QStringLiteral("c"), 1, QStringLiteral("view1"), 13);
    EXPECT_EQ(LayerProperties::childById(layers, 12), b);
    EXPECT_EQ(LayerProperties::childById(layers, 13), c);
    // The exception carries the sought id as text and the list that was searched, so a handler can
    // say what was not found and where.
    try {
        LayerProperties::childById(layers, 14);
        ADD_FAILURE() << "found";
    } catch (const hmi::param::ParamException &e) {
        EXPECT_EQ(e.name(), QStringLiteral("14"));
        EXPECT_EQ(e.node(), layers);
    }
    EXPECT_EQ(LayerProperties::findItemsById(layers, QStringLiteral("view1")), (QList<LayerProperties *>{a, c}));
    EXPECT_EQ(LayerProperties::findItemsById(layers, QStringLiteral("view3")), QList<LayerProperties *>());
}

// The view a layer reads is the one its source names at the moment of the
// ask, whatever it answered before: another name, a name that no view
// answers, the view removed and one made again under its name.
TEST_F(LayerPropertiesTest, theSourceViewIsTheViewTheSourceNamesNow)
{
    // One layer is kept through the whole walk. An answer remembered from an earlier row would
    // therefore show up as soon as a later step changes what the name leads to.
    LayerProperties *layer = addLayer(QStringLiteral("a"), 1);
    DataViewParams *remade = nullptr;
    enum Step {
        Ask,
        NameSecond,
        NameFirst,
        NameMissing,
        RemoveFirst,
        RemakeFirst
    };
    // The expected view is a function and not a pointer because view and remade change during the
    // walk. It is called after the step, so a row sees the pointers as the step left them.
    struct Row
    {
        Step step;
        std::function<DataViewParams *()> expected;
    };
    // The first two rows ask twice without a change, so a repeated answer is covered as well.
    // NameMissing is followed by valid names to show that a failed lookup does not stick, and the
    // last rows leave the remade view and return to it.
    const Row rows[] = {
        {Ask, [&] { return view; }},
        {Ask, [&] { return view; }},
        {NameSecond, [&] { return otherView; }},
        {NameFirst, [&] { return view; }},
        {NameMissing, [] { return nullptr; }},
        {NameSecond, [&] { return otherView; }},
        {NameFirst, [&] { return view; }},
        {RemoveFirst, [] { return nullptr; }},
        {RemakeFirst, [&] { return remade; }},
        {NameSecond, [&] { return otherView; }},
        {NameFirst, [&] { return remade; }},
    };
    int row = 0;
    for (const Row &r : rows) {
        // One lock per row, released at the end of the row, so each step and its question form a
        // unit that is finished before the next step starts.
        ParamLocker locker;
        switch (r.step) {
        case Ask:
            break;
        case NameSecond:
            layer->source()->setValue(otherView->objectName());
            break;
        case NameFirst:
            layer->source()->setValue(QStringLiteral("view1"));
            break;
        case NameMissing:
            layer->source()->setValue(QStringLiteral("view3"));
            break;
        // The pointer is cleared together with the removal, since the removed view must not be
        // used again. The layer's source still holds the name "view1" at this point.
        case RemoveFirst:
            views->remove(view);
            view = nullptr;
            break;
        // The new view is another object under the old name. The source is not written in this
        // step, so the layer has to find the view through the unchanged name alone.
        case RemakeFirst:
            remade = appendDataView(QStringLiteral("view1"));
            remade->setScan(scan);
            break;
        }
        EXPECT_EQ(layer->sourceView(), r.expected()) << "row " << row;
        ++row;
    }
    EXPECT_TRUE(tookLoggedError(QStringLiteral("names no view that shows one")));
}

// Runs the static services on the layer itself, a point, a reading below a point and a fixed
// member. Enclosing layer, id, kind and file are the same for the four, whereas index and snapping
// belong to the point alone.
TEST_F(LayerPropertiesTest, nodeServicesAnswerForTheNodesOfALayer)
{
    LayerProperties *layer = addLayer(QStringLiteral("layer"), 6, QStringLiteral("view1"), 21, true);
    resizePoints(layer, 3);
    ParamLocker locker;
    CursorMeasurements *point = layer->point(2);
    // The reading below the point answers -1 and no snapping although its parent is point 2: only
    // a direct child of the list of points has a place.
    const struct
    {
        const Param *node;
        int index;
        bool snaps;
    } cases[] = {
        {layer, -1, false},
        {point, 2, true},
        {point->sampleIndex(), -1, false},
        {layer->heldPeak(), -1, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(LayerProperties::enclosing(c.node), layer) << qPrintable(c.node->path());
        EXPECT_EQ(LayerProperties::indexInLayer(c.node), c.index) << qPrintable(c.node->path());
        EXPECT_EQ(LayerProperties::layerIdOf(c.node), 21);
        EXPECT_EQ(LayerProperties::layerKindOf(c.node), 6);
        EXPECT_EQ(LayerProperties::snapToDataOf(c.node), c.snaps) << qPrintable(c.node->path());
        EXPECT_EQ(LayerProperties::fileNodeOf(c.node), scan);
        EXPECT_TRUE(LayerProperties::isPointEditable(c.node));
    }
    // Locking the layer reaches the points of its list but not the held peak, which is a member of
    // the layer and not an entry of that list.
    layer->locked()->setValue(true);
    EXPECT_FALSE(LayerProperties::isPointEditable(point)) << "a point of a locked layer";
    EXPECT_TRUE(LayerProperties::isPointEditable(layer->heldPeak())) << "not one of the points";
    EXPECT_TRUE(LayerProperties::scanFlagOffOrKindSix(point));
    // A node on the stack, declared after the locker: it is destroyed first, while the lock is
    // still held. It hangs directly below the root, so the search upwards finds no layer.
    Param outside(root(), QStringLiteral("outside"));
    try {
        LayerProperties::enclosing(&outside);
        ADD_FAILURE() << "enclosed";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::MissingObject);
        EXPECT_TRUE(e.message().contains(QStringLiteral("outside"))) << qPrintable(e.message());
    }
    // Outside a layer this question is answered with false, while the editable question on the
    // next line throws as enclosing() does.
    EXPECT_FALSE(LayerProperties::snapToDataOf(&outside));
    EXPECT_THROW(LayerProperties::isPointEditable(&outside), HException);
}

// The place of a node among its layer's points, as the list holds them now:
// after a point moves to the end, for a node of another layer's list, for
// a reading of a point and for the layer's fixed members, which are none.
TEST_F(LayerPropertiesTest, aPointsPlaceFollowsTheListOfPoints)
{
    LayerProperties *layer = addLayer(QStringLiteral("layer"), 6, QStringLiteral("view1"), 21, true);
    LayerProperties *other = addLayer(QStringLiteral("other"), 6, QStringLiteral("view1"), 22, true);
    resizePoints(layer, 3);
    resizePoints(other, 2);
    ParamLocker locker;
    // Keeps the points under their first places, since point(i) answers by current place. Moving
    // the first one to the end turns the order 0, 1, 2 into 1, 2, 0, so points[0] is now at place
    // 2 and points[1] at 0.
    CursorMeasurements *points[] = {layer->point(0), layer->point(1), layer->point(2)};
    layer->points()->moveChildToEnd(points[0]);
    const struct
    {
        const char *what;
        const Param *node;
        int index;
    } cases[] = {
        {"the point moved to the end", points[0], 2},
        {"the second point, now first", points[1], 0},
        {"the third point, now second", points[2], 1},
        {"a point of another layer", other->point(1), -1},
        {"a reading of a point", points[1]->sampleIndex(), -1},
        {"a fixed member point", layer->heldPeak(), -1},
        {"the list itself", layer->points(), -1},
        {"no node", nullptr, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(layer->pointIndex(c.node), c.index) << c.what;
}

// Two points are placed alike only when one layer holds both outside its
// list of points: siblings or not, in the list or not, in a layer or not.
TEST_F(LayerPropertiesTest, pointsArePlacedAlikeOnlyOutsideTheListOfOneLayer)
{
    LayerProperties *layer = addLayer(QStringLiteral("layer"), 6, QStringLiteral("view1"), 31, true);
    LayerProperties *other = addLayer(QStringLiteral("other"), 6, QStringLiteral("view1"), 32, true);
    resizePoints(layer, 2);
    ParamLocker locker;
    // A plain node outside the layers, which serves as a common parent: the two points below it
    // are siblings, yet no layer holds them.
    auto *loose = new Param(root(), QStringLiteral("loose"));
    auto *firstFree = new CursorMeasurements(loose, QStringLiteral("first"));
    auto *secondFree = new CursorMeasurements(loose, QStringLiteral("second"));
    // The pairs of two peaks, and of a peak and a listed point, appear with each kind on either
    // side, because the question is asked of one point about the other and the answer must not
    // depend on which is asked.
    const struct
    {
        const char *what;
        const CursorMeasurements *one;
        const CursorMeasurements *two;
        bool alike;
    } cases[] = {
        {"the held and the live peak of a layer", layer->heldPeak(), layer->currentPeak(), true},
        {"the live and the held peak of a layer", layer->currentPeak(), layer->heldPeak(), true},
        {"a peak and itself", layer->heldPeak(), layer->heldPeak(), true},
        {"peaks of two layers", layer->heldPeak(), other->currentPeak(), false},
        {"a point of the list and a peak", layer->point(0), layer->heldPeak(), false},
        {"a peak and a point of the list", layer->currentPeak(), layer->point(1), false},
        {"two points of the list", layer->point(0), layer->point(1), false},
        {"two points in no layer", firstFree, secondFree, false},
        {"a point in no layer and a peak", firstFree, layer->heldPeak(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.one->placedAlike(*c.two), c.alike) << c.what;
    // Comes after the loop, which still reads the two points below this node, and happens while
    // the lock is held.
    delete loose;
}

// Writing an equal value must leave the modification stamp alone, so that nothing is reported as
// changed. The switch of a fresh layer is off, which makes the first write equal and the second a
// real change.
TEST_F(LayerPropertiesTest, theMovedSwitchChangesOnlyWhenTheValueDoes)
{
    LayerProperties *layer = addLayer(QStringLiteral("layer"), 1);
    resizePoints(layer, 1);
    ParamLocker locker;
    CursorMeasurements *point = layer->point(0);
    const quint64 before = layer->movedLeaf()->modificationStamp();
    LayerProperties::setLinkFlag(point, false);
    EXPECT_EQ(layer->movedLeaf()->modificationStamp(), before) << "an equal value";
    LayerProperties::setLinkFlag(point, true);
    EXPECT_TRUE(LayerProperties::linkFlag(point));
    EXPECT_GT(layer->movedLeaf()->modificationStamp(), before);
}

// Needs two transactions one after the other. The first marks the leaf as locked and claims it,
// and the second then finds it held by another. The write must be dropped without a logged error.
TEST_F(LayerPropertiesTest, theMovedSwitchHeldByAnotherTransactionStaysSilently)
{
    LayerProperties *layer = addLayer(QStringLiteral("layer"), 1);
    resizePoints(layer, 1);
    CursorMeasurements *point = nullptr;
    {
        ParamLocker locker;
        point = layer->point(0);
        // The edit state is set before the claim, both inside the first lock. The end of this
        // block ends that transaction, while the leaf stays held.
        layer->movedLeaf()->setEditState(hmi::param::Param::LockedEdit);
        layer->movedLeaf()->claimForCurrentTransaction();
    }
    ParamLocker locker;
    // Without this precondition the write below would be an ordinary one, and the remaining checks
    // would say nothing about a held leaf.
    ASSERT_TRUE(layer->movedLeaf()->isLockedByOtherTransaction());
    const bool moved = LayerProperties::linkFlag(point);
    const quint64 before = layer->movedLeaf()->modificationStamp();
    // Writes the opposite of the current value, so that a write which got through would be visible
    // in both the flag and the stamp.
    LayerProperties::setLinkFlag(point, !moved);
    EXPECT_EQ(LayerProperties::linkFlag(point), moved);
    EXPECT_EQ(layer->movedLeaf()->modificationStamp(), before);
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
    // Puts the leaf back to inheriting its edit state, so that the lock does not stay on the node
    // after the checks.
    layer->movedLeaf()->setEditState(hmi::param::Param::InheritEdit);
}

// What counts is the configuration the scans belong to, not the names of view or scan: the layer
// in the other file reads an equally named view and scan and must still be told apart.
TEST_F(LayerPropertiesTest, twoLayersShareAFileWhenTheirScansLieInOneConfiguration)
{
    DataViewParams *sameScanView = appendDataView(QStringLiteral("view3"));
    {
        ParamLocker locker;
        sameScanView->setScan(scan);
    }
    // Its scan and view are named as the first file's.
    const FileParts otherFile = addOtherFile(QStringLiteral("otherFile"));
    LayerProperties *a = addLayer(QStringLiteral("a"), 1);
    LayerProperties *b = addLayer(QStringLiteral("b"), 1, QStringLiteral("view3"));
    LayerProperties *c = addLayer(QStringLiteral("c"), 1, QStringLiteral("view2"));
    LayerProperties *d = addLayer(QStringLiteral("d"), 1, QStringLiteral("view1"), -1, true, otherFile.layers);
    const struct
    {
        const char *name;
        LayerProperties *other;
        bool same;
    } cases[] = {
        {"one scan through two views", b, true},
        {"two scans of one file", c, true},
        {"equally named scans of two files", d, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LayerProperties::sameFile(a, row.other), row.same);
        // The question is asked both ways round, since the answer must not depend on which layer
        // comes first.
        EXPECT_EQ(LayerProperties::sameFile(row.other, a), row.same);
    }
    // Shows that the log is empty before the source is broken, so the one error counted at the end
    // arose after this point.
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
    {
        ParamLocker locker;
        c->source()->setTargetName(QStringLiteral("gone"));
    }
    EXPECT_FALSE(LayerProperties::sameFile(a, c));
    EXPECT_EQ(takeLoggedErrors().size(), 1) << "a source that does not resolve is an error";
}

} // namespace
