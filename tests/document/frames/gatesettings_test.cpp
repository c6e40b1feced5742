// Gate snapshots taken from the gate layers of a file's views node, and the
// gate chains that end with a synchronised gate.

#include "../../config/layers/layerfixture.h"

#include "param/enums/gatesyncmode.h"

#include "document/frames/gatesettings.h"

#include "config/layers/twopointcursorproperties.h"

namespace {

using hmi::param::ParamLocker;

// Adds a second view with a scan of its own to the base fixture, so that a test can put a gate
// outside the view under test.
class GateSettingsTest : public LayerTest
{
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        ParamLocker locker;
        appendDataView(QStringLiteral("view2"))->setScan(appendCountedScan(QStringLiteral("scan2"), kSamples, kRange));
    }

    // A gate from the sample start to the sample end at the level, on
    // beam 1.
    template <typename Layer = TwoPointCursorProperties>
    Layer *addGate(const QString &name, int kind, int start, int end, double level,
                   const QString &viewKey = QStringLiteral("view1"))
    {
        Layer *gate = addLayer<Layer>(name, kind, viewKey);
        // Both handles must exist before they are dereferenced below. A gate made by addLayer
        // alone, without this step, is what the test of the empty window uses.
        resizePoints(gate, 2);
        ParamLocker locker;
        gate->point(0)->setIndexes(start, 1);
        // The level is set on the first handle only; the second one just gives the end of the
        // window.
        gate->point(0)->amplitude()->setValue(level);
        gate->point(1)->setIndexes(end, 1);
        return gate;
    }

    // Makes the gate follow the one before it in its view, shifted by an offset in millimetres
    // that may be negative.
    static void synchronise(LayerProperties *gate, double offset)
    {
        ParamLocker locker;
        gate->syncMode()->setValue(PartnerGateSync);
        gate->syncOffset()->setValue(offset);
    }
};

TEST_F(GateSettingsTest, aSnapshotReadsTheWindowLevelAndModesOfTheGateLayer)
{
    // A trigger of -1: a plain layer, which has none; of 2: the two-point
    // layer's own start.
    constexpr int plain = -1;
    constexpr int asMade = 2;
    // Levels are percentages of the qint16 range: 50 gives 16384, -25 gives -8192, and 100 gives
    // 32767, the largest value that fits. With the trigger left as made, a gate detects peaks and
    // an interface gate crossings; the rows with trigger 1 and 0 turn this round, which shows that
    // the mode is read from the trigger and not from the kind.
    const struct
    {
        const char *name;
        int kind, start, end;
        double level;
        bool absolute;
        int trigger;
        qint16 threshold;
        bool modeTwo;
        qint32 detection;
    } cases[] = {
        {"gate", LayerProperties::gateKind, 30, 90, 50.0, true, asMade, 16384, false, GateSettings::PeakDetection},
        {"crossing", LayerProperties::gateKind, 30, 90, 50.0, true, 1, 16384, false, GateSettings::CrossingDetection},
        {"low", LayerProperties::gateKind, 0, kSamples - 1, -25.0, false, plain, -8192, false,
         GateSettings::PeakDetection},
        {"interface", LayerProperties::interfaceGateKind, 12, 14, 100.0, true, asMade, 32767, true,
         GateSettings::CrossingDetection},
        {"peakInterface", LayerProperties::interfaceGateKind, 12, 14, 100.0, true, 0, 32767, true,
         GateSettings::PeakDetection},
    };
    for (const auto &c : cases) {
        // Held by the base type, so that plain and two-point layers go through the same snapshot
        // code.
        LayerProperties *gate = nullptr;
        if (c.trigger == plain) {
            gate = addGate<LayerProperties>(QLatin1String(c.name), c.kind, c.start, c.end, c.level);
        } else {
            auto *twoPoint = addGate(QLatin1String(c.name), c.kind, c.start, c.end, c.level);
            ParamLocker locker;
            // Written only when the row asks for a trigger, otherwise the layer's own default
            // would not be tested.
            if (c.trigger != asMade)
                twoPoint->triggeredBy()->setValueFromVariant(QVariant::fromValue(TwoWayChoiceK(c.trigger)));
            gate = twoPoint;
        }
        {
            // The edit has a lock scope of its own, closed before the snapshot reads the layer.
            ParamLocker locker;
            gate->absoluteDetection()->setValue(c.absolute);
        }
        const GateSettings snapshot(gate);
        EXPECT_TRUE(snapshot.enabled) << c.name;
        EXPECT_EQ(snapshot.layer, gate);
        EXPECT_EQ(snapshot.windowStart, c.start) << c.name;
        EXPECT_EQ(snapshot.windowEnd, c.end) << c.name;
        EXPECT_EQ(snapshot.threshold, c.threshold) << c.name;
        EXPECT_EQ(snapshot.rectified, c.absolute) << c.name;
        EXPECT_EQ(snapshot.modeTwo, c.modeTwo) << c.name;
        EXPECT_EQ(snapshot.detectionMode, c.detection) << c.name;
        // A snapshot taken by itself has no delay; projectPointOnScan fills it in for gates that
        // follow another.
        EXPECT_EQ(snapshot.chainDelay, 0);
    }
}

