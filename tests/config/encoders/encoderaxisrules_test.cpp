// The rules an encoder axis member follows on either axis: texts that name
// the axis, the enable and validity rules by axis and encoder type, the
// count length and bounds those rules lead to, and the resolutions a file
// cannot bring in.
#include "param/catalogue/editflags.h"

#include "common/loggederrors.h"
#include "encodersfixture.h"

#include <QDomDocument>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using hmi::param::Leaf;
using hmi::param::ParamLocker;

class EncoderAxisRulesTest : public EncodersFixture
{
protected:
    void SetUp() override
    {
        EncodersFixture::SetUp();
        setSetup(2);
    }
    EncoderAxisConfig &axis(bool index) { return index ? *encoders->indexAxis() : *encoders->scanAxis(); }
    void setType(EncoderAxisConfig &axis, int type)
    {
        ParamLocker locker;
        axis.type()->setValue(ThreeWayChoiceT(type));
    }
    // Reads <resolution value="stored"/> into the axis as a file does.
    void readResolution(EncoderAxisConfig &axis, const QString &stored)
    {
        QDomDocument document;
        ASSERT_TRUE(document.setContent(QStringLiteral("<resolution value=\"%1\"/>").arg(stored)));
        ParamLocker locker;
        axis.resolution()->readXml(document.documentElement());
    }
};

// The members whose rows the editor shows, with their texts.
std::vector<Leaf *> shownMembers(EncoderAxisConfig &axis)
{
    return {axis.type(),     axis.resolution(), axis.axisName(), axis.start(),         axis.countLength(), axis.step(),
            axis.distance(), axis.invert(),     axis.stop(),     axis.resetPosition(), axis.latchRequest()};
}

struct MemberRow
{
    QString typeName;
    QString typePath;
    int flags;
};

template <typename Member>
MemberRow rowOf(const Member &member)
{
    return {Member::typeName(), Member::typePath(), member.extraFlags()};
}

// The member classes carry the axis's class in their type names but not in
// the type path levels above their own.
TEST_F(EncoderAxisRulesTest, memberRowsAreNestedInTheAxisClass)
{
    using namespace hmi::param;
    EncoderAxisConfig &a = axis(false);
    struct Case
    {
        MemberRow row;
        const char *typeName;
        int flags;
    };
    ParamLocker locker;
    const Case cases[] = {
        {rowOf(*a.type()), "EncoderAxisConfig::Type", 0},
        {rowOf(*a.resolution()), "EncoderAxisConfig::Resolution", 0},
        {rowOf(*a.axisName()), "EncoderAxisConfig::AxisName", 0},
        {rowOf(*a.start()), "EncoderAxisConfig::Start", 0},
        {rowOf(*a.countLength()), "EncoderAxisConfig::CountLength", 0},
        {rowOf(*a.step()), "EncoderAxisConfig::Step", 0},
        {rowOf(*a.distance()), "EncoderAxisConfig::Distance", 0},
        {rowOf(*a.cellMode()), "EncoderAxisConfig::CellMode", 0},
        {rowOf(*a.invert()), "EncoderAxisConfig::Invert", EditableInModeOne | EditableInModeThree | EditableInModeTwo},
        {rowOf(*a.stop()), "EncoderAxisConfig::Stop", 0},
        {rowOf(*a.resetPosition()), "EncoderAxisConfig::ResetPosition", 0},
        {rowOf(*a.latchRequest()), "EncoderAxisConfig::LatchRequest", 0},
        {rowOf(*a.countPeriod()), "EncoderAxisConfig::CountPeriod", 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.row.typeName, QLatin1String(c.typeName));
        EXPECT_TRUE(c.row.typePath.endsWith(QLatin1Char('[') + c.row.typeName + QLatin1Char(']')))
            << c.row.typePath.toStdString();
        EXPECT_EQ(c.row.typePath.count(QLatin1String("EncoderAxisConfig::")), 1) << c.row.typePath.toStdString();
        EXPECT_EQ(c.row.flags, c.flags) << c.typeName;
    }
    // The positions share their limits.
    EXPECT_DOUBLE_EQ(a.start()->minimum(), a.stop()->minimum());
    EXPECT_DOUBLE_EQ(a.start()->maximum(), a.stop()->maximum());
    EXPECT_DOUBLE_EQ(a.start()->minimum(), a.resetPosition()->minimum());
}

