/*
 * Checks leaves whose value is computed from other leaves on demand. A change of a dependency
 * marks the leaf dirty and tells its observers at once, while the computation waits for the next
 * read, which also resets the leaf's trigger. The tests follow this cycle through chains of
 * computed leaves, rejected and committed transactions, XML reading, failed computations and
 * destruction, and check that direct writes are refused with one logged error. ProbeLeaf takes its
 * computation from the test and counts the attempts. Most tests use an enum leaf; later ones build
 * on a plain value leaf and on a time leaf with a unit-traits child.
 */
#include "common/loggedtext.h"
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/enums/enumtyperegistry.h"
#include "param/enums/enumtypes.h"
#include "param/values/computedleaf.h"
#include "param/values/doublevalueleafbravocompanion.h"

#include "support/logging.h"

#include <QDateTime>
#include <QDomDocument>
#include <QSignalSpy>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace hmi::param;
using testing_leaves::CountingObserver;
using testing_leaves::IntLeaf;

namespace {

// The smallest value class a computed leaf can be built on.
template <typename T>
class PlainValueLeaf : public Leaf
{
    HMI_PARAM_TYPE(PlainValueLeaf, Leaf)

public:
    PlainValueLeaf(Param *parent, const QString &name, const T &initial)
        : Leaf(parent, name)
        , m_value(initial)
    {
    }

    virtual T value() const
    {
        ParamLocker locker;
        return m_value;
    }

    virtual bool setValue(const T &value)
    {
        ParamLocker locker;
        // An equal value returns before the stamp is taken, so it leaves neither a new stamp nor a
        // change mark.
        if (value == m_value)
            return false;
        m_value = value;
        setStamp(ParamSys::nextStamp());
        markChanged(false);
        return true;
    }

private:
    T m_value;
};

// Tags that stay undefined in this code; they serve to pick a ComputedLeafBase specialisation
// below.
struct RealKind;
struct DateTimeKind;

} // namespace

namespace hmi {
namespace param {
// A specialisation has to stand in the namespace of its template, which is why the unnamed
// namespace is closed and opened again around these. They must also come before the first use of
// ComputedLeaf with these tags.
template <>
struct ComputedLeafBase<RealKind>
{
    using type = PlainValueLeaf<double>;
};
template <>
struct ComputedLeafBase<DateTimeKind>
{
    using type = PlainValueLeaf<QDateTime>;
};
} // namespace param
} // namespace hmi

namespace {

// Computes its value with the function the test gives it; counts the
// computations and fails on demand.
template <typename X>
class ProbeLeaf : public ComputedLeaf<X>
{
public:
    using typename ComputedLeaf<X>::Value;
    using ComputedLeaf<X>::ComputedLeaf;

    // Must be set before the first read unless fail is set: calling an empty std::function throws.
    std::function<Value()> compute;
    int recomputeCalls = 0;
    bool fail = false;

protected:
    bool recompute() override
    {
        // Counted before the failure check, so failed attempts count as well.
        ++recomputeCalls;
        if (fail)
            return false;
        // The this-> is needed because the base depends on the template parameter and its members
        // are not found by plain name.
        this->setComputedValue(compute());
        return true;
    }
};

QString labelOf(SevenWayChoiceC value)
{
    // The enum value is the index into the labels, so it must be one the type has; tests of values
    // out of range spell the expected text out instead.
    return EnumTypeRegistry::labels(qMetaTypeId<SevenWayChoiceC>())->at(value);
}

// Captures what the writers log at error level.
std::string loggedErrors(const std::function<void()> &action)
{
    return loggedText(4, action);
}

int lineCount(const std::string &text)
{
    // Counts line ends, so a last line without one would not be included.
    return int(std::count(text.begin(), text.end(), '\n'));
}

class ComputedLeafTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        input = new IntLeaf(root(), QStringLiteral("input"), 1);
        other = new IntLeaf(root(), QStringLiteral("other"), 0);
        // The range gives a test the means to have a transaction rejected, by writing 11.
        other->setRange(0, 10);
        kind = new ProbeLeaf<SevenWayChoiceC>(root(), QStringLiteral("kind"));
        // The input's number is taken as the enum value, so the leaf starts at 1, the input's
        // initial value.
        kind->compute = [this] { return SevenWayChoiceC(input->value()); };
        kind->addDependency(input);
    }

    // A clean leaf watched by a fresh observer.
    CountingObserver *observeClean()
    {
        ParamLocker locker;
        // The read comes before the observer exists, so the count starts at 0 and covers later
        // changes alone.
        kind->value();
        auto *observer = new CountingObserver(root(), QStringLiteral("observer"));
        observer->watch(kind);
        return observer;
    }

    IntLeaf *input = nullptr;
    IntLeaf *other = nullptr;
    ProbeLeaf<SevenWayChoiceC> *kind = nullptr;
};

