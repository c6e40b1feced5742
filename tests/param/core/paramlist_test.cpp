/*
 * Drives ParamList, a list node whose elements a factory builds by type name, through adding,
 * removing, replacing, resizing, sorting and XML reading. Elements carry one integer leaf, so
 * pointer, type and value together show whether an element was kept, rebuilt or refilled. Changes
 * made under a ParamLocker form a transaction: releasing the lock commits them or, when a list
 * breaks its limits, rejects them, and committed elements that were removed live on until then.
 * Many tests therefore use an inner scope and look at the list after it, or call
 * rejectPendingChanges() while still holding the lock.
 */
#include "common/loggederrors.h"
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/paramfactory.h"
#include "param/core/paramlist.h"
#include "param/core/strictlistreading.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QDomElement>
#include <QPointer>
#include <QSignalSpy>

#include <algorithm>
#include <stdexcept>

using namespace hmi::param;
using testing_leaves::CountingObserver;
using testing_leaves::IntLeaf;

namespace {

// An element with one value; "Probe" and "Wedge" have their own creators,
// "ProbeAlias" shares the probe's.
class ListElement : public Param
{
public:
    ListElement(Param *parent, const QString &name, const QString &type)
        : Param(parent, name)
        , type(type)
        , value(new IntLeaf(this, QStringLiteral("value")))
    {
    }
    // Returns what the creator passed in, so a test can see which creator built an element.
    QString elementTypeName() const override { return type; }
    QString type;
    IntLeaf *value;
};

// Registered under two names. An element asked for as "ProbeAlias" therefore still reports the
// type "Probe".
Param *makeProbe(Param *parent, const QString &name)
{
    return new ListElement(parent, name, QStringLiteral("Probe"));
}

Param *makeWedge(Param *parent, const QString &name)
{
    return new ListElement(parent, name, QStringLiteral("Wedge"));
}

Param *makeNothing(Param *, const QString &)
{
    return nullptr;
}

// An element whose reading fails with an exception that is not the program's own.
class FailingElement : public Param
{
public:
    using Param::Param;
    // The text "damaged element" is what the tests look for, in the log after an ordinary read and
    // in the exception after a strict one.
    void readXml(const QDomElement &) override { throw std::runtime_error("damaged element"); }
};

Param *makeFailing(Param *parent, const QString &name)
{
    return new FailingElement(parent, name);
}

// One factory serves all tests in the program. It is filled in the initialiser of a static, which
// runs once, because registering a name a second time throws.
ParamFactory *testFactory()
{
    static ParamFactory *factory = [] {
        auto *f = new ParamFactory(QStringLiteral("listTestFactory"));
        f->registerCreator(QStringLiteral("Probe"), makeProbe);
        f->registerCreator(QStringLiteral("ProbeAlias"), makeProbe);
        f->registerCreator(QStringLiteral("Wedge"), makeWedge);
        f->registerCreator(QStringLiteral("Nothing"), makeNothing);
        f->registerCreator(QStringLiteral("Failing"), makeFailing);
        return f;
    }();
    return factory;
}

class TestList : public ParamList
{
public:
    // The base gets a minimum of 0 and so creates nothing. The real minimum is set in the body,
    // where virtual calls reach the overrides of this class and fillToMinimum() can build Probe
    // elements.
    TestList(Param *parent, const QString &name, quint32 minimum = 0, quint32 maximum = NoLimit)
        : ParamList(parent, name, 0, maximum)
    {
        // The base constructor cannot reach this class's factory yet.
        setMinimumCount(minimum);
        fillToMinimum();
    }
    // Announces the destruction while the object is still a TestList. From the base destructor,
    // virtual calls would no longer reach the overrides of this class.
    ~TestList() override { beginDestruction(); }
    ParamFactory *elementFactory() const override { return testFactory(); }
    QString defaultElementName() const override { return QStringLiteral("probe"); }
    QString defaultElementTypeName() const override { return QStringLiteral("Probe"); }
};

// The cast is unchecked. It holds for elements built by makeProbe or makeWedge, not for a
// FailingElement, and the index must be in range.
ListElement *element(ParamList *list, int index)
{
    return static_cast<ListElement *>(list->children().at(index));
}

QStringList names(const ParamList *list)
{
    QStringList result;
    for (const Param *child : list->children())
        result << child->objectName();
    return result;
}

class ParamListTest : public ParamTreeTest
{
protected:
    // The two elements are committed when the lock is released at the end. The tests count on
    // that, since a removed element is treated differently when it was made in the same
    // transaction.
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        list = new TestList(root(), QStringLiteral("probes"), 2);
    }

