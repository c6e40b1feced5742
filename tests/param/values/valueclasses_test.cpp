// Every value class of the tables, with the constants each class must
// have: a row per class, walked at run time. The enumerated leaves
// are walked by the instance tables' own test.

#include "param/units/framepointdisplayparam.h"
#include "param/units/unitdisplayparams.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/creatableclassa.h"
#include "param/values/cursorleaf.h"
#include "param/values/datetimeleaf.h"
#include "param/values/doubleleafiota.h"
#include "param/values/doubleleafphi.h"
#include "param/values/doubleleafsigma.h"
#include "param/values/doubleleaftheta.h"
#include "param/values/doublevalueleafbravo.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/hostaddressleaf.h"
#include "param/values/inspectionchoices.h"
#include "param/values/intvalueleaf.h"
#include "param/values/intvalueleafb.h"
#include "param/values/intvalueleafbravo.h"
#include "param/values/realvalueclasses.h"
#include "param/values/realvalueleaves.h"
#include "param/values/realvalueparama.h"
#include "param/values/realvalueparamb.h"
#include "param/values/stringleaf.h"
#include "param/values/valueleaf.h"
#include "param/values/vectorleaves.h"

#include "support/unitname.h"

#include "common/testadaptor.h"

#include <QDateTime>
#include <QSet>
#include <QVector2D>

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <type_traits>
#include <vector>

using namespace hmi::param;