TEST_F(ComputedLeafTest, newLeafIsDirtyAndPendingAndComputesOnItsFirstReadOnly)
{
    ParamLocker locker;
    auto *fresh = new ProbeLeaf<SevenWayChoiceC>(root(), QStringLiteral("fresh"));
    fresh->compute = [] { return SevenWayChoiceC(2); };
    EXPECT_TRUE(fresh->isDirty());
    EXPECT_TRUE(fresh->isChanged());
    EXPECT_TRUE(ParamSys::isPending(fresh));
    // The trigger is a child of the leaf and is watched by it; firing it is how the leaf can be
    // invalidated.
    EXPECT_EQ(fresh->trigger()->parentParam(), fresh);
    EXPECT_EQ(fresh->trigger()->objectName(), QStringLiteral("_leafTrigger_fresh"));
    EXPECT_TRUE(fresh->watchedParams().contains(fresh->trigger()));
    EXPECT_EQ(fresh->recomputeCalls, 0);

    EXPECT_EQ(fresh->value(), SevenWayChoiceC(2));
    // The second read finds the leaf clean, so two reads by different getters cost one
    // computation.
    EXPECT_EQ(fresh->integerValue(), 2);
    EXPECT_EQ(fresh->recomputeCalls, 1);
    EXPECT_FALSE(fresh->isDirty());
    EXPECT_FALSE(fresh->trigger()->isFired());
}

TEST_F(ComputedLeafTest, inputChangesTellObserversAtOnceAndCostOneComputationOnTheNextRead)
{
    CountingObserver *observer = observeClean();
    const int callsAfterFirstRead = kind->recomputeCalls;
    input->setValue(2);
    // The leaf is already dirty here, yet the observer is told again: two changes give two calls.
    input->setValue(3);
    EXPECT_EQ(observer->calls, 2);
    EXPECT_TRUE(kind->isDirty());
    EXPECT_EQ(kind->recomputeCalls, callsAfterFirstRead) << "nothing is computed during invalidation";

    EXPECT_EQ(kind->value(), SevenWayChoiceC(3));
    EXPECT_EQ(kind->value(), SevenWayChoiceC(3));
    // Two changes and two reads add one computation.
    EXPECT_EQ(kind->recomputeCalls, callsAfterFirstRead + 1);
}

// The undo history asks a subtree's filtered stamp whether a snapshot may
// have changed: the leaf's refresh, which no normal snapshot shows, leaves
// it, while an edit of a leaf below it raises it.
TEST_F(ComputedLeafTest, onlyAnEditBelowItRaisesTheFilteredStampOfItsSubtree)
{
    ParamLocker locker;
    auto *below = new IntLeaf(kind, QStringLiteral("below"));
    kind->value();
    // The second argument chooses the stamp that leaves the leaf's own refresh out; with false the
    // refresh raises it.
    const quint64 filtered = kind->modificationStamp(true, true);
    const quint64 unfiltered = kind->modificationStamp(true, false);
    input->setValue(2);
    EXPECT_EQ(kind->value(), SevenWayChoiceC(2));
    EXPECT_EQ(kind->modificationStamp(true, true), filtered) << "invalidated and computed again";
    EXPECT_GT(kind->modificationStamp(true, false), unfiltered);
    below->setValue(5);
    // The edit below is the newest change that the filtered stamp counts, so both stamps are
    // equal.
    EXPECT_EQ(kind->modificationStamp(true, true), below->modificationStamp());
}