    TestList *list = nullptr;
};

// mid(5) cuts off "probe" and leaves the number. Neighbours made together differ by 1, and a size
// of at least 8 means five letters plus three digits.
TEST_F(ParamListTest, minimumCountIsCreatedWithUniqueNames)
{
    ASSERT_EQ(list->count(), 2);
    const QString first = list->children().at(0)->objectName();
    const QString second = list->children().at(1)->objectName();
    EXPECT_TRUE(first.startsWith(QLatin1String("probe")));
    EXPECT_EQ(second.mid(5).toULongLong(), first.mid(5).toULongLong() + 1);
    EXPECT_GE(first.size(), 8) << "at least three digits";

    ParamLocker locker;
    TestList other(nullptr, QStringLiteral("other"), 1);
    EXPECT_GT(other.children().at(0)->objectName().mid(5).toULongLong(), second.mid(5).toULongLong())
        << "the counter is shared by every list";
    // An element appended with an explicit type is named after that type and not after the list's
    // default name.
    Param *wedge = list->append(QStringLiteral("Wedge"));
    EXPECT_TRUE(wedge->objectName().startsWith(QLatin1String("Wedge")));
    EXPECT_EQ(static_cast<ListElement *>(wedge)->type, QStringLiteral("Wedge"));
}

// If the first call gives probe007, the next number is 8. The test takes probe008 by hand, so the
// following call has to pass over it and give probe009.
TEST_F(ParamListTest, uniqueNameSkipsNamesInUse)
{
    ParamLocker locker;
    const QString probe = uniqueChildName(list, QStringLiteral("probe"));
    const quint64 next = probe.mid(5).toULongLong() + 1;
    // Pads the number to three digits with zeros, as the generated names are, for otherwise the
    // hand-made name would not collide.
    new ListElement(list, QStringLiteral("probe%1").arg(next, 3, 10, QLatin1Char('0')), QStringLiteral("Probe"));
    const QString skipped = uniqueChildName(list, QStringLiteral("probe"));
    EXPECT_EQ(skipped.mid(5).toULongLong(), next + 1);
    EXPECT_TRUE(uniqueChildName(list, QStringLiteral("hmi::Thing")).startsWith(QLatin1String("hmi_Thing")));
}

// A null type means the default type, as in append(QString()). A type that is not null goes to the
// factory even when it is empty, and fails there as unknown.
TEST_F(ParamListTest, emptyButNotNullTypeReachesTheFactory)
{
    ParamLocker locker;
    try {
        list->append(QLatin1String(""));
        FAIL();
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::Internal);
    }
    try {
        // The factory hands back null for this creator without complaint. The list does not accept
        // that and throws, naming its own path, and neither failure leaves an element behind.
        list->append(QStringLiteral("Nothing"));
        FAIL();
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::Internal);
        EXPECT_TRUE(e.message().contains(QStringLiteral("/probes")));
    }
    EXPECT_EQ(list->count(), 2);
}

// Mixes a value change, a removal, two additions, a sort and a detachment in one transaction. The
// reject has to undo them together and bring back names, order, value, and the very same element
// object.
TEST_F(ParamListTest, rejectedTransactionRestoresTheListExactly)
{
    const QStringList before = names(list);
    // A QPointer becomes null when its node is deleted, so the test can ask whether an element
    // still exists without touching freed memory.
    QPointer<Param> kept = list->children().at(0);
    QPointer<Param> created;
    {
        ParamLocker locker;
        // Set before the removal, so the reject also has to restore a value inside an element that
        // is out of the list at that moment.
        element(list, 0)->value->setValue(5);
        list->remove(kept);
        EXPECT_TRUE(kept) << "a committed element stays alive for a reject";
        EXPECT_TRUE(kept->isSuspended());
        created = list->append(QStringLiteral("Wedge"));
        list->sortByName();
        list->append(QString())->setObjectName(QStringLiteral("zzz"));
        list->children().last()->setParentParam(nullptr); // leaves the tree through the back door
        ParamSys::rejectPendingChanges();
    }
    EXPECT_FALSE(created) << "an element created in the transaction is deleted by a reject";
    EXPECT_EQ(names(list), before);
    EXPECT_EQ(list->children().at(0), kept.data());
    EXPECT_FALSE(kept->isSuspended());
    EXPECT_EQ(element(list, 0)->value->value(), 0);
    ParamLocker locker;
    // Lookup by name must work again too, and must lead to the old object.
    EXPECT_EQ(list->child(before.at(0)), kept.data());
}

