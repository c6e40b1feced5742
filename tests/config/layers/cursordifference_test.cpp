// The signed differences between two cursor readings: the value of each of
// the four kinds, the first operand's looks, the enable and validity rules,
// and what is left once an operand is gone.
#include "config/layers/cursordifference.h"

#include "param/core/paramlocker.h"
#include "param/units/namedvaluelist.h"
#include "param/values/realvalueleaves.h"

#include "common/paramtreefixture.h"

#include <QVariant>

#include <limits>

namespace {

using hmi::param::NamedValueList;
using hmi::param::Param;
using hmi::param::ParamLocker;

// A reading whose looks and state a test sets.
class Operand : public hmi::param::ValueLeaf<hmi::param::RealKindS>
{
public:
    Operand(Param *parent, const QString &name, int places, int unit, int flags)
        : ValueLeaf(parent, name, 0.0)
        , m_places(places)
        , m_unit(unit)
        , m_flags(flags)
    {
    }
    int decimals() const override { return m_places; }
    int unitCode() const override { return m_unit; }
    int extraFlags() const override { return m_flags; }
    // The list carries the operand's name and, for a filtered call, a plus sign, so it shows both
    // which operand answered and which argument it was given. A difference that lost the argument
    // on the way would return the wrong list.
    NamedValueList allowedValues(bool filter) const override
    {
        return hmi::param::makeNamedValueList(objectName() + (filter ? QStringLiteral("+") : QString()), m_places);
    }
    bool isEnabled(const Param * = nullptr) const override { return enabled; }
    bool isValid(QString *message = nullptr) override
    {
        // The name is appended before the verdict and also when the operand is valid, so the
        // message records which operands were asked and in what order.
        if (message)
            message->append(objectName());
        return valid;
    }

    bool enabled = true;
    bool valid = true;

private:
    const int m_places;
    const int m_unit;
    const int m_flags;
};

class CursorDifferenceTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        a = new Operand(root(), QStringLiteral("a"), 3, 7, 0x11);
        b = new Operand(root(), QStringLiteral("b"), 1, 2, 0x40);
    }

    // The difference takes whatever a and b point to at the time of the call, so a test that
    // replaces the operands must do so first. The last argument becomes the label, for instance
    // "real a to b".
    template <typename Difference>
    Difference *make(const QString &name)
    {
        ParamLocker locker;
        return new Difference(root(), name, a, b, name + QStringLiteral(" a to b"));
    }
    static void set(Operand *leaf, double value)
    {
        ParamLocker locker;
        leaf->setValue(value);
    }
    // Reading the value is what recomputes a dirty difference. An int converts to double exactly,
    // so the helper serves the integer kind as well as the real ones.
    static double valueOf(Param *node)
    {
        ParamLocker locker;
        return node->variantValue().toDouble();
    }

    Operand *a = nullptr;
    Operand *b = nullptr;
};

TEST_F(CursorDifferenceTest, theDifferenceIsTheFirstMinusTheSecond)
{
    Parameter::CursorDifferenceInt *laws = make<Parameter::CursorDifferenceInt>(QStringLiteral("laws"));
    const QList<Param *> reals = {make<Parameter::CursorDifferenceBravo>(QStringLiteral("bravo")),
                                  make<Parameter::CursorDifferenceReal>(QStringLiteral("real")),
                                  make<Parameter::CursorDifferenceDelta>(QStringLiteral("delta"))};
    // The integer kind drops the fraction: 2.5 - 7.9 = -5.4 becomes -5, where rounding down would
    // give -6, and -0.75 becomes 0, where rounding to the nearest would give -1.
    const struct
    {
        double a;
        double b;
        double real;
        int truncated;
    } cases[] = {{7.9, 2.5, 5.4, 5}, {2.5, 7.9, -5.4, -5}, {3.0, 3.0, 0.0, 0}, {-0.75, 0.0, -0.75, 0}};
    for (const auto &c : cases) {
        set(a, c.a);
        set(b, c.b);
        for (Param *real : reals)
            EXPECT_NEAR(valueOf(real), c.real, 1e-12) << real->objectName().toStdString() << " " << c.a << " " << c.b;
        EXPECT_EQ(valueOf(laws), c.truncated) << c.a << " " << c.b << ": toward zero";
    }
}

