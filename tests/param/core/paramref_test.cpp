#include "common/paramtreefixture.h"

#include "common/loggedtext.h"
#include "common/testleaves.h"

#include "param/core/paramexception.h"
#include "param/core/paramfactory.h"
#include "param/core/paramlist.h"
#include "param/core/paramref.h"
#include "param/core/paramsysnotifier.h"

#include <QSignalSpy>

using namespace hmi::param;
using testing_leaves::CountingObserver;

namespace {

// Designates only children whose names start with "p".
class NarrowRef : public ParamRef
{
public:
    using ParamRef::ParamRef;
    bool acceptsTarget(Param *node) const override
    {
        return ParamRef::acceptsTarget(node) && node->objectName().startsWith(QLatin1Char('p'));
    }
};

class ParamRefTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        list = new ParamList(root(), QStringLiteral("probes"), 0, ParamList::NoLimit);
        a = list->createElement(QStringLiteral("a"), QString());
        b = list->createElement(QStringLiteral("b"), QString());
        holder = new Param(root(), QStringLiteral("scan"));
    }

    ParamRef *makeRef(bool allowEmpty, bool allowUnresolved)
    {
        ParamLocker locker;
        return new ParamRef(holder, QStringLiteral("probe"), list, allowEmpty, allowUnresolved);
    }

    // The message of the validation that failed while the action ran, null when none did.
    static QString failedValidation(const std::function<void()> &action)
    {
        QSignalSpy failed(ParamSysNotifier::instance(), &ParamSysNotifier::validationFailed);
        action();
        return failed.isEmpty() ? QString() : failed.first().first().toString();
    }

    ParamList *list = nullptr;
    Param *a = nullptr;
    Param *b = nullptr;
    Param *holder = nullptr;
};

TEST_F(ParamRefTest, designatesTheFirstChildFromTheStartUnlessEmptyIsAllowed)
{
    ParamRef *first = makeRef(false, false);
    ParamLocker locker;
    EXPECT_EQ(first->value(), QStringLiteral("a"));
    EXPECT_EQ(first->savedValue(), QStringLiteral("a"));
    EXPECT_EQ(first->targetName(), QStringLiteral("a"));
    EXPECT_EQ(first->target(), a);

    auto *empty = new ParamRef(holder, QStringLiteral("other"), list, true, false);
    EXPECT_TRUE(empty->value().isEmpty());
    EXPECT_TRUE(empty->savedValue().isEmpty());
    EXPECT_TRUE(empty->targetName().isEmpty());
    EXPECT_THROW(empty->target(), ParamException);
}

TEST_F(ParamRefTest, resolvesFromTheCacheUntilTheContainerTakesANewStamp)
{
    ParamLocker locker;
    auto *group = new Param(root(), QStringLiteral("group"));
    Param *x = new Param(group, QStringLiteral("x"));
    auto *ref = new ParamRef(holder, QStringLiteral("ref"), group, false, false);
    ASSERT_EQ(ref->target(), x);
    // Taken out without a stamp of the container: only the cache still finds it.
    x->detachFromParent();
    EXPECT_EQ(ref->target(), x);
    EXPECT_FALSE(ref->setTargetName(QStringLiteral("x"))) << "the current name changes nothing";
    EXPECT_EQ(ref->target(), x) << "the cache must survive";
    group->setStamp(ParamSys::nextStamp());
    EXPECT_THROW(ref->target(), ParamException) << "a new container stamp must make it look the name up again";
    delete x;
}

TEST_F(ParamRefTest, aTargetDeletedBehindTheContainersBackIsNotReturned)
{
    ParamLocker locker;
    auto *group = new Param(root(), QStringLiteral("group"));
    Param *x = new Param(group, QStringLiteral("x"));
    auto *ref = new ParamRef(holder, QStringLiteral("ref"), group, false, false);
    ASSERT_EQ(ref->target(), x);
    delete x;
    EXPECT_THROW(ref->target(), ParamException);
}