TEST_F(ParamListTest, commitDeletesRemovedMembersAndNewOnesGoAtOnce)
{
    // Adds a third element. Removing one below then leaves the minimum of two, so the commit is
    // not refused.
    list->append(QString());
    QPointer<Param> committed = list->children().at(0);
    {
        ParamLocker locker;
        // Taken out of the list, but kept alive until the lock is released, since a reject might
        // still need it.
        list->remove(committed);
        QPointer<Param> fresh = list->append(QString());
        list->remove(fresh);
        EXPECT_FALSE(fresh) << "an element created in this transaction is deleted when removed";
        EXPECT_TRUE(committed);
    }
    EXPECT_FALSE(committed);
    EXPECT_EQ(list->count(), 2);
}

// An observer outside the removed element: when told, it notes whether the
// whole element was suspended by then, and suspends a node of its own.
class SuspensionWitness : public Param
{
public:
    using Param::Param;
    void watchedParamChanged(Param *) override
    {
        ++calls;
        wholeElementSuspended =
            std::all_of(element.cbegin(), element.cend(), [](const Param *node) { return node->isSuspended(); });
        // Suspends the other node once, so that the single resume() in the test is enough to undo
        // it.
        if (alsoSuspend && !alsoSuspend->isSuspended())
            alsoSuspend->suspend();
    }
    // The nodes to inspect at each notification. The list must be filled before the witness starts
    // to watch.
    QList<Param *> element;
    Param *alsoSuspend = nullptr;
    int calls = 0;
    bool wholeElementSuspended = false;
};

// An element made in the transaction goes at once: observers inside it are
// not told of its suspension, those outside are told once the whole element
// is suspended. A committed element may come back with a reject: everyone
// is told as the walk reaches each node.
TEST_F(ParamListTest, removingAnElementTellsTheObserversItsSuspensionConcerns)
{
    const struct
    {
        const char *name;
        bool madeInTheTransaction;
        int insideCalls;
        bool wholeElementSuspended;
    } cases[] = {
        {"a committed element", false, 1, false},
        {"an element made in the transaction", true, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<Param> other;
        QPointer<SuspensionWitness> witness;
        QPointer<CountingObserver> inside;
        QPointer<CountingObserver> otherInside;
        {
            ParamLocker locker;
            if (!c.madeInTheTransaction)
                list->append(QString());
            // Separates the two cases. An element appended before this call is committed, one
            // appended after it belongs to the transaction in which it is removed.
            ParamSys::commitOrRejectPending();
            if (c.madeInTheTransaction)
                list->append(QString());
            ListElement *removed = element(list, list->count() - 1);
            // After the value, so that the walk reaches it last.
            inside = new CountingObserver(removed, QStringLiteral("inside"));
            inside->watch(removed->value);
            other = new Param(root(), QStringLiteral("other"));
            otherInside = new CountingObserver(other, QStringLiteral("otherInside"));
            otherInside->watch(other);
            witness = new SuspensionWitness(root(), QStringLiteral("witness"));
            // The witness watches the value, which the walk reaches before "inside". For a
            // committed element it is told at that point, with "inside" not yet suspended, so
            // wholeElementSuspended is false. For a new element the notice comes after the whole
            // walk and the flag is true.
            witness->element = {removed, removed->value, inside};
            witness->alsoSuspend = other;
            witness->watch(removed->value);

            list->remove(removed);
            EXPECT_EQ(witness->calls, 1);
            EXPECT_EQ(witness->wholeElementSuspended, c.wholeElementSuspended);
            // An element made in the transaction is deleted by remove() together with its
            // observer, so the pointer is null in that case and the count cannot be read.
            EXPECT_EQ(bool(inside), !c.madeInTheTransaction);
            if (inside) {
                EXPECT_EQ(inside->calls, c.insideCalls);
            }
            EXPECT_TRUE(other->isSuspended());
            // Notices are held back just for the element being removed. The node that the witness
            // suspends in the middle of it must still tell its own observer.
            EXPECT_EQ(otherInside->calls, 1) << "a suspension the witness begins tells as ever";
            other->resume();
        }
        ParamLocker locker;
        delete witness;
        delete other;
    }
}

// A refused removal must have no side effects. An element without a list, an element of another
// list and null on an empty list each raise an exception, and the nodes given stay as they were.
TEST_F(ParamListTest, removalErrorsLeaveTheElementsAlone)
{
    ParamLocker locker;
    ListElement stranger(nullptr, QStringLiteral("stranger"), QStringLiteral("Probe"));
    EXPECT_THROW(list->remove(&stranger), HException);
    EXPECT_FALSE(stranger.isSuspended());
    TestList other(root(), QStringLiteral("other"), 1);
    Param *foreign = other.children().at(0);
    // Gives the foreign element a stamp and a pending change. A removal that cleaned these up
    // before noticing the wrong parent would be caught by the isPending() check.
    foreign->setStamp(ParamSys::nextStamp());
    foreign->markChanged(false);
    try {
        list->remove(foreign);
        FAIL() << "an element of another list was removed";
    } catch (const HException &e) {
        EXPECT_TRUE(e.message().contains(foreign->objectName())) << qPrintable(e.message());
    }
    EXPECT_FALSE(foreign->isSuspended()) << "a foreign node must come out untouched";
    EXPECT_TRUE(ParamSys::isPending(foreign));
    EXPECT_EQ(foreign->parentParam(), &other);
    EXPECT_EQ(list->count(), 2);
    // The list may fall below its minimum while the lock is held, since the limits are checked
    // when the transaction ends.
    list->clear();
    EXPECT_EQ(list->count(), 0);
    try {
        // Null raises an exception here because the list is empty. Other tests call
        // remove(nullptr) on filled lists without one.
        list->remove(nullptr);
        FAIL();
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::Internal);
    }
}

