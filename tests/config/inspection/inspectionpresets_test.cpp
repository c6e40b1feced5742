// The inspection's members that take their choices from the product profile
// and follow the encoder set-up: the maximum frame rate, the increment of the
// automatic file names and the start index it counts from.
#include "config/encoders/encodersconfig.h"
#include "config/encoders/encodersleaves.h"
#include "config/inspection/encoderboundleaves.h"
#include "config/inspection/encoderflagchoice.h"
#include "config/inspection/probepulsewidthparam.h"
#include "config/inspection/startindexparam.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/productprofilenode.h"
#include "config/registeredtypes.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"

#include "param/enums/encodersetup.h"
#include "param/enums/fileincrement.h"

#include "support/hexception.h"

#include "common/loggedtext.h"

#include "inspectionprofilefixture.h"

namespace {

using namespace inspectiontests;
using InspectionPresetsTest = InspectionProfileTest;

void setSetup(ConfigRoot *config, int setup)
{
    ParamLocker locker;
    config->encoders()->setup()->setValue(FourWayChoiceK(setup));
}

// A requested rate becomes the first offered rate not below it; one above
// every offered rate becomes 0.
TEST_F(InspectionPresetsTest, aRequestedRateBecomesTheFirstOfferedRateNotBelowIt)
{
    ASSERT_TRUE(m_profiles.write(QStringLiteral("P1"), "phasedArrayFrameRate2=20\nphasedArrayFrameRate3=25\n"));
    ConfigRoot *config = makeRoot(QStringLiteral("P1"));
    MaxFrameRateParam *rate = config->inspection()->maxFrameRate();
    const struct
    {
        double requested;
        double adjusted;
    } cases[] = {
        {-5.0, 10.0}, {10.0, 10.0}, {10.5, 20.0}, {20.0, 20.0}, {20.0 + 1e-12, 20.0},
        {21.0, 25.0}, {25.0, 25.0}, {59.0, 60.0}, {60.0, 60.0}, {60.5, 0.0},
    };
    ParamLocker locker;
    EXPECT_EQ(rate->offeredRates(), (QVector<double>{10, 20, 25, hmi::param::AllowedRateLeaf::kTopRate}));
    EXPECT_EQ(rate->value(), 20.0) << "the second configured rate";
    for (const auto &c : cases)
        EXPECT_EQ(rate->adjusted(c.requested), c.adjusted) << c.requested;
}

// A product without rates offers the fixed ones and starts at the second.
TEST_F(InspectionPresetsTest, aProfileWithoutRatesOffersTheFixedRates)
{
    ASSERT_TRUE(m_profiles.write(QStringLiteral("P2")));
    ConfigRoot *config = makeRoot(QStringLiteral("P2"));
    MaxFrameRateParam *rate = config->inspection()->maxFrameRate();
    ParamLocker locker;
    EXPECT_EQ(rate->offeredRates(), (QVector<double>{10, 15, 25, 60}));
    EXPECT_EQ(rate->value(), 15.0);
    const hmi::param::NamedValueList choices = rate->allowedValues(false);
    ASSERT_EQ(choices.size(), 4);
    EXPECT_EQ(choices.at(2).second.toDouble(), 25.0);
}

// A rate that is not a number takes the fixed rate of its place, and says so
// once, naming the key and the product.
TEST_F(InspectionPresetsTest, aRateThatIsNotANumberTakesTheFixedRateWithOneWarning)
{
    ASSERT_TRUE(m_profiles.write(QStringLiteral("P3"), "phasedArrayFrameRate1=fast\nphasedArrayFrameRate3=30\n"));
    ConfigRoot *config = nullptr;
    QVector<double> rates;
    const std::string text = loggedText(3, [&] {
        config = makeRoot(QStringLiteral("P3"));
        ParamLocker locker;
        rates = config->inspection()->maxFrameRate()->offeredRates();
        config->inspection()->maxFrameRate()->allowedValues(true);
    });
    EXPECT_EQ(rates, (QVector<double>{10, 15, 30, 60}));
    const std::string warning = "phasedArrayFrameRate1 (\"fast\", 10 is taken)";
    const size_t first = text.find(warning);
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find("P3"), std::string::npos) << text;
    EXPECT_EQ(text.find(warning, first + 1), std::string::npos) << "warned more than once: " << text;
}