TEST_F(ComputedLeafTest, addingADependencyInvalidatesAndLaterChangesOfItDoToo)
{
    CountingObserver *observer = observeClean();
    // Replaced while the leaf is clean, so the new function is not yet used. Adding the dependency
    // makes the leaf dirty, and the next read gives 1 + 0; after the write of 4 it gives 1 + 4.
    kind->compute = [this] { return SevenWayChoiceC(input->value() + other->value()); };
    kind->addDependency(other);
    EXPECT_EQ(observer->calls, 1);
    EXPECT_EQ(kind->value(), SevenWayChoiceC(1));
    other->setValue(4);
    EXPECT_TRUE(kind->isDirty());
    EXPECT_EQ(kind->value(), SevenWayChoiceC(5));
}

TEST_F(ComputedLeafTest, computedLeavesDependingOnEachOtherAreInvalidatedThroughTheChain)
{
    ProbeLeaf<TwoWayChoiceO> *parity = nullptr;
    {
        ParamLocker locker;
        parity = new ProbeLeaf<TwoWayChoiceO>(root(), QStringLiteral("parity"));
        // Reads the inner leaf through value(), so computing the outer leaf refreshes the inner
        // one first. The chain runs from the input over kind to parity: 1 % 2 is 1, and after the
        // write 4 % 2 is 0.
        parity->compute = [this] { return TwoWayChoiceO(kind->value() % 2); };
        parity->addDependency(kind);
        // Leaves both leaves clean, so the dirty marks checked below come from the write.
        EXPECT_EQ(parity->value(), TwoWayChoiceO(1));
    }
    input->setValue(4);
    EXPECT_TRUE(kind->isDirty());
    EXPECT_TRUE(parity->isDirty());
    EXPECT_EQ(parity->value(), TwoWayChoiceO(0)) << "reading the outer leaf brings the inner one up to date";
    EXPECT_FALSE(kind->isDirty());
}

TEST_F(ComputedLeafTest, everyWriterIsRefusedWithOneErrorLineAndChangesNothing)
{
    CountingObserver *observer = observeClean();
    const QString typeName = QStringLiteral("param::ComputedLeaf<SevenWayChoiceC>");
    EXPECT_EQ(ComputedLeaf<SevenWayChoiceC>::typeName(), typeName);
    struct Case
    {
        const char *what;
        std::function<bool()> write;
        // The value as the log should show it: the label if the type has one for it, otherwise the
        // type name, the number and a BAD mark.
        QString valueText;
    };
    // The first case writes the value the leaf already holds, since an equal value must be refused
    // and logged like any other.
    const std::vector<Case> cases = {
        {"the current value", [&] { return kind->setValue(SevenWayChoiceC(1)); }, labelOf(SevenWayChoiceC(1))},
        {"another value", [&] { return kind->setValue(SevenWayChoiceC(4)); }, labelOf(SevenWayChoiceC(4))},
        {"a value beyond the last", [&] { return kind->setValue(SevenWayChoiceC(9)); },
         QStringLiteral("SevenWayChoiceC::9(BAD)")},
        {"a negative value", [&] { return kind->setValue(SevenWayChoiceC(-1)); },
         QStringLiteral("SevenWayChoiceC::-1(BAD)")},
        {"a known name", [&] { return kind->setFromName(labelOf(SevenWayChoiceC(3))); }, labelOf(SevenWayChoiceC(3))},
        {"a variant of the type", [&] { return kind->setVariant(QVariant::fromValue(SevenWayChoiceC(5))); },
         labelOf(SevenWayChoiceC(5))},
        {"an unsigned index", [&] { return kind->setVariant(QVariant(2u)); }, labelOf(SevenWayChoiceC(2))},
    };
    // Taken once before the loop, so a change made by any case would show up in it or in a later
    // one.
    const quint64 stamp = kind->modificationStamp();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts as true so that a write which did not run cannot pass as refused.
        bool result = true;
        const std::string logged = loggedErrors([&] { result = c.write(); });
        EXPECT_FALSE(result);
        ASSERT_EQ(lineCount(logged), 1) << logged;
        const QString line = QString::fromStdString(logged);
        EXPECT_TRUE(line.contains(kind->path() + QLatin1Char(' ') + typeName)) << logged;
        // The spaces on both sides keep the text from matching inside a longer word or number.
        EXPECT_TRUE(line.contains(QLatin1Char(' ') + c.valueText + QLatin1Char(' '))) << logged;
        EXPECT_EQ(kind->modificationStamp(), stamp);
        EXPECT_FALSE(kind->isDirty());
        EXPECT_FALSE(kind->isChanged());
        EXPECT_EQ(kind->value(), SevenWayChoiceC(1));
    }
    EXPECT_EQ(observer->calls, 0);
}