TEST_F(ParamListTest, replaceKeepsNameOrderAndContent)
{
    ParamLocker locker;
    ListElement *first = element(list, 0);
    const QString name = first->objectName();
    first->value->setValue(17);
    // Asking for the type that the element already has returns the same object.
    EXPECT_EQ(list->replace(first, QStringLiteral("Probe")), first);
    // A different type needs a new object. It takes over name, position and content, so the value
    // 17 set on the old element is read back from the new one.
    Param *replaced = list->replace(first, QStringLiteral("Wedge"));
    ASSERT_NE(replaced, first);
    EXPECT_EQ(list->children().at(0), replaced);
    EXPECT_EQ(replaced->objectName(), name);
    EXPECT_EQ(static_cast<ListElement *>(replaced)->value->value(), 17);
    EXPECT_EQ(list->count(), 2);
    EXPECT_THROW(list->replace(nullptr, QStringLiteral("Wedge")), HException);
}

// resize() returns whether it changed anything, so the second call with 0 returns false.
TEST_F(ParamListTest, resizeGrowsShrinksAndStopsAtTwiceTheMaximum)
{
    ParamLocker locker;
    EXPECT_TRUE(list->resize(0, QString()));
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(list->resize(0, QString()));
    TestList small(nullptr, QStringLiteral("small"), 0, 2);
    // Ten elements are asked for with a maximum of 2. Twice the maximum is 4, and adding goes on
    // until the count is above that, which happens at 5.
    small.resize(10, QString());
    EXPECT_EQ(small.count(), 5) << "growth stops once the count exceeds twice the maximum";
    // checkCount() writes a reason only into a string that is not null. A caller who wants the
    // text has to pass such a string; a null one stays null.
    QString reason(QLatin1String(""));
    EXPECT_FALSE(small.checkCount(false, &reason));
    EXPECT_EQ(reason, QStringLiteral(": 5 elements, expected 0 to 2"));
    QString untouched;
    EXPECT_FALSE(small.checkCount(false, &untouched));
    EXPECT_TRUE(untouched.isNull());
}

TEST_F(ParamListTest, countOutsideTheLimitsFailsTheTransaction)
{
    {
        ParamLocker locker;
        // Leaves 0 elements with a minimum of 2. The limits are checked when the lock goes, and
        // both elements come back.
        list->clear();
    }
    EXPECT_EQ(list->count(), 2) << "fewer than the minimum: the removal is rejected";
}