// The mode chooses the keys: changing it changes the rates, and nothing is
// written to the profile for it.
TEST_F(InspectionPresetsTest, theModeChoosesTheKeysWithoutAWriteToTheProfile)
{
    ASSERT_TRUE(m_profiles.write(QStringLiteral("P4"), "phasedArrayFrameRate1=20\nconventionalFrameRate1=5\n"));
    ConfigRoot *config = makeRoot(QStringLiteral("P4"));
    ProductProfileNode *profile = config->productProfile();
    ASSERT_NE(profile, nullptr);
    MaxFrameRateParam *rate = config->inspection()->maxFrameRate();
    quint64 stamp = 0;
    {
        ParamLocker locker;
        EXPECT_EQ(rate->offeredRates().at(0), 20.0);
        stamp = profile->modificationStamp();
        config->probes()->append(ProbeVariantGamma::typeName());
        config->scans()->append(SettingsGroupBeta::typeName());
        config->scans()->remove(config->scans()->childAt(0));
        config->probes()->remove(config->probes()->childAt(0));
    }
    ParamLocker locker;
    EXPECT_EQ(rate->offeredRates().at(0), 5.0);
    EXPECT_EQ(profile->modificationStamp(), stamp);
}

// The maximum frame rate is a time-based acquisition's: an encoded one takes
// its frames at the positions.
TEST_F(InspectionPresetsTest, theMaximumFrameRateIsAvailableForATimeBasedAcquisitionOnly)
{
    ConfigRoot *config = makeRoot(QStringLiteral("P5"));
    MaxFrameRateParam *rate = config->inspection()->maxFrameRate();
    for (int setup :
         {NoEncoderSetup, OneAxisEncoderSetup, TwoAxisEncoderSetup, OmegaScanEncoderSetup, NoEncoderSetup}) {
        setSetup(config, setup);
        ParamLocker locker;
        EXPECT_EQ(rate->isEnabled(), setup == NoEncoderSetup) << setup;
        EXPECT_EQ(rate->isEditable(), setup == NoEncoderSetup) << setup;
    }
}

// Set-up 3 takes neither increment 0 nor 3, whatever the bounds allow.
TEST_F(InspectionPresetsTest, theIncrementRefusesNoneAndPositionsUnderSetupThree)
{
    ConfigRoot *config = makeRoot(QStringLiteral("P6"));
    IncrementTypeParam *increment = config->inspection()->incrementType();
    for (int setup : {NoEncoderSetup, OneAxisEncoderSetup, TwoAxisEncoderSetup, OmegaScanEncoderSetup}) {
        setSetup(config, setup);
        ParamLocker locker;
        for (unsigned candidate = 0; candidate <= 4; ++candidate) {
            const bool refusedBySetup = setup == OmegaScanEncoderSetup && (candidate == 0 || candidate == 3);
            EXPECT_EQ(increment->accept(candidate), candidate <= 3 && !refusedBySetup)
                << "set-up " << setup << ", increment " << candidate;
        }
    }
    ParamLocker locker;
    EXPECT_EQ(increment->value(), unsigned(RunningIndexIncrement));
    QString message = QStringLiteral("");
    EXPECT_TRUE(increment->isValid(&message)) << qPrintable(message);
}

