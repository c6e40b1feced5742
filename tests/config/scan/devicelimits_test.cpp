// The instrument's properties bound a scan's rate, sample count, beam count
// and the user types it offers; absent properties take their defaults.

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/productidleaf.h"
#include "config/scan/inspectionboundscanvalue.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scandependentcountparam.h"
#include "config/scan/scanlist.h"
#include "config/scan/scanusertypeparam.h"
#include "config/scan/scanwavemodeparam.h"
#include "config/scantypes/scantypes.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/units/namedvaluelist.h"
#include "param/values/enumtypedleaf.h"
#include "param/values/prevalidation.h"

#include "common/configtreefixture.h"
#include "common/loggederrors.h"
#include "common/temporaryprofilefolder.h"
#include "common/testleaves.h"

#include <limits>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

// Writes instrument properties to a temporary profile folder and builds configurations that name
// those profiles, so a test states an instrument as lines of key=value text and then looks at the
// limits of a scan.
class DeviceLimitsTest : public ConfigTreeTest
{
protected:
    // The base class is set up first because the file node is created under its root. TearDown
    // runs in the opposite order.
    void SetUp() override
    {
        ConfigTreeTest::SetUp();
        ParamLocker locker;
        m_file = new Param(root(), QStringLiteral("file"));
    }
    void TearDown() override
    {
        {
            // The inner block gives the lock back before the base class tears down. The file node
            // goes first, while the tree it was created in still exists.
            ParamLocker locker;
            delete m_file;
        }
        ConfigTreeTest::TearDown();
    }

    // A product whose instrument has these properties.
    QString productWith(const QByteArray &properties)
    {
        // Static, so the number keeps rising across all tests of the process. No two calls share
        // an id, and a profile is never overwritten by a later one.
        static int count = 0;
        const QString id = QStringLiteral("device%1").arg(++count);
        // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and
        // cannot be used in a function that returns a string.
        EXPECT_TRUE(m_profiles.write(id, properties));
        return id;
    }
    // A configuration for an instrument with these properties.
    ConfigRoot *configurationWith(const QByteArray &properties)
    {
        // The profile is written before the configuration is constructed, since the configuration
        // receives nothing but the id through which the properties are found.
        const QString id = productWith(properties);
        ParamLocker locker;
        return new ConfigRoot(m_file, id, id);
    }
    // T supplies both the type name that the list creates from and the type that the result is
    // cast to, so the two cannot disagree.
    template <typename T>
    static ScanConfig *append(ConfigRoot *configuration)
    {
        ParamLocker locker;
        return dynamic_cast<T *>(configuration->scans()->append(T::typeName()))->scanParameters();
    }
    static Leaf *member(ScanConfig *scan, const char *name)
    {
        return static_cast<Leaf *>(scan->element()->child(QString::fromLatin1(name)));
    }
    static Leaf *member(Param *section, const char *name)
    {
        return static_cast<Leaf *>(section->child(QString::fromLatin1(name)));
    }
    // Reduces the allowed values to plain indices in the order they are offered, so the expected
    // lists depend on the order as well as on the content. With the filter the instrument's
    // properties are applied; without it they are ignored.
    static QList<int> offered(ScanConfig *scan, bool filter)
    {
        ParamLocker locker;
        QList<int> values;
        for (const auto &pair : scan->userType()->allowedValues(filter))
            values.append(hmi::param::enumtypedleaf::indexOf(pair.second, qMetaTypeId<ElevenWayChoice>()));
        return values;
    }

private:
    TemporaryProfileFolder m_profiles;
    Param *m_file = nullptr;
};