TEST_F(ParamRefTest, removingTheDesignatedChildEmptiesTheValueAndRejectsTheTransaction)
{
    ParamRef *ref = makeRef(false, false);
    CountingObserver *watcher = nullptr;
    {
        ParamLocker locker;
        watcher = new CountingObserver(root(), QStringLiteral("watcher"));
        watcher->watch(ref);
    }
    const QString message = failedValidation([&] {
        ParamLocker locker;
        list->remove(a);
        EXPECT_TRUE(ref->value().isEmpty());
        EXPECT_EQ(ref->targetName(), QStringLiteral("a"));
        EXPECT_EQ(watcher->calls, 1) << "observers are told once, by the setter";
    });
    EXPECT_TRUE(message.contains(QStringLiteral("a"))) << message.toStdString();
    ParamLocker locker;
    EXPECT_EQ(list->childAt(0), a);
    EXPECT_EQ(ref->value(), QStringLiteral("a"));
    EXPECT_EQ(ref->targetName(), QStringLiteral("a"));
    EXPECT_EQ(ref->target(), a);
}

TEST_F(ParamRefTest, anEmptiedReferenceTakesANewChildOfTheRequestedName)
{
    ParamRef *ref = makeRef(true, false);
    {
        ParamLocker locker;
        ref->setTargetName(QStringLiteral("a"));
    }
    EXPECT_TRUE(failedValidation([&] {
                    ParamLocker locker;
                    list->remove(a);
                }).isNull())
        << "an empty value is allowed";
    ParamLocker locker;
    EXPECT_TRUE(ref->value().isEmpty());
    EXPECT_THROW(ref->target(), ParamException);
    EXPECT_EQ(ref->pathText(), ref->valueText()) << "a dangling reference shows its own value text";
    Param *again = list->createElement(QStringLiteral("a"), QString());
    EXPECT_EQ(ref->value(), QStringLiteral("a"));
    EXPECT_EQ(ref->target(), again);
}

TEST_F(ParamRefTest, aMissingNameIsRememberedInvalidAndTakenWhenTheListGainsIt)
{
    ParamRef *ref = makeRef(false, false);
    QString message;
    {
        ParamLocker locker;
        EXPECT_TRUE(ref->setTargetName(QStringLiteral("late")));
        EXPECT_TRUE(ref->value().isEmpty());
        EXPECT_EQ(ref->targetName(), QStringLiteral("late"));
        message = QStringLiteral("");
        EXPECT_FALSE(ref->isValid(&message));
        EXPECT_TRUE(message.contains(QStringLiteral("late"))) << message.toStdString();
        Param *late = list->createElement(QStringLiteral("late"), QString());
        EXPECT_EQ(ref->value(), QStringLiteral("late"));
        EXPECT_EQ(ref->target(), late);
    }
    ParamLocker locker;
    EXPECT_EQ(ref->savedValue(), QStringLiteral("late"));
}

TEST_F(ParamRefTest, anUnresolvedNameIsStoredAndValidButDoesNotResolve)
{
    ParamRef *ref = makeRef(false, true);
    ParamLocker locker;
    EXPECT_TRUE(ref->setTargetName(QStringLiteral("elsewhere")));
    EXPECT_EQ(ref->value(), QStringLiteral("elsewhere"));
    EXPECT_TRUE(ref->isValid(nullptr));
    EXPECT_THROW(ref->target(), ParamException);
}

TEST_F(ParamRefTest, aContainerBeingRemovedStopsResolutionAndFallsBackToTheTextCheck)
{
    ParamList *outer = nullptr;
    ParamList *inner = nullptr;
    ParamRef *ref = nullptr;
    {
        ParamLocker locker;
        outer = new ParamList(root(), QStringLiteral("outer"), 0, ParamList::NoLimit);
        inner = qobject_cast<ParamList *>(new ParamList(outer, QStringLiteral("inner"), 0, ParamList::NoLimit));
        inner->createElement(QStringLiteral("x"), QString());
        ref = new ParamRef(holder, QStringLiteral("ref"), inner, false, false);
    }
    ParamLocker locker;
    outer->remove(inner);
    ASSERT_TRUE(inner->isSuspended());
    EXPECT_THROW(ref->target(), ParamException);
    // The text check knows the child and takes it.
    EXPECT_TRUE(ref->isValid(nullptr));
}

TEST_F(ParamRefTest, aRejectedRequestRestoresTheCommittedDesignation)
{
    ParamRef *ref = makeRef(false, false);
    {
        ParamLocker locker;
        ASSERT_EQ(ref->target(), a);
        ASSERT_TRUE(ref->setTargetName(QStringLiteral("b")));
        ASSERT_EQ(ref->target(), b);
        ParamSys::rejectPendingChanges();
        EXPECT_EQ(ref->value(), QStringLiteral("a"));
        EXPECT_EQ(ref->targetName(), QStringLiteral("a"));
        EXPECT_EQ(ref->target(), a);
    }
}