TEST_F(ComputedLeafTest, rejectedTransactionLeavesALeafChangedInItDirtyWithANewStamp)
{
    quint64 stampBeforeRelease = 0;
    {
        ParamLocker locker;
        input->setValue(4);
        // Computes 4 from an input that is about to be taken back, and leaves the leaf clean.
        EXPECT_EQ(kind->value(), SevenWayChoiceC(4));
        EXPECT_FALSE(kind->isDirty());
        // 11 is beyond the range of 0 to 10, so the whole transaction is rejected when the locker
        // ends.
        other->setValue(11);
        stampBeforeRelease = kind->modificationStamp();
    }
    EXPECT_EQ(input->value(), 1) << "the transaction was rejected";
    // Had the leaf stayed clean, it would go on showing 4 while its input is 1 again.
    EXPECT_TRUE(kind->isDirty()) << "its input went back without telling it";
    EXPECT_GT(kind->modificationStamp(), stampBeforeRelease);
    EXPECT_FALSE(kind->isChanged());
    EXPECT_EQ(kind->value(), SevenWayChoiceC(1));

    ParamLocker locker;
    const quint64 cleanStamp = kind->modificationStamp();
    // Called directly on a leaf without a pending change, where it must leave the value and the
    // stamp alone.
    kind->reject();
    EXPECT_FALSE(kind->isDirty()) << "a leaf that did not change keeps its value";
    EXPECT_EQ(kind->modificationStamp(), cleanStamp);
}

TEST_F(ComputedLeafTest, committedTransactionDeliversTheChangeSignalsOnce)
{
    // Makes the leaf clean before the spy is attached.
    kind->value();
    QSignalSpy changed(kind, &Param::nodeChanged);
    {
        ParamLocker locker;
        input->setValue(5);
        // The second write in the same transaction adds no second signal; the one signal arrives
        // when the locker ends.
        input->setValue(6);
    }
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(kind->isChanged());
    EXPECT_EQ(kind->value(), SevenWayChoiceC(6));
}

TEST_F(ComputedLeafTest, readingXmlIgnoresTheStoredValueAndReadsTheChildren)
{
    IntLeaf *extra = nullptr;
    {
        ParamLocker locker;
        extra = new IntLeaf(kind, QStringLiteral("extra"), 0);
        // Computes once, so that the stamp taken below can show whether reading the XML disturbs
        // the leaf.
        kind->value();
    }
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("kind"));
    // Differs from the computed 1, so taking it over would be noticed.
    element.setAttribute(QStringLiteral("value"), labelOf(SevenWayChoiceC(5)));
    QDomElement child = document.createElement(QStringLiteral("extra"));
    child.setAttribute(QStringLiteral("value"), QStringLiteral("7"));
    element.appendChild(child);

    const quint64 stamp = kind->modificationStamp();
    const std::string logged = loggedErrors([&] { kind->readXml(element); });
    // The stored value is skipped quietly; passing it to a writer would have logged an error.
    EXPECT_EQ(logged, std::string());
    EXPECT_EQ(extra->value(), 7);
    EXPECT_EQ(kind->modificationStamp(), stamp);
    EXPECT_EQ(kind->value(), SevenWayChoiceC(1));
}