TEST_F(GateSettingsTest, aGateWithoutItsHandlesHasAnEmptyWindowAndNoLayerNoSnapshot)
{
    LayerProperties *bare = addLayer(QStringLiteral("bare"), LayerProperties::gateKind);
    const GateSettings snapshot(bare);
    EXPECT_TRUE(snapshot.enabled);
    EXPECT_EQ(snapshot.windowStart, 0);
    EXPECT_EQ(snapshot.windowEnd, 0);
    EXPECT_EQ(snapshot.threshold, 0);

    GateSettings reused(bare);
    // A value that must not survive: reading a null layer resets the whole snapshot, including the
    // delay that a chain had put there.
    reused.chainDelay = 9;
    reused.fromLayer(nullptr);
    EXPECT_FALSE(reused.enabled);
    EXPECT_EQ(reused.layer, nullptr);
    EXPECT_EQ(reused.detectionMode, GateSettings::CrossingDetection);
    EXPECT_EQ(reused.chainDelay, 0);
}

TEST_F(GateSettingsTest, aChainEndsWithItsGatePrecededByTheGatesItFollowsTheFarthestFirst)
{
    LayerProperties *first = addGate(QStringLiteral("first"), LayerProperties::gateKind, 10, 20, 30.0);
    // Made between first and second but in the other view. If partners were looked up by list
    // order alone, second would follow this gate.
    addGate(QStringLiteral("elsewhere"), LayerProperties::gateKind, 10, 20, 30.0, QStringLiteral("view2"));
    LayerProperties *second = addGate(QStringLiteral("second"), LayerProperties::gateKind, 40, 50, 30.0);
    LayerProperties *third = addGate(QStringLiteral("third"), LayerProperties::gateKind, 60, 70, 30.0);
    synchronise(second, 10.0);
    synchronise(third, -4.0);
    // The delay is the offset in samples: 200 samples over 40 mm.
    const struct
    {
        LayerProperties *gate;
        std::vector<LayerProperties *> chain;
        std::vector<qint32> delays;
    } cases[] = {
        {first, {first}, {0}},
        {second, {first, second}, {0, 50}},
        {third, {first, second, third}, {0, 50, -20}},
    };
    for (const auto &c : cases) {
        // A new list for each row, because the call appends and does not clear.
        QList<GateSettings> chain;
        projectPointOnScan(c.gate, scan, chain);
        // Has to stop the test on a mismatch, since the loop below indexes both lists by the same
        // counter.
        ASSERT_EQ(chain.size(), int(c.chain.size())) << qPrintable(c.gate->objectName());
        for (int i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(chain.at(i).layer, c.chain.at(i)) << i;
            EXPECT_TRUE(chain.at(i).enabled);
            EXPECT_EQ(chain.at(i).chainDelay, c.delays.at(i)) << qPrintable(c.gate->objectName()) << " " << i;
        }
    }
    QList<GateSettings> appended{GateSettings()};
    projectPointOnScan(nullptr, scan, appended);
    ASSERT_EQ(appended.size(), 2) << "the list is appended to";
    EXPECT_FALSE(appended.last().enabled) << "no layer, one disabled snapshot";
}