TEST_F(EncoderAxisRulesTest, everyAxisNamedTextNamesItsAxisFromOneSourceText)
{
    const std::vector<Leaf *> scanMembers = shownMembers(axis(false));
    const std::vector<Leaf *> indexMembers = shownMembers(axis(true));
    {
        ParamLocker locker;
        for (std::size_t i = 0; i < scanMembers.size(); ++i) {
            Leaf *onScan = scanMembers[i];
            Leaf *onIndex = indexMembers[i];
            const std::string name = onScan->typeName().toStdString();
            EXPECT_TRUE(onScan->displayName().contains(QLatin1String("Scan axis"))) << name;
            EXPECT_TRUE(onIndex->displayName().contains(QLatin1String("Index axis"))) << name;
            EXPECT_TRUE(onScan->translatedSecondText().contains(QLatin1String("Scan axis"))) << name;
            EXPECT_TRUE(onIndex->translatedSecondText().contains(QLatin1String("Index axis"))) << name;
            EXPECT_FALSE(onScan->displayName().contains(QLatin1String("%1"))) << name;
            // One class, one source text: only the axis name differs.
            const QString scanPattern = onScan->displayName().replace(QLatin1String("Scan axis"), QLatin1String("%1"));
            const QString indexPattern =
                onIndex->displayName().replace(QLatin1String("Index axis"), QLatin1String("%1"));
            EXPECT_EQ(scanPattern, indexPattern) << name;
        }
    }
    // A refusal names the axis through the label.
    QString message = QStringLiteral("");
    EXPECT_FALSE(commit(axis(true).step(), -1.0, &message));
    EXPECT_TRUE(message.contains(QLatin1String("Index axis step"))) << message.toStdString();
}

TEST_F(EncoderAxisRulesTest, enableRulesFollowTheAxisAndTheEncoderType)
{
    struct Case
    {
        bool index;
        int type;
        bool resetEnabled;
        bool cellModeEnabled;
        bool resolutionEnabled;
    };
    const Case cases[] = {
        {false, 0, true, true, true}, {false, 1, true, true, true}, {false, 2, true, true, false},
        {true, 0, true, false, true}, {true, 1, true, false, true}, {true, 2, false, false, false},
    };
    for (const Case &c : cases) {
        EncoderAxisConfig &a = axis(c.index);
        setType(a, c.type);
        const std::string name = (c.index ? "index type " : "scan type ") + std::to_string(c.type);
        ParamLocker locker;
        EXPECT_EQ(a.resetPosition()->isEnabled(), c.resetEnabled) << name;
        EXPECT_EQ(a.cellMode()->isEnabled(), c.cellModeEnabled) << name;
        EXPECT_EQ(a.resolution()->isEnabled(), c.resolutionEnabled) << name;
        EXPECT_TRUE(a.countLength()->isEditable()) << name;
        // A disabled reset position is valid whatever it holds.
        a.resetPosition()->setValue(-1e12);
        EXPECT_EQ(a.resetPosition()->isValid(), !c.resetEnabled) << name;
        a.resetPosition()->reject();
        // The type without resolution takes the count length's minimum,
        // whatever the resolution holds.
        if (c.type == 2) {
            a.resolution()->setValue(0.0);
            EXPECT_DOUBLE_EQ(a.countLengthValue(), encoderaxis::kMinimumCountLength) << name;
            EXPECT_TRUE(std::isfinite(a.countPeriod()->value())) << name;
            a.resolution()->reject();
        }
    }
}