TEST_F(ComputedLeafTest, failedComputationKeepsTheLastValueAndTheNextReadRetries)
{
    kind->value();
    // Makes the leaf dirty, so the reads below have to compute; the expected 1 is the value from
    // before this write.
    input->setValue(2);
    kind->fail = true;
    const int calls = kind->recomputeCalls;
    EXPECT_EQ(kind->value(), SevenWayChoiceC(1));
    EXPECT_TRUE(kind->isDirty());
    EXPECT_EQ(kind->value(), SevenWayChoiceC(1));
    // Two reads, two attempts: a failure leaves the leaf dirty, and no read is answered from the
    // cache until one succeeds.
    EXPECT_EQ(kind->recomputeCalls, calls + 2);
    kind->fail = false;
    EXPECT_EQ(kind->value(), SevenWayChoiceC(2));
    EXPECT_FALSE(kind->isDirty());
}

TEST_F(ComputedLeafTest, destroyingTheLeafTakesItsTriggerOutOfTheTreeFirst)
{
    QStringList destroyed;
    const auto record = [&](QObject *object) {
        // The name is copied when connecting, so the handler does not have to ask an object that
        // is being destroyed.
        QObject::connect(object, &QObject::destroyed, [&destroyed, name = object->objectName()] { destroyed << name; });
    };
    record(kind);
    record(kind->trigger());
    ParamLocker locker;
    delete kind;
    // QObject emits destroyed before it deletes its children, so a trigger left to that would be
    // recorded after the leaf. The expected order shows that the leaf removes it earlier.
    EXPECT_EQ(destroyed, (QStringList{QStringLiteral("_leafTrigger_kind"), QStringLiteral("kind")}));
    EXPECT_EQ(root()->findChild(QStringLiteral("kind")), nullptr);
}

template <typename E>
void expectInstanceTypePath(const char *name)
{
    const QString &path = ComputedLeaf<E>::typePath();
    EXPECT_EQ(path, EnumLeaf<E>::typePath() + QStringLiteral("[param::ComputedLeaf<%1>]").arg(QLatin1String(name)));
    // Comparing the addresses shows that repeated calls return the same string object.
    EXPECT_EQ(&ComputedLeaf<E>::typePath(), &path) << "built once";
}

TEST(ComputedLeafType, typePathIsTheBaseLeafPathFollowedByTheInstanceName)
{
// The macro makes the type and its expected name from one word, so the two cannot drift apart.
#define QUILLON_CHECK(Name) expectInstanceTypePath<Name>(#Name);
    QUILLON_CHECK(FourWayChoiceC)
    QUILLON_CHECK(FiveWayChoiceB)
    QUILLON_CHECK(TwelveWayChoice)
    QUILLON_CHECK(ThreeWayChoiceH)
    QUILLON_CHECK(SevenWayChoiceC)
    QUILLON_CHECK(ElevenWayChoice)
    QUILLON_CHECK(SevenWayChoiceD)
    QUILLON_CHECK(FiveWayChoiceD)
    QUILLON_CHECK(FiveWayChoiceE)
    QUILLON_CHECK(ThreeWayChoiceP)
    QUILLON_CHECK(TwoWayChoiceU)
    QUILLON_CHECK(TwoWayChoiceV)
    QUILLON_CHECK(SixWayChoiceD)
#undef QUILLON_CHECK
    EXPECT_EQ(ComputedLeaf<RealKind>::typePath(),
              PlainValueLeaf<double>::typePath() + QLatin1Char('[') + ComputedLeaf<RealKind>::typeName()
                  + QLatin1Char(']'));
}

