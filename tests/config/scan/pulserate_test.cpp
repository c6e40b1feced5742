// A scan's pulse rate follows the user, the instrument's limit and the rate
// its range allows for every scan kind; inputs that give no rate (a range
// ending at 0, no velocity, a number that is not finite) leave the last rate
// in place and make the member invalid, saying why, instead of storing an
// infinite or undefined number.

#include "config/configroot.h"
#include "config/scan/deviceratelimitparam.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/prf.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanlist.h"
#include "config/scan/scanvelocityrate.h"
#include "config/scantypes/scantypes.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

#include "common/configtreefixture.h"
#include "common/loggederrors.h"
#include "common/temporaryprofilefolder.h"

#include "fixedbeamssolver.h"

#include <QDomDocument>

#include <cmath>
#include <limits>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

constexpr double kMultiElementLimit = 3000.0;
constexpr double kSingleElementLimit = 100.0;

class PulseRateTest : public ConfigTreeTest
{
protected:
    void SetUp() override
    {
        ConfigTreeTest::SetUp();
        ParamLocker locker;
        m_file = new Param(root(), QStringLiteral("file"));
        EXPECT_TRUE(
            m_profiles.write(QStringLiteral("rates"), "rateLimitMultiElement=3000\nrateLimitSingleElement=100\n"));
        m_configuration = new ConfigRoot(m_file, QStringLiteral("rates"), QStringLiteral("rates"));
    }
    void TearDown() override
    {
        {
            ParamLocker locker;
            delete m_file;
        }
        ConfigTreeTest::TearDown();
    }

    ScanConfig *appendScan(int kind)
    {
        ParamLocker locker;
        auto *element =
            dynamic_cast<KindTaggedNode *>(m_configuration->scans()->append(ScanKindParam::typeNameOfKind(kind)));
        return element ? element->scanParameters() : nullptr;
    }
    static Leaf *member(ScanConfig *scan, const char *name)
    {
        return static_cast<Leaf *>(scan->element()->child(QString::fromLatin1(name)));
    }
    static double number(ScanConfig *scan, const char *name) { return member(scan, name)->variantValue().toDouble(); }
    // Whether the member is valid, and the reason it gives when it is not.
    static bool valid(ScanConfig *scan, const char *name, QString &reason)
    {
        reason = QStringLiteral("");
        return member(scan, name)->isValid(&reason);
    }

    FixedBeamsSolver solver;
    ScopedRayPathSolver installed{&solver};
    TemporaryProfileFolder m_profiles;
    Param *m_file = nullptr;
    ConfigRoot *m_configuration = nullptr;
};

// The rate at which the echo from the end of the range returns before the
// next pulse: 1e6 x velocity (mm/us) / (2 x stop path (mm)), at two places.
double echoRate(double velocity, double stop)
{
    return std::round(1.0e6 * velocity / (2.0 * stop) * 100.0) / 100.0;
}

TEST_F(PulseRateTest, everyKindTakesTheUsersRateOrTheSmallerLimit)
{
    // A short range allows more than either limit; a long one less than the
    // multi-element limit but more than the single-element one.
    const double ranges[] = {50.0, 2000.0};
    const double userRate = 750.0;
    for (int kind = BeamScanKind; kind < UndeterminedScanKind; ++kind) {
        ScanConfig *scan = appendScan(kind);
        ASSERT_NE(scan, nullptr) << kind;
        ParamLocker locker;
        ASSERT_EQ(scan->scanKind()->currentKind(), kind);
        auto *prf = dynamic_cast<Parameter::Prf *>(member(scan, "prf"));
        ASSERT_NE(prf, nullptr);
        const bool singleElement = kind == PlainScanKind || kind == TofdScanKind;
        const double limit = singleElement ? kSingleElementLimit : kMultiElementLimit;
        for (const double range : ranges) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", range " << range);
            member(scan, "prfControl")->setValueFromVariant(0);
            member(scan, "rangePath")->setValueFromVariant(range);
            const double stop = number(scan, "stopPath");
            const double velocity = number(scan, "soundVelocity");
            ASSERT_GT(stop, 0.0);
            ASSERT_GT(velocity, 0.0);
            EXPECT_DOUBLE_EQ(number(scan, "computedValueR"), echoRate(velocity, stop));
            EXPECT_DOUBLE_EQ(prf->maximum(), limit);
            if (kind == FmcScanKind) {
                EXPECT_DOUBLE_EQ(prf->value(), scan->effectiveRateLimit());
            } else {
                EXPECT_DOUBLE_EQ(prf->value(), std::min(limit, echoRate(velocity, stop)));
            }
            EXPECT_TRUE(prf->isActive());
            EXPECT_TRUE(prf->isValid());

            member(scan, "prfControl")->setValueFromVariant(1);
            member(scan, "manualPrf")->setValueFromVariant(userRate);
            EXPECT_DOUBLE_EQ(prf->value(), userRate);
            EXPECT_FALSE(prf->isActive()) << "the user's rate stands";
            member(scan, "prfControl")->setValueFromVariant(2);
            EXPECT_DOUBLE_EQ(prf->value(), userRate);
            EXPECT_TRUE(prf->isActive());
        }
    }
}