TEST_F(CursorDifferenceTest, aChangeOfTheSecondOperandMarksTheDifferenceDirty)
{
    auto *real = make<Parameter::CursorDifferenceReal>(QStringLiteral("real"));
    set(a, 4.0);
    set(b, 1.0);
    EXPECT_DOUBLE_EQ(valueOf(real), 3.0);
    EXPECT_FALSE(real->isDirty());
    set(b, 1.5);
    // The flag has to be checked before the next read, because reading recomputes the value and
    // clears it. The read then gives 4.0 - 1.5 = 2.5.
    EXPECT_TRUE(real->isDirty());
    EXPECT_DOUBLE_EQ(valueOf(real), 2.5);
}

TEST_F(CursorDifferenceTest, theDifferenceLooksLikeItsFirstOperand)
{
    // The two operands differ in each of these looks: 3 places against 1, unit 7 against 2, flags
    // 0x11 against 0x40. A look taken from the second operand, or flags joined from both (0x51),
    // would fail.
    auto *real = make<Parameter::CursorDifferenceReal>(QStringLiteral("real"));
    auto *laws = make<Parameter::CursorDifferenceInt>(QStringLiteral("laws"));
    for (hmi::param::Leaf *leaf : {static_cast<hmi::param::Leaf *>(real), static_cast<hmi::param::Leaf *>(laws)}) {
        SCOPED_TRACE(leaf->objectName().toStdString());
        ParamLocker locker;
        EXPECT_EQ(leaf->decimals(), 3);
        EXPECT_EQ(leaf->unitCode(), 7);
        EXPECT_EQ(leaf->extraFlags(), 0x11);
        EXPECT_EQ(leaf->allowedValues(true), a->allowedValues(true));
        EXPECT_EQ(leaf->allowedValues(false), a->allowedValues(false));
        // The label is not forwarded from an operand. It is the text given to the constructor, and
        // the display name and description repeat it.
        EXPECT_EQ(leaf->labelText(), leaf->objectName() + QStringLiteral(" a to b"));
        EXPECT_EQ(leaf->displayName(), leaf->labelText());
        EXPECT_EQ(leaf->descriptionText(), leaf->labelText());
    }
}

TEST_F(CursorDifferenceTest, eitherOperandDisabledOrInvalidMakesTheDifferenceSo)
{
    auto *real = make<Parameter::CursorDifferenceReal>(QStringLiteral("real"));
    // Each row sets enabled and valid alike. Only the validity call takes a message, so only there
    // does the order of asking show: "ab" when the second operand was reached, "a" when the first
    // had already refused.
    const struct
    {
        bool firstUp;
        bool secondUp;
        bool expected;
        const char *message;
    } cases[] = {
        {true, true, true, "ab"}, {true, false, false, "ab"}, {false, true, false, "a"}, {false, false, false, "a"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstUp << c.secondUp);
        ParamLocker locker;
        a->enabled = a->valid = c.firstUp;
        b->enabled = b->valid = c.secondUp;
        EXPECT_EQ(real->isEnabled(), c.expected);
        QString message;
        EXPECT_EQ(real->isValid(&message), c.expected);
        EXPECT_EQ(message, QLatin1String(c.message)) << "the second is asked only after the first said yes";
    }
}