TEST_F(DeviceLimitsTest, withoutPropertiesTheDefaultsBoundTheScan)
{
    ScanConfig *scan = append<BeamScan>(configurationWith(QByteArray()));
    ParamLocker locker;
    EXPECT_EQ(member(scan, "prfLimit")->variantValue().toDouble(), 5000.0);
    auto *amplitudes = dynamic_cast<ScanDependentCountParam *>(member(scan, "amplitudesPerBeamPulser"));
    // Both counts are of the same class, but only the amplitudes are bounded by the instrument.
    // The other keeps the full unsigned range, so the bound cannot be built into the class for
    // every use.
    auto *dependent = dynamic_cast<ScanDependentCountParam *>(member(scan, "dependentCount"));
    ASSERT_TRUE(amplitudes && dependent);
    EXPECT_EQ(amplitudes->maximum(), 8192u);
    EXPECT_EQ(dependent->maximum(), std::numeric_limits<unsigned int>::max());
    EXPECT_EQ(scan->beamQty()->maximum(), 1024);
}

TEST_F(DeviceLimitsTest, theInstrumentsPropertiesReplaceTheDefaults)
{
    // Each limit for single and multi elements has a different value, so a scan that read the
    // wrong key would show it: the multi-element scan must get 3000 and 4096, the single-element
    // one 100 and 512.
    ConfigRoot *configuration = configurationWith("rateLimitSingleElement=100\nrateLimitMultiElement=3000\n"
                                                  "sampleLimitSingleElement=512\nsampleLimitMultiElement=4096\n"
                                                  "beamLimit=256\n");
    ScanConfig *multi = append<BeamScan>(configuration);
    ScanConfig *single = append<SettingsGroupBeta>(configuration);
    ScanConfig *tfm = append<TfmScan>(configuration);
    ScanConfig *fmc = append<FmcScan>(configuration);
    ParamLocker locker;
    EXPECT_EQ(member(multi, "prfLimit")->variantValue().toDouble(), 3000.0) << "the rate at the instrument's limit";
    EXPECT_EQ(member(single, "prfLimit")->variantValue().toDouble(), 100.0);
    EXPECT_EQ(static_cast<ScanDependentCountParam *>(member(multi, "amplitudesPerBeamPulser"))->maximum(), 4096u);
    EXPECT_EQ(static_cast<ScanDependentCountParam *>(member(single, "amplitudesPerBeamPulser"))->maximum(), 512u);
    EXPECT_EQ(multi->beamQty()->maximum(), 256);
    EXPECT_EQ(tfm->beamQty()->maximum(), 16384) << "whatever the properties say";
    EXPECT_EQ(fmc->beamQty()->maximum(), 16384);
}

TEST_F(DeviceLimitsTest, anotherInstrumentRecomputesTheRateLimitAndTellsTheCountsObservers)
{
    ConfigRoot *configuration = configurationWith("rateLimitMultiElement=3000\n");
    ScanConfig *scan = append<BeamScan>(configuration);
    const QString other = productWith("rateLimitMultiElement=2000\nbeamLimit=64\nsampleLimitMultiElement=128\n");
    testing_leaves::CountingObserver *observer = nullptr;
    {
        ParamLocker locker;
        // Reading the limit here makes sure that it has been computed and cached for the first
        // instrument. Without this read the 2000 below could be a first computation and would
        // prove nothing about a stale value.
        ASSERT_EQ(member(scan, "prfLimit")->variantValue().toDouble(), 3000.0);
        observer = new testing_leaves::CountingObserver(configuration, QStringLiteral("observer"));
        observer->watch(scan->beamQty());
        observer->watch(member(scan, "amplitudesPerBeamPulser"));
        observer->watch(scan->userType());
    }
    {
        ParamLocker locker;
        configuration->productId()->setValue(other);
    }
    ParamLocker locker;
    EXPECT_EQ(member(scan, "prfLimit")->variantValue().toDouble(), 2000.0) << "the cached limit was computed again";
    EXPECT_EQ(scan->beamQty()->maximum(), 64);
    // A lower bound, because one change of instrument may reach the observer more than once for
    // the same leaf.
    EXPECT_GE(observer->calls, 3) << "the beam count, the sample count and the user type were told";
}