TEST_F(ComputedLeafTest, overAValueLeafItComputesAndRefusesAlike)
{
    ProbeLeaf<RealKind> *half = nullptr;
    ProbeLeaf<DateTimeKind> *stamp = nullptr;
    // The 250 milliseconds are there to show that the logged text keeps them.
    const QDateTime when(QDate(2024, 2, 29), QTime(13, 45, 30, 250));
    {
        ParamLocker locker;
        // These leaves take an initial value as a further argument, which their base class
        // requires.
        half = new ProbeLeaf<RealKind>(root(), QStringLiteral("half"), 0.0);
        // Dividing by 2.0 keeps the fraction: 1 gives 0.5 and 5 gives 2.5.
        half->compute = [this] { return input->value() / 2.0; };
        half->addDependency(input);
        stamp = new ProbeLeaf<DateTimeKind>(root(), QStringLiteral("stamp"), when);
        stamp->compute = [when] { return when; };
    }
    EXPECT_EQ(half->value(), 0.5);
    input->setValue(5);
    EXPECT_TRUE(half->isDirty());
    EXPECT_EQ(half->value(), 2.5);

    struct Case
    {
        const char *what;
        std::function<bool()> write;
        // Expected with its surrounding spaces, so a longer rendering of 0.1 with more digits
        // would not match.
        const char *valueText;
    };
    const Case cases[] = {
        {"a double as its variant text", [&] { return half->setValue(0.1); }, " 0.1 "},
        {"a date and time", [&] { return stamp->setValue(when); }, " 2024-02-29 13:45:30.250 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        bool result = true;
        const std::string logged = loggedErrors([&] { result = c.write(); });
        EXPECT_FALSE(result);
        EXPECT_EQ(lineCount(logged), 1) << logged;
        EXPECT_NE(logged.find(c.valueText), std::string::npos) << logged;
    }
    EXPECT_EQ(half->value(), 2.5);
}

// A time computed from an input, shown by its unit-traits child.
class TimeOfInput : public ComputedLeaf<DoubleValueLeafBravo>
{
public:
    // The base gets 0.0 as the initial value, and true to ask for a traits child. Registering the
    // input makes its changes invalidate the leaf, and the child with it.
    TimeOfInput(Param *parent, const QString &name, IntLeaf *input)
        : ComputedLeaf(parent, name, 0.0, true)
        , m_input(input)
    {
        addDependency(input);
    }

protected:
    bool recompute() override
    {
        // An input of 1 gives 1000.0.
        setComputedValue(m_input->value() * 1000.0);
        return true;
    }

private:
    IntLeaf *m_input;
};

TEST_F(ComputedLeafTest, ownTraitsPutTheUnitTraitsChildBeforeTheTriggerAndItShowsTheComputedValue)
{
    ParamLocker locker;
    // A stack object under root(), destroyed before the locker above it and before the tree.
    TimeOfInput time(root(), QStringLiteral("time"), input);
    ASSERT_EQ(time.childCount(), 2);
    Param *traits = time.childAt(0);
    EXPECT_EQ(time.traits(), traits);
    EXPECT_EQ(traits->objectName(), QStringLiteral("time_tr"));
    EXPECT_EQ(time.childAt(1), time.trigger());
    ASSERT_EQ(traits->childCount(), 1) << "its own trigger, no traits child of its own";
    // The cast holds because the leaf was built with its own traits child.
    auto *shown = static_cast<DoubleValueLeafBravoCompanion *>(traits);
    EXPECT_EQ(shown->traits(), shown);
    EXPECT_EQ(shown->value(), 1000.0);
    // Changes the unit of the child alone. In nanoseconds the owner's 1000.0 is shown as
    // 1,000,000, a factor of 1000.
    shown->setUnit(Unit::Nanosecond);
    EXPECT_EQ(shown->value(), 1000.0 * 1000.0);
    input->setValue(2);
    EXPECT_TRUE(shown->isDirty()) << "the owner's change reaches the child";
    // The input of 2 gives the owner 2000.0, and the child still applies the factor of its chosen
    // unit.
    EXPECT_EQ(shown->value(), 2000.0 * 1000.0);
}

} // namespace