// The start index counts the running index only.
TEST_F(InspectionPresetsTest, theStartIndexIsAvailableWithTheRunningIndexOnly)
{
    ConfigRoot *config = makeRoot(QStringLiteral("P7"));
    InspectionConfig *inspection = config->inspection();
    for (unsigned increment : {1u, 0u, 2u, 3u, 1u}) {
        ParamLocker locker;
        inspection->incrementType()->setValue(increment);
        EXPECT_EQ(inspection->startIndex()->isEnabled(), increment == RunningIndexIncrement) << increment;
    }
    StartIndexParam orphan(nullptr, QStringLiteral("startIndex"));
    EXPECT_THROW(orphan.isEnabled(), HException);
}

// Without a scan there is no single scan to ask for: only the rule of the
// two axes holds, and nothing throws.
TEST_F(InspectionPresetsTest, theEncoderFlagOfAConfigurationWithoutScansFollowsTheAxisRuleAlone)
{
    ConfigRoot *config = makeRoot(QStringLiteral("P8"));
    EncoderFlagChoice *choice = config->inspection()->encoderFlagChoice();
    {
        ParamLocker locker;
        while (config->scans()->count() > 0)
            config->scans()->remove(config->scans()->childAt(0));
        choice->setValue(TwoWayChoiceA(1));
    }
    const struct
    {
        int setup;
        bool valid;
    } cases[] = {{NoEncoderSetup, true}, {OneAxisEncoderSetup, true}, {TwoAxisEncoderSetup, false}};
    for (const auto &c : cases) {
        setSetup(config, c.setup);
        ParamLocker locker;
        QString message(QLatin1String(""));
        bool valid = false;
        EXPECT_NO_THROW(valid = choice->isValid(&message)) << c.setup;
        EXPECT_EQ(valid, c.valid) << c.setup << ": " << qPrintable(message);
        EXPECT_EQ(message.contains(QLatin1String("one encoded axis")), !c.valid) << qPrintable(message);
        EXPECT_EQ(choice->isValid(nullptr), c.valid) << "no message wanted";
    }
}

// Scans of kinds 1 and 6 take at most 128 elements, whatever the hardware.
TEST_F(InspectionPresetsTest, theElementLimitOfKindsOneAndSixIsFixed)
{
    setProfiles({{"a", "X", 0}});
    ConfigRoot *config = makeRoot(QStringLiteral("P9"));
    ParamLocker locker;
    EXPECT_EQ(config->inspection()->maxActiveElementsKindOneSix()->value(), 128u);
}

// The longest pulse of a channel kind starts from 0: no probe of the kind,
// or only negative widths, give 0.
TEST_F(InspectionPresetsTest, theLongestPulseOfAKindIsZeroWithoutAPositiveWidth)
{
    ConfigRoot *config = makeRoot(QStringLiteral("P10"));
    InspectionConfig *inspection = config->inspection();
    Param *phased = nullptr;
    {
        ParamLocker locker;
        while (config->probes()->count() > 0)
            config->probes()->remove(config->probes()->childAt(0));
        EXPECT_EQ(inspection->probePulseWidthPA()->value(), 0.0);
        EXPECT_EQ(inspection->probePulseWidthMono()->value(), 0.0);
        phased = config->probes()->append(ProbeConfig::typeName());
    }
    ASSERT_NE(phased, nullptr);
    const struct
    {
        double width;
        double longest;
    } cases[] = {{-5.0, 0.0}, {40.0, 40.0}, {-0.5, 0.0}};
    for (const auto &c : cases) {
        ParamLocker locker;
        auto *width = dynamic_cast<hmi::param::Leaf *>(phased->child(QStringLiteral("pulseWidth")));
        ASSERT_NE(width, nullptr);
        width->setVariant(c.width);
        ASSERT_EQ(width->variantValue().toDouble(), c.width);
        EXPECT_EQ(inspection->probePulseWidthPA()->value(), c.longest) << c.width;
        EXPECT_EQ(inspection->probePulseWidthMono()->value(), 0.0) << "a probe of the other kind";
    }
}

} // namespace