// The first sort may really reorder the elements, so the stamp is read after it. The second finds
// the order already right and must leave the stamp alone, although the list still counts as
// changed.
TEST_F(ParamListTest, structureBracketStampsOnlyRealChanges)
{
    ParamLocker locker;
    ParamSys::commitOrRejectPending();
    list->sortByName();
    const quint64 stamp = list->modificationStamp();
    list->sortByName();
    EXPECT_EQ(list->modificationStamp(), stamp) << "an already sorted list takes no stamp";
    EXPECT_TRUE(ParamSys::isPending(list)) << "but it is marked changed";
}

// Reading matches elements by tag name. The document decides the order, elements that it does not
// name go, and unknown names are created.
TEST_F(ParamListTest, xmlRebuildsTheListByName)
{
    {
        ParamLocker locker;
        element(list, 0)->value->setValue(1);
        element(list, 1)->value->setValue(2);
        list->append(QStringLiteral("Wedge"));
    }
    // ListElement types are written in the identity mode.
    const XmlSnapshot saved(list, XmlIdentity);
    const QStringList before = names(list);

    {
        ParamLocker locker;
        QSignalSpy changed(list, &Param::nodeChanged);
        saved.restoreInto(list);
        EXPECT_FALSE(ParamSys::isPending(list)) << "reading the list's own XML changes nothing";
    }

    XmlSnapshot doc;
    // The document lists the second element first, then a new one, then the first element. The
    // values 22, 9 and 11 must follow the names and not the old positions, and the Wedge appended
    // above must be gone because the document leaves it out.
    doc.setContent(QStringLiteral("<probes><%2 class=\"Probe\"><value value=\"22\"/></%2>"
                                  "<extra class=\"Wedge\"><value value=\"9\"/></extra>"
                                  "<%1><value value=\"11\"/></%1></probes>")
                       .arg(before.at(0), before.at(1))
                       .toUtf8());
    doc.restoreInto(list);
    EXPECT_EQ(names(list), (QStringList{before.at(1), QStringLiteral("extra"), before.at(0)}));
    EXPECT_EQ(element(list, 0)->value->value(), 22);
    EXPECT_EQ(element(list, 1)->type, QStringLiteral("Wedge"));
    EXPECT_EQ(element(list, 2)->value->value(), 11);

    // Going back has to drop "extra", restore the old order and build the missing Wedge again
    // under its old name.
    saved.restoreInto(list);
    EXPECT_EQ(names(list), before);
    EXPECT_EQ(element(list, 2)->type, QStringLiteral("Wedge"));
}

// Whether an element must be rebuilt depends on the creator behind the class name and not on the
// name itself. "ProbeAlias" leads to the creator of "Probe", so the first element stays, while
// "Wedge" replaces the second.
TEST_F(ParamListTest, typeWithTheSameCreatorKeepsTheElement)
{
    Param *first = list->children().at(0);
    XmlSnapshot doc;
    doc.setContent(QStringLiteral("<probes><%1 class=\"ProbeAlias\"/><%2 class=\"Wedge\"/></probes>")
                       .arg(first->objectName(), list->children().at(1)->objectName())
                       .toUtf8());
    Param *second = list->children().at(1);
    doc.restoreInto(list);
    EXPECT_EQ(list->children().at(0), first);
    EXPECT_NE(list->children().at(1), second);
    EXPECT_EQ(element(list, 1)->type, QStringLiteral("Wedge"));
}

TEST_F(ParamListTest, savedModesNameOnlyTheTypesThatDifferFromTheDefault)
{
    {
        ParamLocker locker;
        list->append(QStringLiteral("Wedge"));
        element(list, 2)->value->setValue(5);
    }
    for (const XmlMode mode : {XmlFromFile, XmlNormal}) {
        SCOPED_TRACE(int(mode));
        const XmlSnapshot saved(list, mode);
        QStringList classes;
        // A missing class attribute is collected as "-". The two Probes are written without one
        // since Probe is the default type, and just the Wedge names its class.
        for (QDomElement e = saved.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            classes << e.attribute(QStringLiteral("class"), QStringLiteral("-"));
        EXPECT_EQ(classes, (QStringList{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("Wedge")}));

        ParamLocker locker;
        // This list has no minimum and starts empty, so its three elements all come from the
        // snapshot. The two without a class have to become Probes again.
        TestList copy(root(), QStringLiteral("copy"));
        saved.restoreInto(&copy);
        ASSERT_EQ(copy.count(), 3);
        EXPECT_EQ(element(&copy, 0)->type, QStringLiteral("Probe"));
        EXPECT_EQ(element(&copy, 2)->type, QStringLiteral("Wedge"));
        EXPECT_EQ(element(&copy, 2)->value->value(), 5);
    }
    ParamSys::rejectPendingChanges();
}

// The first element is read before the unknown class is met, so its new value 5 stays. The second
// element is not in the document, but the read stops before such elements are dropped, and the
// count remains 2.
TEST_F(ParamListTest, unknownTypeStopsTheReadAndKeepsWhatWasRead)
{
    const QString first = list->children().at(0)->objectName();
    XmlSnapshot doc;
    doc.setContent(
        QStringLiteral("<probes><%1><value value=\"5\"/></%1><bad class=\"Missing\"/></probes>").arg(first).toUtf8());
    ParamLocker locker;
    try {
        doc.restoreInto(list);
        FAIL();
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::Internal);
        EXPECT_TRUE(e.message().contains(QStringLiteral("Missing")));
    }
    EXPECT_EQ(element(list, 0)->value->value(), 5);
    EXPECT_EQ(list->count(), 2);
}

