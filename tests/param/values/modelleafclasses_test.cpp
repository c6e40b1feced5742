// The contract that the view model relies on of the leaf families it builds
// its members on: construction, setters, text, rollback and type paths.

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/cursorentries.h"
#include "param/catalogue/viewentryparents.h"
#include "param/catalogue/viewlayerentries.h"
#include "param/core/preferencesnode.h"
#include "param/units/unitsystemleaf.h"
#include "param/values/computeddoubleechosubparam.h"
#include "param/values/computeddoubleupsilonsource.h"
#include "param/values/cursorleaf.h"
#include "param/values/unitlinkedlength.h"

#include <QSignalSpy>

#include <functional>
#include <memory>

using namespace hmi::param;
using testing_leaves::CountingObserver;

namespace {

// What a family makes of a text that holds no number.
enum class TextWithoutNumber {
    LogsAndKeeps,
    StoresZero, // the stream reading of the cursors' int leaf
};

struct Family
{
    const char *name;
    std::function<Leaf *(Param *, double)> make;
    double tolerance; // 0 for the int families
    TextWithoutNumber text;
};

template <typename L>
Family family(const char *name, double tolerance)
{
    return {name, [](Param *parent, double initial) { return new L(parent, QString::fromLatin1("leaf"), initial); },
            tolerance, TextWithoutNumber::LogsAndKeeps};
}

template <typename L>
Family intFamily(const char *name, TextWithoutNumber text)
{
    return {name,
            [](Param *parent, double initial) { return new L(parent, QString::fromLatin1("leaf"), int(initial)); }, 0.0,
            text};
}

// The value families under the members of the view model's structures.
const std::vector<Family> &families()
{
    static const std::vector<Family> all = {
        family<ValueLeaf<RealKindS>>("signed length", ValueLeaf<RealKindS>::constants.tolerance),
        family<ValueLeaf<RealKindO>>("length", ValueLeaf<RealKindO>::constants.tolerance),
        family<ValueLeaf<RealKindI>>("area", ValueLeaf<RealKindI>::constants.tolerance),
        family<ValueLeaf<RealKindK>>("angle", ValueLeaf<RealKindK>::constants.tolerance),
        family<DoubleLeafKappa>("kappa", DoubleLeafKappa::constants.tolerance),
        family<DoubleValueLeafCharlie>("percent", DoubleValueLeafCharlie::constants.tolerance),
        family<DoubleValueLeafDelta>("frequency", DoubleValueLeafDelta::constants.tolerance),
        intFamily<CursorLeaf>("cursor index", TextWithoutNumber::StoresZero),
        intFamily<ValueLeaf<IntKindA>>("int", TextWithoutNumber::LogsAndKeeps),
    };
    return all;
}

class ModelLeafClassesTest : public ParamTreeTest
{
protected:
    Leaf *make(const Family &f, double initial)
    {
        ParamLocker locker;
        auto *group = new Param(root(), QString::fromLatin1(f.name).replace(QLatin1Char(' '), QLatin1Char('_')));
        return f.make(group, initial);
    }
};

TEST_F(ModelLeafClassesTest, creatingALeafEmitsNoChangeAndCommitsItsInitialValue)
{
    for (const Family &f : families()) {
        SCOPED_TRACE(f.name);
        Leaf *leaf = nullptr;
        std::unique_ptr<QSignalSpy> changed;
        {
            // The change signals of the creating transaction go out when it ends.
            ParamLocker locker;
            leaf = make(f, 12.0);
            changed = std::make_unique<QSignalSpy>(leaf, &Param::nodeChanged);
            EXPECT_FALSE(leaf->isChanged());
        }
        EXPECT_EQ(changed->count(), 0);
        ParamLocker locker;
        const quint64 stamp = leaf->modificationStamp();
        EXPECT_EQ(leaf->variantValue().toDouble(), 12.0);
        // The initial value is the committed one: a reject goes back to it.
        ASSERT_TRUE(leaf->setVariant(QVariant(1.0)));
        ParamSys::rejectPendingChanges();
        EXPECT_EQ(leaf->variantValue().toDouble(), 12.0);
        EXPECT_GT(leaf->modificationStamp(), stamp);
    }
}

TEST_F(ModelLeafClassesTest, aSetWithinTheClassToleranceStoresNothingAndTellsNobody)
{
    for (const Family &f : families()) {
        SCOPED_TRACE(f.name);
        Leaf *leaf = make(f, 5.0);
        ParamLocker locker;
        CountingObserver observer(nullptr, QStringLiteral("observer"));
        observer.watch(leaf);
        const quint64 stamp = leaf->modificationStamp();
        EXPECT_FALSE(leaf->setVariant(QVariant(5.0 + f.tolerance / 2)));
        EXPECT_FALSE(leaf->setVariant(QVariant(5.0)));
        EXPECT_EQ(observer.calls, 0);
        EXPECT_EQ(leaf->modificationStamp(), stamp);
        EXPECT_FALSE(leaf->isChanged());
        EXPECT_TRUE(leaf->setVariant(QVariant(6.0)));
        EXPECT_EQ(observer.calls, 1);
    }
}

// Text that holds no number: the double families and the plain int keep
// their value with one error line naming the leaf and the text; the
// cursors' int leaf reads it as a stream does, as 0, without a line.
TEST_F(ModelLeafClassesTest, textWithoutANumberKeepsTheValueOrReadsZeroByFamily)
{
    for (const Family &f : families()) {
        SCOPED_TRACE(f.name);
        Leaf *leaf = make(f, 3.0);
        const bool readsZero = f.text == TextWithoutNumber::StoresZero;
        EXPECT_EQ(leaf->setValueText(QStringLiteral("abc")), readsZero);
        const QStringList logged = takeLoggedErrors();
        EXPECT_EQ(leaf->variantValue().toDouble(), readsZero ? 0.0 : 3.0);
        if (readsZero) {
            EXPECT_TRUE(logged.isEmpty()) << qPrintable(logged.join(QLatin1Char('\n')));
        } else {
            ASSERT_EQ(logged.size(), 1) << qPrintable(logged.join(QLatin1Char('\n')));
            EXPECT_TRUE(logged.first().contains(leaf->path()));
            EXPECT_TRUE(logged.first().contains(QStringLiteral("\"abc\"")));
        }
        EXPECT_TRUE(leaf->setValueText(QStringLiteral("4")));
        EXPECT_EQ(leaf->variantValue().toDouble(), 4.0);
    }
}

TEST_F(ModelLeafClassesTest, aRejectRestoresTheCommittedValueWithANewStamp)
{
    for (const Family &f : families()) {
        SCOPED_TRACE(f.name);
        Leaf *leaf = make(f, 2.0);
        ASSERT_TRUE(leaf->setVariant(QVariant(7.0))) << "committed when the lock is released";
        ParamLocker locker;
        ASSERT_TRUE(leaf->setVariant(QVariant(9.0)));
        const quint64 changedStamp = leaf->modificationStamp();
        ParamSys::rejectPendingChanges();
        EXPECT_EQ(leaf->variantValue().toDouble(), 7.0);
        EXPECT_GT(leaf->modificationStamp(), changedStamp);
        EXPECT_FALSE(leaf->isChanged());
    }
}

// A unit-display child shows its owner's millimetres in the user's units
// and converts what is written to it back; what is stored never follows
// the units. The children of a length and of a computed signed length, a
// proxy of another length, alike; a change of the unit system tells them.
TEST_F(ModelLeafClassesTest, aUnitDisplayChildShowsTheOwnersValueInDisplayUnitsAndConvertsWritesBack)
{
    struct Case
    {
        const char *system;
        int choice;
        double shown;   // of a stored 50.8 mm
        double written; // to the child
        double stored;  // by the owner afterwards
        Unit::Code unit;
    };
    const Case cases[] = {
        {"metric", 0, 50.8, 10.0, 10.0, Unit::Millimetre},
        {"imperial", 1, 2.0, 1.0, 25.4, Unit::Inch},
    };
    struct Owner
    {
        const char *name;
        // The owner and its unit-display child, showing 50.8 mm.
        std::function<std::pair<Leaf *, Leaf *>(Param *)> make;
    };
    const Owner owners[] = {
        {"length",
         [](Param *parent) {
             auto *owner = new UnitLinkedLength(parent, QStringLiteral("length"));
             owner->setValue(50.8);
             return std::pair<Leaf *, Leaf *>(owner, owner->companion());
         }},
        {"computed signed length",
         [](Param *parent) {
             auto *shown = new ValueLeaf<RealKindS>(parent, QStringLiteral("shown"), 50.8);
             auto *proxy = new ComputedDoubleUpsilonSource(parent, QStringLiteral("proxy"), shown, QString(), QString(),
                                                           false, false, true);
             return std::pair<Leaf *, Leaf *>(proxy, proxy->companion());
         }},
    };
    ParamLocker locker;
    auto *prefs = new PreferencesNode(root(), QStringLiteral("prefs"));
    for (const Owner &o : owners) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(o.name) + ", " + c.system);
            prefs->unitSystem()->setValue(TwoWayChoiceY(c.choice));
            auto *group = new Param(root(), QStringLiteral("group"));
            const std::pair<Leaf *, Leaf *> made = o.make(group);
            Leaf *owner = made.first;
            Leaf *child = made.second;
            ASSERT_NE(child, nullptr);
            ASSERT_NE(child, owner);
            EXPECT_DOUBLE_EQ(child->variantValue().toDouble(), c.shown);
            EXPECT_EQ(child->unitCode(), int(c.unit));
            EXPECT_TRUE(child->setVariant(QVariant(c.written)));
            EXPECT_DOUBLE_EQ(owner->variantValue().toDouble(), c.stored);
            EXPECT_DOUBLE_EQ(child->variantValue().toDouble(), c.written);