TEST_F(DeviceLimitsTest, theOfferedUserTypesFollowTheInstrument)
{
    struct Case
    {
        const char *properties;
        QList<int> offered;
    };
    // The rows show how the properties combine. An array count of 0 leaves only 4, 5 and 6, and a
    // single count of 0 removes exactly those. An array count of 1 drops 2 and 3, and capability D
    // adds 10, so the two together give 0, 1, 4, 5, 6, 7, 8, 10.
    const Case cases[] = {
        {"", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"userTypeCapabilityD=true\n", {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}},
        {"maxArrayScanCount=0\n", {4, 5, 6}},
        {"maxSingleScanCount=0\n", {0, 1, 2, 3, 7, 8}},
        {"userTypeCapabilityE=1\nuserTypeCapabilityF=1\n", {0, 2, 4, 7, 8}},
        {"maxArrayScanCount=1\nuserTypeCapabilityD=true\n", {0, 1, 4, 5, 6, 7, 8, 10}},
        {"userTypeCapabilityB=true\n", {2, 4, 5, 6, 7, 8}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.properties);
        ScanConfig *scan = append<BeamScan>(configurationWith(c.properties));
        EXPECT_EQ(offered(scan, true), c.offered);
        ParamLocker locker;
        // One past the highest value in the lists above. It must be refused whatever the
        // instrument's properties are.
        EXPECT_FALSE(scan->userType()->isAllowed(ElevenWayChoice(11)));
    }
    ScanConfig *scan = append<BeamScan>(configurationWith(QByteArray()));
    // The same empty properties gave a list without 10 in the first row above. Here 10 appears
    // because the filter is off.
    EXPECT_EQ(offered(scan, false), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10})) << "9 is never offered";
    ParamLocker locker;
    EXPECT_TRUE(scan->userType()->isAllowed(FmcScanUserType));
}

TEST_F(DeviceLimitsTest, theSoundVelocityIsThePartsVelocityOfTheScansWaveMode)
{
    ConfigRoot *configuration = configurationWith(QByteArray());
    ScanConfig *scan = append<BeamScan>(configuration);
    ParamLocker locker;
    PartConfig *part = configuration->part();
    // The two velocities differ so that the result tells which one was read. The sequence of modes
    // returns to 0 at the end to show that the velocity also switches back.
    member(part, "longWaveVelocity")->setValueFromVariant(6.0);
    member(part, "shearWaveVelocity")->setValueFromVariant(3.0);
    Leaf *velocity = member(scan, "soundVelocity");
    auto *waveMode = static_cast<ScanWaveModeParam *>(member(scan, "waveMode"));
    const struct
    {
        int mode;
        double velocity;
    } modes[] = {{0, 6.0}, {1, 3.0}, {0, 6.0}};
    for (const auto &m : modes) {
        SCOPED_TRACE(m.mode);
        waveMode->setValue(TwoWayChoiceX(m.mode));
        EXPECT_EQ(velocity->variantValue().toDouble(), m.velocity);
    }
    // The loop ended in mode 0, which reads this velocity. In mode 1 the change would not be
    // visible in the scan.
    member(part, "longWaveVelocity")->setValueFromVariant(5.5);
    EXPECT_EQ(velocity->variantValue().toDouble(), 5.5) << "the part's velocity is followed";
    // The wave mode marks a file, and the configuration is in none.
    EXPECT_TRUE(tookLoggedError(QStringLiteral("waveMode: changed outside any open file")));
}