TEST_F(ParamRefTest, allowedValuesAndTheDefaultFollowAcceptsTarget)
{
    ParamLocker locker;
    Param *probe = list->createElement(QStringLiteral("p1"), QString());
    auto *ref = new NarrowRef(holder, QStringLiteral("narrow"), list, true, false);

    const NamedValueList all = ref->allowedValues(false);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all.at(0).first, a->pathText());
    EXPECT_EQ(all.at(2).second.toString(), QStringLiteral("p1"));
    const NamedValueList accepted = ref->allowedValues(true);
    ASSERT_EQ(accepted.size(), 1);
    EXPECT_EQ(accepted.first().second.toString(), QStringLiteral("p1"));
    EXPECT_EQ(ref->defaultText(), QStringLiteral("p1"));

    delete probe;
    EXPECT_EQ(ref->defaultText(), QStringLiteral("a")) << "no child accepted: the first child";
    EXPECT_TRUE(ref->setTargetName(QStringLiteral("b")));
    QString message = QStringLiteral("");
    EXPECT_FALSE(ref->isValid(&message)) << "b is not acceptable";
    EXPECT_TRUE(message.contains(b->pathText())) << message.toStdString();

    ParamRef bare(nullptr, QStringLiteral("bare"));
    EXPECT_TRUE(bare.defaultText().isNull());
    EXPECT_TRUE(bare.allowedValues(false).isEmpty());
    auto *emptyList = new ParamList(root(), QStringLiteral("none"), 0, ParamList::NoLimit);
    bare.setContainer(emptyList);
    EXPECT_TRUE(bare.defaultText().isNull());
}

TEST_F(ParamRefTest, aReferenceWithoutContainerLogsRequestsAndNeverResolves)
{
    ParamLocker locker;
    ParamRef bare(holder, QStringLiteral("bare"));
    const std::string log = loggedText(4, [&] { bare.setTargetName(QStringLiteral("a")); });
    EXPECT_NE(log.find("bare"), std::string::npos) << log;
    EXPECT_NE(log.find("'a'"), std::string::npos) << log;
    EXPECT_EQ(bare.targetName(), QStringLiteral("a"));
    EXPECT_TRUE(bare.value().isEmpty());
    EXPECT_THROW(bare.target(), ParamException);
    EXPECT_THROW(bare.committedTarget(), ParamException);
    EXPECT_TRUE(bare.isValid(nullptr));

    ParamRef later(holder, QStringLiteral("later"));
    later.setContainer(list);
    EXPECT_EQ(later.value(), QStringLiteral("a")) << "a container given later fills in the default";
    EXPECT_EQ(later.target(), a);
}

TEST_F(ParamRefTest, theDestructionOfTheContainerLeavesAReferenceWithoutContainer)
{
    ParamRef *ref = makeRef(false, false);
    ParamLocker locker;
    ASSERT_EQ(ref->target(), a);
    delete list;
    EXPECT_EQ(ref->container(), nullptr);
    EXPECT_THROW(ref->target(), ParamException);
    EXPECT_EQ(ref->pathText(), QStringLiteral("a"));
}

TEST_F(ParamRefTest, theFactoryCreatesAReferenceWithoutContainerByTypeName)
{
    ParamLocker locker;
    Param *created = paramRefRegistration()->create(holder, QStringLiteral("made"), ParamRef::typeName());
    auto *ref = qobject_cast<ParamRef *>(created);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->container(), nullptr);
    EXPECT_TRUE(ref->value().isEmpty());
}

TEST_F(ParamRefTest, writingTheValueDirectlyIsARequestByName)
{
    ParamRef *ref = makeRef(false, false);
    {
        ParamLocker locker;
        EXPECT_TRUE(ref->setValueText(QStringLiteral("b")));
    }
    ParamLocker locker;
    EXPECT_EQ(ref->savedValue(), QStringLiteral("b")) << "the transaction must have been valid";
    EXPECT_EQ(ref->targetName(), QStringLiteral("b"));
    EXPECT_EQ(ref->target(), b);
    EXPECT_EQ(ref->committedTarget(), b);
}

} // namespace