// An exception of a foreign type does not leave the read. It ends up as one logged error, and the
// caller carries on as if the document had ended there.
TEST_F(ParamListTest, foreignExceptionEndsTheReadQuietlyAndStructureIsMarkedAgain)
{
    XmlSnapshot doc;
    doc.setContent(QByteArrayLiteral("<probes><f class=\"Failing\"/></probes>"));
    {
        ParamLocker locker;
        doc.restoreInto(list);
    }
    const QStringList errors = takeLoggedErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("damaged element"))) << qPrintable(errors.first());

    CountingObserver observer(nullptr, QStringLiteral("observer"));
    ParamLocker locker;
    // Watching begins after the failed read. The one call expected below proves that the list
    // reports changes of its structure again.
    observer.watch(list);
    list->remove(nullptr);
    EXPECT_EQ(observer.calls, 1) << "the list stayed quiet after the failed read";
    // The observer is a local variable while the list lives on, so the link is cut before the
    // observer goes.
    observer.unwatch(list);
}

// A document of more elements than the list may hold is refused before an
// element is built or changed, whichever reader takes it; one within the
// limit still reads.
TEST_F(ParamListTest, documentBeyondTheMaximumIsRefusedBeforeAnElementIsBuilt)
{
    // Makes elements e0, e1 and so on, each a Wedge with the value 9. The list under test starts
    // with two Probes, so any element that was touched before the refusal would show by its type.
    const auto documentOf = [](int count) {
        QByteArray text = "<probes>";
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("<e%1 class=\"Wedge\"><value value=\"9\"/></e%1>").arg(i).toUtf8();
        text += "</probes>";
        return text;
    };
    const struct
    {
        const char *reader;
        int stored;
        bool refused;
    } cases[] = {
        {"by name", 4, true},
        {"by position", 4, true},
        {"by name", 3, false},
        {"by position", 3, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.reader) + ", " + std::to_string(c.stored) + " elements");
        ParamLocker locker;
        // Starts with two elements and may hold three. Four stored elements are one too many,
        // three fit exactly.
        TestList bounded(nullptr, QStringLiteral("probes"), 2, 3);
        const QStringList before = names(&bounded);
        const quint64 stamp = bounded.modificationStamp();
        XmlSnapshot doc;
        doc.setContent(documentOf(c.stored));
        const bool byName = std::string(c.reader) == "by name";
        try {
            if (byName)
                doc.restoreInto(&bounded);
            else
                bounded.readElementsXml(doc.documentElement());
            // Reached when the read succeeded, which is an error for the cases marked as refused.
            // A failed EXPECT does not throw, so it cannot slip into the handler below.
            EXPECT_FALSE(c.refused) << "read";
            EXPECT_EQ(bounded.count(), c.stored);
        } catch (const HException &e) {
            EXPECT_TRUE(c.refused) << qPrintable(e.message());
            EXPECT_EQ(e.code(), HException::FileFormat);
            EXPECT_EQ(e.message(), QStringLiteral("the list \"probes\" holds 4 elements, more than the 3 it may hold"));
            EXPECT_EQ(names(&bounded), before);
            EXPECT_EQ(element(&bounded, 0)->type, QStringLiteral("Probe")) << "no element was re-typed";
            EXPECT_EQ(bounded.modificationStamp(), stamp) << "nothing changed";
        }
        ParamSys::rejectPendingChanges();
    }
}