TEST_F(DeviceLimitsTest, theEffectiveRateIsTheListeningLimitOrTheScansRateLimit)
{
    // The round trip over the range at the velocity, listened to for the
    // share of each period that the instrument allows.
    const struct
    {
        const char *properties;
        double range;
        double velocity;
        double rate;
    } cases[] = {
        {"", 50.0, 5.0, 5000.0},                             // 50000 Hz of listening, above the limit
        {"", 5000.0, 5.0, 500.0},                            // 2 ms round trips
        {"listeningShareLimit=50\n", 5000.0, 5.0, 250.0},    // half of each period
        {"rateLimitMultiElement=400\n", 5000.0, 5.0, 400.0}, // the instrument's limit first
        {"rateLimitMultiElement=500\n", 5000.0, 5.0, 500.0}, // both equal
        {"listeningShareLimit=0\n", 5000.0, 5.0, 0.0},       // no listening allowed
        {"", 5000.0, 0.0, 0.0},                              // an endless round trip
        {"", 0.0, 0.0, 5000.0},                              // no round trip at all: the limit
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.properties << " " << c.range << " " << c.velocity);
        ConfigRoot *configuration = configurationWith(c.properties);
        ScanConfig *scan = append<BeamScan>(configuration);
        ParamLocker locker;
        // This velocity counts only while the scan is in the wave mode that reads it, so the test
        // depends on the mode a new scan starts with.
        member(configuration->part(), "longWaveVelocity")->setValueFromVariant(c.velocity);
        static_cast<Leaf *>(scan->rangePath())->setValueFromVariant(c.range);
        EXPECT_DOUBLE_EQ(scan->effectiveRateLimit(), c.rate);
    }
}

TEST_F(DeviceLimitsTest, theListeningShareIsBoundByTheInstrument)
{
    ScanConfig *plain = append<BeamScan>(configurationWith(QByteArray()));
    ScanConfig *bound = append<BeamScan>(configurationWith("listeningShareLimit=40\n"));
    ParamLocker locker;
    EXPECT_EQ(plain->listeningShare()->maximum(), InspectionBoundScanValue::kWholePeriod);
    EXPECT_EQ(bound->listeningShare()->maximum(), 40.0);
    // The accessor and the child of this name are the same leaf, so a change made through either
    // is seen through both.
    EXPECT_EQ(static_cast<Leaf *>(bound->listeningShare()), member(bound, "computedNodeC"));
}

TEST_F(DeviceLimitsTest, theListeningShareIsTheRoundTripAtThePulseRateAndIsNotStoredWithoutAVelocity)
{
    ConfigRoot *configuration = configurationWith(QByteArray());
    ScanConfig *scan = append<BeamScan>(configuration);
    ParamLocker locker;
    InspectionBoundScanValue *share = scan->listeningShare();
    Leaf *velocity = member(configuration->part(), "longWaveVelocity");
    // Read once and used for every expected share, which holds only as long as changing the range
    // or the velocity does not move the pulse rate.
    const double rate = member(scan, "prf")->variantValue().toDouble();
    ASSERT_GT(rate, 0.0);
    // The order of the rows matters. The third has velocity 0 and must keep the share of the
    // second, so it cannot come first. The fourth shows that a usable velocity makes the share
    // valid again.
    const struct
    {
        double range;
        double velocity;
        bool computed;
    } cases[] = {{50.0, 5.0, true}, {100.0, 5.0, true}, {100.0, 0.0, false}, {100.0, 2.5, true}};
    // A starting value that is never compared, since the first row computes a share and overwrites
    // it.
    double last = -1.0;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.range << " " << c.velocity);
        velocity->setValueFromVariant(c.velocity);
        static_cast<Leaf *>(scan->rangePath())->setValueFromVariant(c.range);
        QString message = QStringLiteral("");
        // The velocity is a divisor in the expected share, so the formula is applied only to rows
        // where it is not 0. For range 100 and velocity 5 the trip is 40 us, which at 1000 Hz
        // would be 4 percent of the period.
        if (c.computed) {
            // Two trips of the range in microseconds, per period of the rate, in percent.
            last = 2.0 * c.range / c.velocity * rate / 1.0e6 * 100.0;
            EXPECT_DOUBLE_EQ(share->variantValue().toDouble(), last);
            EXPECT_EQ(share->preValidate(&message), hmi::param::PreValidation::Valid);
        } else {
            EXPECT_DOUBLE_EQ(share->variantValue().toDouble(), last) << "the last share stays";
            // The leaf still returns a number here, so a caller can recognise an outdated share
            // only by validating it.
            EXPECT_EQ(share->preValidate(&message), hmi::param::PreValidation::Invalid);
            EXPECT_TRUE(message.contains(QStringLiteral("velocity"))) << message.toStdString();
        }
    }
    EXPECT_EQ(share->minimum(), 0.0);
}

} // namespace