TEST_F(EncoderAxisRulesTest, boundsOfADisabledAxisAreFixedAndEditingStopsWithIt)
{
    setSetup(1);
    EncoderAxisConfig &index = axis(true);
    ParamLocker locker;
    EXPECT_FALSE(index.isEnabled());
    EXPECT_DOUBLE_EQ(index.lowerBoundValue(), 0.0);
    EXPECT_DOUBLE_EQ(index.upperBoundValue(), encoderaxis::kDisabledUpperBound);
    EXPECT_FALSE(index.stop()->isEditable());
    EXPECT_FALSE(index.countLength()->isEditable());
    EXPECT_TRUE(axis(false).stop()->isEditable());
}

TEST_F(EncoderAxisRulesTest, lowerBoundIsTheSmallerOfStartAndStopLessTheMargin)
{
    // On the index axis the margin is a tenth of the step: 0.4 here.
    struct Case
    {
        double start;
        double distance;
        double lower;
    };
    const Case cases[] = {
        {2.0, 16.0, 1.6}, // start below stop
        {2.0, 0.0, 1.6},  // start equal to stop
        {-3.0, 8.0, -3.4},
    };
    for (const Case &c : cases) {
        shapeAxis(axis(true), c.start, 4.0, c.distance);
        EXPECT_NEAR(axis(true).lowerBoundValue(), c.lower, 1e-12) << c.start << " " << c.distance;
        EXPECT_LE(axis(true).lowerBoundValue(), std::min(axis(true).startValue(), axis(true).stopValue()));
    }
}

TEST_F(EncoderAxisRulesTest, aFileCannotBringInAResolutionThatMakesPositionsInfinite)
{
    for (bool index : {false, true}) {
        EncoderAxisConfig &a = axis(index);
        ASSERT_TRUE(commit(a.resolution(), 20.0));
        shapeAxis(a, 0.0, 1.0, 10.0);
        const QString axisName = index ? QStringLiteral("Index axis") : QStringLiteral("Scan axis");
        for (const QString &stored :
             {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("inf"), QStringLiteral("nan")}) {
            readResolution(a, stored);
            EXPECT_TRUE(tookLoggedError(axisName)) << stored.toStdString();
            EXPECT_DOUBLE_EQ(a.resolutionValue(), 20.0) << stored.toStdString();
            EXPECT_DOUBLE_EQ(a.countLengthValue(), 0.05);
            EXPECT_EQ(a.stepIndexAt(3.2), 3);
        }
        readResolution(a, QStringLiteral("40"));
        EXPECT_DOUBLE_EQ(a.resolutionValue(), 40.0);
        EXPECT_DOUBLE_EQ(a.countLengthValue(), 0.025);
        EXPECT_TRUE(takeLoggedErrors().isEmpty());
    }
}

TEST_F(EncoderAxisRulesTest, anUnusableResolutionIsInvalidAndCountsStayFinite)
{
    struct Case
    {
        double resolution;
        double countLength;
    };
    const Case cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), encoderaxis::kMinimumCountLength},
        {0.0, encoderaxis::kMinimumCountLength},
        {-1.0, encoderaxis::kMinimumCountLength},
        // An axis without length.
        {std::numeric_limits<double>::infinity(), 0.0},
    };
    for (const Case &c : cases) {
        EncoderAxisConfig &a = axis(false);
        ParamLocker locker;
        a.resolution()->setValue(c.resolution);
        QString message = QStringLiteral("");
        EXPECT_FALSE(a.resolution()->isValid(&message)) << c.resolution;
        EXPECT_TRUE(message.contains(QLatin1String("Scan axis"))) << message.toStdString();
        EXPECT_DOUBLE_EQ(a.countLengthValue(), c.countLength) << c.resolution;
        EXPECT_TRUE(std::isfinite(a.countPeriod()->value())) << c.resolution;
        EXPECT_GE(a.countPeriod()->value(), 0.0) << c.resolution;
        EXPECT_TRUE(std::isfinite(a.upperBoundValue())) << c.resolution;
        a.resolution()->reject();
    }
}

} // namespace