TEST_F(PulseRateTest, theEchoRateIsRoundedHalfAwayFromZero)
{
    const struct
    {
        double r;
        int decimals;
        double rounded;
    } cases[] = {
        {2.5, 0, 3.0},   {-2.5, 0, -3.0},           {1234.5678, 2, 1234.57}, {-1234.5678, 2, -1234.57},
        {0.004, 2, 0.0}, {49333.3333, 2, 49333.33},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(ScanVelocityRate::rounded(c.r, c.decimals), c.rounded) << c.r << " at " << c.decimals;
    EXPECT_FALSE(std::isfinite(ScanVelocityRate::rounded(1.0e300, 20))) << "too many places for the number";
}

TEST_F(PulseRateTest, inputsThatGiveNoRateKeepTheLastRateAndSayWhy)
{
    ScanConfig *scan = appendScan(BeamScanKind);
    ASSERT_NE(scan, nullptr);
    ParamLocker locker;
    member(scan, "rangePath")->setValueFromVariant(2000.0);
    const double stop = number(scan, "stopPath");
    const double velocity = number(scan, "soundVelocity");
    const double before = echoRate(velocity, stop);
    ASSERT_DOUBLE_EQ(number(scan, "computedValueR"), before);
    ASSERT_DOUBLE_EQ(number(scan, "prf"), before);
    const double start = scan->startPath()->value();

    QString reason;
    // The range ends where it starts: the echo bounds no rate.
    member(scan, "rangePath")->setValueFromVariant(-start);
    ASSERT_EQ(number(scan, "stopPath"), 0.0);
    EXPECT_DOUBLE_EQ(number(scan, "computedValueR"), before) << "the last rate stays";
    EXPECT_FALSE(valid(scan, "computedValueR", reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("stopPath"))) << reason.toStdString();
    EXPECT_DOUBLE_EQ(number(scan, "prf"), before);
    EXPECT_FALSE(valid(scan, "prf", reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("stopPath"))) << reason.toStdString();
    EXPECT_FALSE(member(scan, "prf")->isValid()) << "no message wanted, still invalid";

    // A mended input counts at once, for the validation as for the value.
    member(scan, "rangePath")->setValueFromVariant(1000.0);
    EXPECT_TRUE(valid(scan, "computedValueR", reason)) << reason.toStdString();
    EXPECT_TRUE(valid(scan, "prf", reason)) << reason.toStdString();
    const double mended = echoRate(velocity, number(scan, "stopPath"));
    EXPECT_DOUBLE_EQ(number(scan, "computedValueR"), mended);
    EXPECT_DOUBLE_EQ(number(scan, "prf"), std::min(kMultiElementLimit, mended));

    // A user's rate that is not a number, as a file can hold one, is refused
    // on reading and leaves the user's rate as it was.
    member(scan, "prfControl")->setValueFromVariant(2);
    member(scan, "manualPrf")->setValueFromVariant(800.0);
    for (const char *notFinite : {"inf", "nan"}) {
        SCOPED_TRACE(notFinite);
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("manualPrf"));
        element.setAttribute(QStringLiteral("value"), QString::fromLatin1(notFinite));
        member(scan, "manualPrf")->readXml(element);
        EXPECT_TRUE(tookLoggedError(QStringLiteral("holds no number")));
        EXPECT_DOUBLE_EQ(number(scan, "manualPrf"), 800.0);
        EXPECT_DOUBLE_EQ(number(scan, "prf"), 800.0);
    }
}

TEST_F(PulseRateTest, anInstrumentLimitThatIsNoPositiveNumberIsNotTaken)
{
    for (const char *limit : {"nan", "inf", "0", "-400"}) {
        SCOPED_TRACE(limit);
        ParamLocker locker;
        const QString id = QStringLiteral("broken%1").arg(QString::fromLatin1(limit));
        ASSERT_TRUE(m_profiles.write(id, QByteArray("rateLimitMultiElement=") + limit + "\n"));
        auto *configuration = new ConfigRoot(m_file, id, id);
        auto *element = dynamic_cast<KindTaggedNode *>(configuration->scans()->append(BeamScan::typeName()));
        ASSERT_NE(element, nullptr);
        ScanConfig *scan = element->scanParameters();
        EXPECT_DOUBLE_EQ(number(scan, "prfLimit"), DeviceRateLimitParam::kDefaultRateLimit);
        QString reason;
        EXPECT_FALSE(valid(scan, "prfLimit", reason));
        EXPECT_TRUE(reason.contains(QStringLiteral("rateLimitMultiElement"))) << reason.toStdString();
        // Nothing that is not a number reaches the rates that follow.
        const double rangeRate = number(scan, "computedValueR");
        EXPECT_DOUBLE_EQ(number(scan, "prf"), std::min(rangeRate, DeviceRateLimitParam::kDefaultRateLimit));
        member(scan, "prfControl")->setValueFromVariant(1);
        EXPECT_DOUBLE_EQ(number(scan, "manualPrf"), std::min(rangeRate, DeviceRateLimitParam::kDefaultRateLimit));
        EXPECT_TRUE(std::isfinite(scan->effectiveRateLimit()));
    }
}

} // namespace