// A read that stops on a foreign exception keeps what it read outside a
// strict reading; inside one the failure reaches the caller, naming the list
// and the reason, and the list stays quiet as after any failed read.
TEST_F(ParamListTest, foreignExceptionInAStrictReadingReachesTheCaller)
{
    XmlSnapshot doc;
    doc.setContent(QByteArrayLiteral("<probes><a><value value=\"4\"/></a><f class=\"Failing\"/></probes>"));
    ParamLocker locker;
    // Declared outside the scope because the list is looked at again after the strict reading has
    // ended.
    ParamList *target = nullptr;
    {
        // Strict reading is on for as long as this object lives, as the two isActive() checks
        // show. The read has to happen inside this scope.
        const StrictListReading strict;
        ASSERT_TRUE(StrictListReading::isActive());
        target = new TestList(root(), QStringLiteral("strict"));
        try {
            doc.restoreInto(target);
            FAIL() << "the failure was swallowed";
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::FileFormat);
            EXPECT_EQ(e.message(),
                      QStringLiteral("the list \"/strict\" could not be read to its end: damaged element"));
        }
    }
    EXPECT_FALSE(StrictListReading::isActive());
    EXPECT_EQ(takeLoggedErrors(), QStringList()) << "a failure passed on is not logged as well";
    // The element before the failing one keeps the value 4 that was read, in strict reading too.
    EXPECT_EQ(static_cast<ListElement *>(target->children().at(0))->value->value(), 4);
    delete target;
}

// Class names from a document that are no node names: reading them by
// position once looked for a free name for ever.
TEST_F(ParamListTest, documentClassThatIsNoNodeNameIsRefused)
{
    const struct
    {
        QString listName;
        QByteArray document;
        QString badClass;
    } cases[] = {
        {QStringLiteral("probes"), "<probes><d class=\"@x\"/></probes>", QStringLiteral("@x")},
        {QStringLiteral("probes"), "<probes><d class=\"~|\"/></probes>", QStringLiteral("~|")},
        {QStringLiteral("files"), "<files><a class=\"@\"/></files>", QStringLiteral("@")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.document.constData());
        ParamLocker locker;
        ParamList target(nullptr, c.listName, 0, ParamList::NoLimit);
        target.clear();
        XmlSnapshot doc;
        doc.setContent(c.document);
        try {
            // Reading by position names a new element after its class. A class that cannot be a
            // node name is refused by an exception that quotes it, and the list stays empty.
            target.readElementsXml(doc.documentElement());
            FAIL() << "the class was taken as a name";
        } catch (const HException &e) {
            EXPECT_TRUE(e.message().contains(QLatin1Char('"') + c.badClass + QLatin1Char('"')))
                << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(QStringLiteral("cannot name a node"))) << qPrintable(e.message());
        }
        EXPECT_EQ(target.count(), 0);
        EXPECT_THROW(doc.restoreInto(&target), HException) << "by name: no creator for the class";
        EXPECT_EQ(target.count(), 0);
        ParamSys::rejectPendingChanges();
    }
}

// These texts mean something in the path language. In param_test.cpp, for example, "@" finds a
// node called pickSel, and xSel is here to be hit in the same way. A free name must be tested by
// plain comparison, not by a path lookup.
TEST_F(ParamListTest, uniqueNameComparesNamesExactly)
{
    ParamLocker locker;
    new ListElement(list, QStringLiteral("xSel"), QStringLiteral("Probe"));
    for (const QString &base : {QStringLiteral("@"), QStringLiteral("~|"), QStringLiteral("#0"), QStringLiteral(".")}) {
        const QString name = uniqueChildName(list, base);
        EXPECT_EQ(list->findChild(name), nullptr) << qPrintable(name);
    }
}