TEST_F(GateSettingsTest, theDelayIsTheWholePartOfTheOffsetInSamplesOfTheGivenScan)
{
    // Twice the range over the same number of samples leaves 2.5 samples per millimetre, so -4 mm
    // become -10.
    KindTaggedNode *finer = appendCountedScan(QStringLiteral("finer"), kSamples, 2 * kRange);
    // A scan without range has no samples per millimetre to convert with; the delay is then
    // expected to be 0.
    KindTaggedNode *flat = appendCountedScan(QStringLiteral("flat"), kSamples, 0.0);
    addGate(QStringLiteral("first"), LayerProperties::gateKind, 10, 20, 30.0);
    LayerProperties *gate = addGate(QStringLiteral("second"), LayerProperties::gateKind, 40, 50, 30.0);
    // The fraction is cut off towards zero: 0.3 mm are 1.5 samples and give 1, -0.3 mm give -1
    // where rounding down would give -2, and 39.9 mm are 199.5 samples and give 199.
    const struct
    {
        double offset;
        KindTaggedNode *scanElement;
        qint32 delay;
    } cases[] = {
        {0.3, scan, 1}, {-0.3, scan, -1}, {0.19, scan, 0}, {-4.0, finer, -10}, {39.9, scan, 199}, {10.0, flat, 0},
    };
    for (const auto &c : cases) {
        synchronise(gate, c.offset);
        QList<GateSettings> chain;
        projectPointOnScan(gate, c.scanElement, chain);
        ASSERT_EQ(chain.size(), 2);
        EXPECT_EQ(chain.last().chainDelay, c.delay) << c.offset << " on " << qPrintable(c.scanElement->objectName());
    }
}

TEST_F(GateSettingsTest, aViewWatchesTheOtherTwoPointGatesOfItsChain)
{
    TwoPointCursorProperties *first = addGate(QStringLiteral("first"), LayerProperties::gateKind, 10, 20, 30.0);
    TwoPointCursorProperties *second = addGate(QStringLiteral("second"), LayerProperties::gateKind, 40, 50, 30.0);
    TwoPointCursorProperties *third = addGate(QStringLiteral("third"), LayerProperties::gateKind, 60, 70, 30.0);
    LayerProperties *plainGate =
        addGate<LayerProperties>(QStringLiteral("plain"), LayerProperties::gateKind, 1, 2, 3.0);
    // The snapshot without a layer and the plain gate stand between the two-point gates to show
    // that both are passed over without ending the walk.
    const QList<GateSettings> list = {GateSettings(first), GateSettings(), GateSettings(second),
                                      GateSettings(plainGate), GateSettings(third)};
    // Excluding the same gate twice must work like excluding it once.
    const struct
    {
        const LayerProperties *excluded1, *excluded2;
        std::vector<TwoPointCursorProperties *> watched;
    } cases[] = {
        {nullptr, nullptr, {first, second, third}},
        {first, third, {second}},
        {second, second, {first, third}},
    };
    int made = 0;
    for (const auto &c : cases) {
        ParamLocker locker;
        // Made anew for each row, so its watch list starts empty. Declared after the locker, it is
        // also destroyed while the lock is still held.
        hmi::param::Param observer(root(), QStringLiteral("observer%1").arg(++made));
        watchOtherLayers(list, c.excluded1, c.excluded2, &observer);
        QSet<hmi::param::Param *> triggers;
        for (hmi::param::Param *node : observer.watchedParams()) {
            // A trigger is a direct child of its gate, so the parents of the watched triggers tell
            // which gates are watched.
            if (node->objectName() == QLatin1String("triggeredBy"))
                triggers.insert(node->parentParam());
        }
        QSet<hmi::param::Param *> expected;
        for (TwoPointCursorProperties *gate : c.watched)
            expected.insert(gate);
        EXPECT_EQ(triggers, expected) << made;
        EXPECT_FALSE(observer.watchedParams().contains(plainGate->syncMode())) << "a plain gate is passed over";
        // Comparing sets hides duplicates, the exact count does not: three watched gates must give
        // 21 parameters, one gate 7.
        EXPECT_EQ(observer.watchedParams().size(), 7 * int(c.watched.size()))
            << "sample indexes of both handles, the level, the trigger and three layer members";
    }
}

} // namespace