namespace {

constexpr double kClassLargest = std::numeric_limits<double>::max();
constexpr double kClassLowest = std::numeric_limits<double>::lowest();

// One class: how to make one, its type name and path, and what its traits
// hold (limits, default, step as variants of its value, the decimals), its
// unit and its value's metatype. A class without traits has invalid limits.
struct ValueClassRow
{
    std::function<Leaf *(Param *)> make;
    const QString &(*typeName)();
    const QString &(*typePath)();
    const QString &(*parentTypePath)();
    QVariant minimum;
    QVariant maximum;
    QVariant defaultValue;
    QVariant step;
    int decimals;
    int unit;
};

template <typename L, typename Parent = Leaf>
ValueClassRow row(QVariant minimum, QVariant maximum, QVariant defaultValue, QVariant step, int decimals, int unit)
{
    return ValueClassRow{[](Param *parent) -> Leaf * { return new L(parent, QStringLiteral("value")); },
                         &L::typeName,
                         &L::typePath,
                         &Parent::typePath,
                         minimum,
                         maximum,
                         defaultValue,
                         step,
                         decimals,
                         unit};
}

template <typename L>
ValueClassRow realRow(double minimum, double maximum, int decimals, int unit)
{
    return row<L>(minimum, maximum, 0.0, 1.0, decimals, unit);
}

const std::vector<ValueClassRow> &valueClasses()
{
    const QDateTime earliest(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime latest(QDate(1000000, 1, 1), QTime(0, 0), Qt::UTC);
    static const std::vector<ValueClassRow> rows = {
        row<StringLeaf>(QString(), QString(), QString(), QString(), 9999, Unit::None),
        row<BoolValueLeaf>(false, true, false, true, 0, Unit::None),
        row<ValueLeaf<IntKindA>>(std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max(), 0, 1, 0,
                                 Unit::None),
        row<CursorLeaf>(std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max(), 0, 1, 0, Unit::None),
        row<IntValueLeaf>(0u, std::numeric_limits<unsigned int>::max(), 0u, 1u, 0, Unit::None),
        row<IntValueLeafB, IntValueLeaf>(0u, std::numeric_limits<unsigned int>::max(), 0u, 1u, 0, Unit::None),
        row<IntValueLeafBravo>(0u, std::numeric_limits<unsigned int>::max(), 0u, 1u, 0, Unit::None),
        realRow<RealValueParamA>(0.0, kClassLargest, 0, Unit::Milliampere),
        realRow<ValueLeaf<RealKindA>>(kClassLowest, kClassLargest, 1, Unit::DegreeCelsius),
        realRow<RealValueParamB>(kClassLowest, kClassLargest, 2, Unit::DecibelPerMicrosecond),
        realRow<DoubleValueLeafAlpha>(0.0, kClassLargest, 2, Unit::Millimetre),
        realRow<DoubleLeafKappa>(kClassLowest, kClassLargest, 1, Unit::DecibelPerMillimetre),
        realRow<DoubleLeafLambda>(kClassLowest, kClassLargest, 10, Unit::StepsPerMillimetre),
        realRow<DoubleLeafSigma>(kClassLowest, kClassLargest, 1, Unit::Percent),
        realRow<ValueLeaf<RealKindF>>(kClassLowest, kClassLargest, 10, Unit::PointsPerMillimetre),
        realRow<ValueLeaf<RealKindG>>(kClassLowest, kClassLargest, 1, Unit::Volt),
        realRow<CreatableClassA>(0.0, kClassLargest, 0, Unit::Ohm),
        realRow<DoubleLeafTau>(kClassLowest, kClassLargest, 1, Unit::DecibelPerMillimetre),
        realRow<ValueLeaf<RealKindI>>(0.0, kClassLargest, 2, Unit::SquareMillimetre),
        realRow<DoubleLeafPhi>(kClassLowest, kClassLargest, 1, Unit::Decibel),
        realRow<ValueLeaf<RealKindK>>(kClassLowest, kClassLargest, 2, Unit::DegreeSign),
        realRow<DoubleValueLeafBravo>(kClassLowest, kClassLargest, 10, Unit::Microsecond),
        realRow<ValueLeaf<RealKindM>>(0.0, kClassLargest, 3, Unit::Ampere),
        realRow<ValueLeaf<RealKindN>>(kClassLowest, kClassLargest, 10, Unit::None),
        realRow<ValueLeaf<RealKindO>>(0.0, kClassLargest, 2, Unit::Millimetre),
        realRow<ValueLeaf<RealKindP>>(kClassLowest, kClassLargest, 1, Unit::Percent),
        realRow<DoubleLeafTheta>(0.0, kClassLargest, 0, Unit::Byte),
        realRow<ValueLeaf<RealKindS>>(kClassLowest, kClassLargest, 2, Unit::Millimetre),
        realRow<DoubleLeafIota>(0.0, kClassLargest, 3, Unit::MillimetrePerMicrosecond),
        realRow<DoubleValueLeafCharlie>(-200.0, 200.0, 1, Unit::Percent),
        realRow<DoubleValueLeafDelta>(kClassLowest, kClassLargest, 2, Unit::Hertz),
        realRow<ValueLeaf<RealKindT>>(kClassLowest, kClassLargest, 2, Unit::None),
        realRow<ValueLeaf<RealKindU>>(kClassLowest, kClassLargest, 2, Unit::None),
        realRow<ValueLeaf<RealKindV>>(kClassLowest, kClassLargest, 2, Unit::None),
        row<ValueLeaf<Vector3DKind>>(QVariant(), QVariant(), QVariant(), QVariant(), 0, Unit::None),
        row<ValueLeaf<Vector2DKind>>(QVector2D(float(kClassLowest), float(kClassLowest)),
                                     QVector2D(float(kClassLargest), float(kClassLargest)), QVector2D(0, 0),
                                     QVector2D(0, 0), 0, Unit::None),
        row<DateTimeLeaf>(earliest, latest, QDateTime(), QDateTime(), 9999, Unit::None),
    };
    return rows;
}

using ValueClassesTest = DisplayTreeTest;

TEST_F(ValueClassesTest, everyValueClassHasItsTypePathLimitsDecimalsAndUnit)
{
    for (const ValueClassRow &c : valueClasses()) {
        SCOPED_TRACE(qPrintable(c.typeName()));
        ParamLocker locker;
        Leaf *leaf = c.make(group);
        EXPECT_EQ(c.typePath(), c.parentTypePath() + QLatin1Char('[') + c.typeName() + QLatin1Char(']'));
        EXPECT_EQ(leaf->decimals(), c.decimals);
        EXPECT_EQ(leaf->unitCode(), c.unit);
        const QVariant traits = leaf->traits(false);
        if (!c.minimum.isValid()) {
            EXPECT_FALSE(traits.isValid());
        } else {
            EXPECT_EQ(traits.value<Leaf::Traits>(),
                      Leaf::makeTraits(c.minimum, c.maximum, c.defaultValue, c.step, QVariant(c.decimals)));
        }
        QString message = QStringLiteral("before");
        EXPECT_EQ(leaf->preValidate(&message), PreValidation::Valid) << "a new leaf holds an accepted value";
        delete leaf;
    }
}

// The tables are walked whole: each of their rows is a row above.
TEST(ValueClassTables, everyRowOfTheRealValueTablesIsWalked)
{
    QStringList walked;
    for (const ValueClassRow &c : valueClasses())
        walked << c.typeName();
    QStringList rows;
#define QUILLON_TABLE_ROW_NAME(Name, ...) rows << QStringLiteral(#Name);
    HMI_PARAM_REAL_VALUE_LEAVES(QUILLON_TABLE_ROW_NAME)
    QUILLON_REAL_VALUE_CLASSES(QUILLON_TABLE_ROW_NAME)
    QUILLON_PARAM_REAL_VALUE_CLASSES(QUILLON_TABLE_ROW_NAME)
#undef QUILLON_TABLE_ROW_NAME
    EXPECT_EQ(rows.size(), 18);
    for (const QString &name : rows) {
        const bool found = std::any_of(walked.cbegin(), walked.cend(), [&](const QString &typeName) {
            return typeName.endsWith(name) || typeName.endsWith(name + QLatin1Char('>'));
        });
        EXPECT_TRUE(found) << qPrintable(name);
    }
}

// One display-unit class: made as a child of a source of its own, its type path
// below its parent's, its unit and decimals in metric units.
struct DisplayClassRow
{
    std::function<Leaf *(Param *)> make;
    const QString &(*typeName)();
    const QString &(*typePath)();
    const QString &(*parentTypePath)();
    int unit;
    int decimals;
};

template <typename Display>
DisplayClassRow displayRow(int unit, int decimals)
{
    using Source = std::remove_pointer_t<decltype(std::declval<Display &>().source())>;
    return DisplayClassRow{[](Param *parent) -> Leaf * {
                               auto *source = new Source(parent, QStringLiteral("stored%1").arg(parent->childCount()));
                               return new Display(source, QStringLiteral("shown"), source);
                           },
                           &Display::typeName,
                           &Display::typePath,
                           &ComputedLeaf<Source>::typePath,
                           unit,
                           decimals};
}

TEST_F(ValueClassesTest, everyDisplayUnitClassHasItsTypePathUnitAndDecimals)
{
    {
        ParamLocker locker;
        new EnumLeaf<FourWayChoiceC>(group, QLatin1String(kAxisModeName));
        new DoubleLeafIota(group, QLatin1String(kSoundVelocityName), 5.9);
    }
    const DisplayClassRow rows[] = {
        displayRow<OneBasedIntDisplayParam>(Unit::None, 0),
        displayRow<AxisModeDisplayParamAG>(Unit::Millimetre, 2),
        displayRow<ReciprocalUnitDisplayParamAG>(Unit::DecibelPerMillimetre, 1),
        displayRow<ReciprocalUnitDisplayParamAH>(Unit::StepsPerMillimetre, 10),
        displayRow<LogarithmicDisplayParam>(Unit::Percent, 1),
        displayRow<ReciprocalUnitDisplayParamAI>(Unit::PointsPerMillimetre, 10),
        displayRow<AxisModeDisplayParamAH>(Unit::DecibelPerMillimetre, 1),
        displayRow<ThirdFactorDisplayParam>(Unit::SquareMillimetre, 2),
        displayRow<PlainDisplayParamAG>(Unit::DegreeSign, 2),
        displayRow<OneBasedUIntDisplayParam>(Unit::None, 0),
        displayRow<StoredUnitDisplayParam>(Unit::Microsecond, 10),
        displayRow<FramePointDisplayParam>(Unit::None, 2),
        displayRow<UnitSystemDisplayParamAG>(Unit::Millimetre, 2),
        displayRow<CodeTableDisplayParam>(Unit::Byte, 0),
        displayRow<LocalTimeDisplayParam>(Unit::None, 9999),
        displayRow<UnitSystemDisplayParamAH>(Unit::Millimetre, 2),
        displayRow<CompoundUnitDisplayParam>(Unit::MillimetrePerMicrosecond, 3),
        displayRow<PlainDisplayParamAH>(Unit::Percent, 1),
        displayRow<UnitCodeDisplayParam>(Unit::Megahertz, 8),
    };
#define QUILLON_COUNT_TABLE_ROW(...) +1
    EXPECT_EQ(std::size(rows), size_t(1 QUILLON_UNIT_DISPLAY_PARAMS(QUILLON_COUNT_TABLE_ROW)))
        << "every row of the table, and the point of a frame";
#undef QUILLON_COUNT_TABLE_ROW
    QSet<QString> names;
    for (const DisplayClassRow &c : rows) {
        SCOPED_TRACE(qPrintable(c.typeName()));
        names.insert(c.typeName());
        ParamLocker locker;
        Leaf *display = c.make(group);
        EXPECT_EQ(c.typePath(), c.parentTypePath() + QLatin1Char('[') + c.typeName() + QLatin1Char(']'));
        EXPECT_EQ(display->unitCode(), c.unit);
        EXPECT_EQ(display->decimals(), c.decimals);
        EXPECT_EQ(display->preValidate(nullptr), PreValidation::Valid);
    }
    EXPECT_EQ(names.size(), int(std::size(rows)));
}

} // namespace