            // The other system: the child is told and shows the same length anew.
            CountingObserver observer(nullptr, QStringLiteral("observer"));
            observer.watch(child);
            prefs->unitSystem()->setValue(TwoWayChoiceY(1 - c.choice));
            EXPECT_GE(observer.calls, 1);
            const double other = c.choice == 0 ? c.stored / 25.4 : c.stored;
            EXPECT_DOUBLE_EQ(child->variantValue().toDouble(), other);
            EXPECT_DOUBLE_EQ(owner->variantValue().toDouble(), c.stored);
            delete group;
        }
    }
}

// A member class's type path is its parent class's, then its own name in
// brackets; the chain starts at the root's text.
TEST_F(ModelLeafClassesTest, theTypePathOfAMemberClassExtendsItsParentClasssPath)
{
    struct Case
    {
        const QString &path;
        const QString &parentPath;
        const char *levels;
    };
    const Case cases[] = {
        {ComputedDoubleUpsilonNodeParamA::typePath(), ComputedDoubleLeafUpsilon::typePath(),
         "[ComputedDoubleUpsilonNodeParam][ComputedDoubleUpsilonNodeParamA]"},
        {ComputedDoubleUpsilonNodeParamB::typePath(), ComputedDoubleLeafUpsilon::typePath(),
         "[ComputedDoubleUpsilonNodeParam][ComputedDoubleUpsilonNodeParamB]"},
        {ComputedDoubleUpsilonNodeParamC::typePath(), ComputedDoubleLeafUpsilon::typePath(),
         "[ComputedDoubleUpsilonNodeParam][ComputedDoubleUpsilonNodeParamC]"},
        {ComputedDoubleUpsilonSubParam::typePath(), ComputedDoubleLeafUpsilon::typePath(),
         "[ComputedDoubleUpsilonSubParam]"},
        {ComputedDoubleUpsilonViewParam::typePath(), ComputedDoubleLeafUpsilon::typePath(),
         "[ComputedDoubleUpsilonViewParam]"},
        {ComputedDoubleUpsilonSource::typePath(), ComputedLeafParam<ValueLeaf<RealKindS>>::typePath(),
         "[ComputedDoubleUpsilonSource]"},
        {ComputedDoubleBravoSubParam::typePath(), ComputedDoubleLeafBravo::typePath(), "[ComputedDoubleBravoSubParam]"},
        {ComputedLeafDeltaSubParam::typePath(), ComputedLeafDelta::typePath(), "[ComputedLeafDeltaSubParam]"},
        {ComputedDoubleEchoSubParam::typePath(), ComputedDoubleLeafEcho::typePath(), "[ComputedDoubleEchoSubParam]"},
        {ComputedDoubleLeafEcho::typePath(), DoubleValueLeafDelta::typePath(), "[ComputedDoubleLeafEcho]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.levels);
        EXPECT_EQ(c.path, c.parentPath + QLatin1String(c.levels));
        EXPECT_TRUE(c.path.startsWith(Param::typePath()));
    }
    // The computed frequencies stand beside the cursors' computed doubles,
    // not below them: neither path extends the other.
    EXPECT_FALSE(ComputedLeafDelta::typePath().startsWith(ComputedDoubleLeafEcho::typePath()));
    EXPECT_FALSE(ComputedDoubleLeafEcho::typePath().startsWith(ComputedLeafDelta::typePath()));
}

} // namespace