TEST_F(CursorDifferenceTest, anOperandDeletedFirstLeavesNoNumberToShow)
{
    // Each pass needs new operands, since the pass before deleted one of them. The bool enters the
    // names as 1 or 0, which keeps the nodes of the two passes apart in the same tree.
    for (bool firstGoes : {true, false}) {
        {
            ParamLocker locker;
            a = new Operand(root(), QStringLiteral("a%1").arg(firstGoes), 3, 7, 0x11);
            b = new Operand(root(), QStringLiteral("b%1").arg(firstGoes), 1, 2, 0x40);
        }
        auto *real = make<Parameter::CursorDifferenceReal>(QStringLiteral("real%1").arg(firstGoes));
        auto *laws = make<Parameter::CursorDifferenceInt>(QStringLiteral("laws%1").arg(firstGoes));
        set(a, 6.0);
        set(b, 2.0);
        // Only the real difference is read while both operands live, so it keeps 6.0 - 2.0 = 4.0.
        // The integer one has not been computed by then and still holds its initial 0 below.
        EXPECT_DOUBLE_EQ(valueOf(real), 4.0);
        ParamLocker locker;
        delete (firstGoes ? a : b);
        for (hmi::param::Leaf *leaf : {static_cast<hmi::param::Leaf *>(real), static_cast<hmi::param::Leaf *>(laws)}) {
            SCOPED_TRACE(testing::Message() << leaf->objectName().toStdString());
            EXPECT_FALSE(leaf->isValid());
            EXPECT_FALSE(leaf->isEnabled());
            EXPECT_TRUE(leaf->valueText().isEmpty());
            EXPECT_TRUE(leaf->displayText().isEmpty());
            EXPECT_DOUBLE_EQ(leaf->variantValue().toDouble(), leaf == real ? 4.0 : 0.0) << "the last value stays";
            // The forwarded queries answer without the operand that is gone.
            leaf->allowedValues(true);
            leaf->traits(false);
            // The flags come from the first operand, so they remain 0x11 when only the second is
            // gone and are something else when the first is.
            EXPECT_EQ(leaf->extraFlags() == 0x11, !firstGoes);
        }
        // The reads above tried to compute and failed. A failure must leave the flag set, or the
        // old 4.0 would pass for an up-to-date result.
        EXPECT_TRUE(real->isDirty()) << "the computation fails and is tried again";
    }
}

TEST_F(CursorDifferenceTest, anIntegerDifferenceBeyondTheIntRangeIsNotStored)
{
    auto *laws = make<Parameter::CursorDifferenceInt>(QStringLiteral("laws"));
    set(a, 9.0);
    set(b, 2.0);
    // A good result, 9 - 2 = 7, is stored first, so that a kept value can be told from an initial
    // 0.
    EXPECT_EQ(valueOf(laws), 7);
    // 1e12 is far above 2147483647, the largest 32-bit int, and C++ leaves the conversion of such
    // a double, a NaN or an infinity to int undefined. A NaN also compares false with both bounds,
    // so the range check has to be written to refuse it.
    const double cases[] = {1e12, -1e12, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
    for (double first : cases) {
        set(a, first);
        set(b, 0.0);
        EXPECT_EQ(valueOf(laws), 7) << first;
        ParamLocker locker;
        EXPECT_TRUE(laws->isDirty()) << first;
    }
}

TEST(CursorDifferenceTypes, eachKindNamesItselfBelowItsValueKind)
{
    const struct
    {
        QString name;
        QString path;
        QString expectedName;
        QString parentPath;
    } rows[] = {
        {Parameter::CursorDifferenceInt::typeName(), Parameter::CursorDifferenceInt::typePath(),
         QStringLiteral("Parameter::CursorDifferenceInt"), hmi::param::ComputedLeaf<CursorLeaf>::typePath()},
        {Parameter::CursorDifferenceBravo::typeName(), Parameter::CursorDifferenceBravo::typePath(),
         QStringLiteral("Parameter::CursorDifferenceBravo"), ComputedDoubleLeafBravo::typePath()},
        {Parameter::CursorDifferenceReal::typeName(), Parameter::CursorDifferenceReal::typePath(),
         QStringLiteral("Parameter::CursorDifferenceReal"),
         hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindS>>::typePath()},
        {Parameter::CursorDifferenceDelta::typeName(), Parameter::CursorDifferenceDelta::typePath(),
         QStringLiteral("Parameter::CursorDifferenceDelta"), ComputedLeafDelta::typePath()},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(row.name, row.expectedName);
        // A path is the parent's path with the type's own name in brackets behind it, so moving a
        // kind below another base changes its path though its name stays.
        EXPECT_EQ(row.path, row.parentPath + QLatin1Char('[') + row.expectedName + QLatin1Char(']'));
    }
}

} // namespace