// Names become XML tags: a template class or an empty class name once gave
// elements that the saved document could not hold.
TEST_F(ParamListTest, uniqueNameIsANodeNameWhateverTheBase)
{
    // Characters that a node name cannot hold become underscores, with "::" giving a single one.
    // In "Pair<int, double*>" the comma and the blank give two, and so do the star and the closing
    // bracket. A leading digit is kept behind an added underscore, and an empty base gives just
    // "_". Only the prefix is compared because a number follows it.
    const struct
    {
        QString base;
        QString prefix;
    } cases[] = {
        {QStringLiteral("Probe"), QStringLiteral("Probe")},
        {QStringLiteral("param::ValueLeaf<param::RealKindA>"), QStringLiteral("param_ValueLeaf_param_RealKindA_")},
        {QStringLiteral("Pair<int, double*>"), QStringLiteral("Pair_int__double__")},
        {QString(), QStringLiteral("_")},
        {QStringLiteral("3d"), QStringLiteral("_3d")},
        {QStringLiteral("@x"), QStringLiteral("_x")},
        {QStringLiteral("Grö\u00dfe"), QStringLiteral("Gr_")},
    };
    ParamLocker locker;
    for (const auto &c : cases) {
        const QString name = uniqueChildName(list, c.base);
        EXPECT_TRUE(Param::isValidNodeName(name)) << qPrintable(c.base) << " gave " << qPrintable(name);
        EXPECT_TRUE(name.startsWith(c.prefix)) << qPrintable(name);
        EXPECT_EQ(list->findChild(name), nullptr);
    }
}

// Reading by position ignores the tag names. The first two entries fill the existing elements,
// which keep their names, and the third is created and named after its class.
TEST_F(ParamListTest, readingByPositionRenamesTheDocument)
{
    XmlSnapshot doc;
    doc.setContent(QByteArrayLiteral("<any><a><value value=\"1\"/></a><b><value value=\"2\"/></b>"
                                     "<c class=\"Wedge\"><value value=\"3\"/></c></any>"));
    const QStringList before = names(list);
    ParamLocker locker;
    list->readElementsXml(doc.documentElement());
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(names(list).mid(0, 2), before);
    EXPECT_TRUE(list->children().at(2)->objectName().startsWith(QLatin1String("Wedge")));
    EXPECT_EQ(element(list, 2)->value->value(), 3);
    EXPECT_EQ(doc.documentElement().firstChildElement().tagName(), QStringLiteral("a"))
        << "the caller's document is not changed";

    XmlSnapshot shorter;
    shorter.setContent(QByteArrayLiteral("<any><x><value value=\"7\"/></x></any>"));
    // One stored element against three in the list: the first takes the value 7 and the surplus
    // goes. A count of 1 is below the minimum of 2, but the limits are not checked before the lock
    // is released.
    list->readElementsXml(shorter.documentElement());
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(element(list, 0)->value->value(), 7);
}

TEST_F(ParamListTest, debugModeWritesRemovedCommittedMembers)
{
    ParamLocker locker;
    const QString removedName = list->children().at(0)->objectName();
    // A committed element, so it is kept aside for a possible reject. The debug form shows it
    // under "removedMembers", and the normal form must not mention it.
    list->remove(list->children().at(0));
    const QDomElement debug = XmlSnapshot(list, XmlDebug).documentElement();
    EXPECT_FALSE(debug.firstChildElement(QStringLiteral("removedMembers")).firstChildElement(removedName).isNull());
    EXPECT_TRUE(
        XmlSnapshot(list, XmlNormal).documentElement().firstChildElement(QStringLiteral("removedMembers")).isNull());
    ParamSys::rejectPendingChanges();
}

TEST_F(ParamListTest, elementDeletedDirectlyLeavesNoDanglingMember)
{
    {
        ParamLocker locker;
        // Deletes the element behind the list's back, without remove(). The append that follows
        // brings the count back to 2, so the transaction can be committed.
        delete list->children().at(0);
        list->append(QString());
    }
    ParamLocker locker;
    list->remove(nullptr);
    // A reject goes back to the members that the list has remembered as committed. If the deleted
    // element were still among them, this step would use a dangling pointer.
    ParamSys::rejectPendingChanges();
    EXPECT_EQ(list->count(), 2);
}

TEST_F(ParamListTest, recyclingAFileEntryReplacesItByADefaultElement)
{
    TestList *files = nullptr;
    {
        ParamLocker locker;
        files = new TestList(root(), QStringLiteral("files"));
        files->resize(2, QString());
    }
    const QStringList before = names(files);
    // Entry 0 goes, the second entry moves up to its place, and a new default element with an
    // unused name is added at the end, so the count stays 2. The test holds no lock here, and none
    // may be left held afterwards.
    ParamSys::recycleFileEntry(0);
    ASSERT_EQ(files->count(), 2);
    EXPECT_EQ(files->children().at(0)->objectName(), before.at(1));
    EXPECT_FALSE(before.contains(files->children().at(1)->objectName()));
    EXPECT_EQ(ParamSys::lockState(), ParamSys::Free);
}

} // namespace
