/*
 * Checks EnumLeaf, a tree leaf that holds an enumeration value, together with the label lists of
 * the enumeration types. Values reach a leaf typed, as a variant, by label or as text, and all
 * these writers share the same rules for equal values and locks. A write is stored at once and
 * stays pending until the outermost ParamLocker is released; then the whole transaction is
 * committed, or every leaf in it goes back to its last committed value. The later tests send
 * values through XML, where labels shared by two values need special care.
 */
#include "common/loggedtext.h"
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/xmlsnapshot.h"
#include "param/enums/enumleaf.h"
#include "param/enums/enumtyperegistry.h"
#include "param/enums/enumtypes.h"
#include "param/units/namedvaluelist.h"

#include "support/logging.h"

#include <QSignalSpy>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

using namespace hmi::param;
using testing_leaves::CountingObserver;

namespace {

// The type must be registered and the value within its labels: neither the returned pointer nor
// the index is checked here.
QString labelOf(int typeId, int value)
{
    return EnumTypeRegistry::labels(typeId)->at(value);
}

// kind and userType have labels shared by two values, while mode mostly serves as the second leaf
// in a transaction, to show that leaves are accepted or rejected together.
class EnumLeafTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        scan = new Param(root(), QStringLiteral("scan"));
        kind = new EnumLeaf<SevenWayChoiceC>(scan, QStringLiteral("kind"));
        mode = new EnumLeaf<TwoWayChoiceO>(scan, QStringLiteral("mode"));
        language = new EnumLeaf<FourteenWayChoiceB>(scan, QStringLiteral("language"));
        userType = new EnumLeaf<ElevenWayChoice>(scan, QStringLiteral("userType"));
    }

    // Captures what the writers log at error level.
    std::string loggedErrors(const std::function<void()> &action) { return loggedText(4, action); }

    Param *scan = nullptr;
    EnumLeaf<SevenWayChoiceC> *kind = nullptr;
    EnumLeaf<TwoWayChoiceO> *mode = nullptr;
    EnumLeaf<FourteenWayChoiceB> *language = nullptr;
    EnumLeaf<ElevenWayChoice> *userType = nullptr;
};

TEST(EnumLeafType, typePathIsTheLeafPathFollowedByTheInstanceName)
{
    const QString &path = EnumLeaf<SevenWayChoiceC>::typePath();
    EXPECT_EQ(path, Leaf::typePath() + QStringLiteral("[param::EnumLeaf<SevenWayChoiceC>]"));
    EXPECT_EQ(EnumLeaf<SevenWayChoiceC>::typeName(), QStringLiteral("param::EnumLeaf<SevenWayChoiceC>"));
    // Compares addresses, not texts: the path is returned by reference to one string that lasts,
    // so the reference taken above stays valid.
    EXPECT_EQ(&EnumLeaf<SevenWayChoiceC>::typePath(), &path) << "built once";
    EXPECT_EQ(EnumLeaf<TwoWayChoiceO>::typePath(),
              Leaf::typePath() + QLatin1Char('[') + EnumLeaf<TwoWayChoiceO>::typeName() + QLatin1Char(']'));
}

TEST(EnumLeafType, everyCatalogueTypeHasAsManyLabelsAsValues)
{
    struct Row
    {
        const char *name;
        int typeId;
        int valueCount;
    };
// Each catalogue macro calls this for each of its types. The trailing comma belongs to the row, so
// the two catalogues can follow each other in one initializer, and #Name supplies the text for
// failure messages.
#define QUILLON_ROW(Name, count) {#Name, qMetaTypeId<Name>(), EnumValueCount<Name>::value},
    const Row rows[] = {QUILLON_PARAM_ENUM_CATALOGUE(QUILLON_ROW) QUILLON_PARAM_FURTHER_ENUM_TYPES(QUILLON_ROW)};
#undef QUILLON_ROW
    for (const Row &row : rows) {
        const QStringList *labels = EnumTypeRegistry::labels(row.typeId);
        ASSERT_NE(labels, nullptr) << row.name;
        EXPECT_EQ(labels->size(), row.valueCount) << row.name;
    }
}

// Labels serve as keys elsewhere, but this list must not merge equal ones: values 1 and 6 share a
// label, and there are still seven entries.
TEST(EnumLeafType, aSharedLabelKeepsBothValuesAmongTheAllowedValues)
{
    const NamedValueList &kinds = EnumLeaf<SevenWayChoiceC>::allowedValues();
    ASSERT_EQ(kinds.size(), 7);
    EXPECT_EQ(kinds.at(1).first, kinds.at(6).first);
    EXPECT_EQ(kinds.at(6).second.value<SevenWayChoiceC>(), SevenWayChoiceC(6));
}

TEST_F(EnumLeafTest, newLeafHoldsItsInitialValueUnmarked)
{
    ParamLocker locker;
    auto *leaf = new EnumLeaf<SevenWayChoiceC>(scan, QStringLiteral("fresh"), SevenWayChoiceC(3));
    // The leaf acts as its own traits object.
    EXPECT_EQ(leaf->traits(), leaf);
    EXPECT_EQ(leaf->storedValue(), SevenWayChoiceC(3));
    EXPECT_EQ(leaf->committedValue(), SevenWayChoiceC(3));
    EXPECT_FALSE(leaf->isChanged());
    EXPECT_FALSE(ParamSys::isPending(leaf));
    EXPECT_EQ(kind->storedValue(), SevenWayChoiceC(0)) << "the initial value defaults to 0";
}

TEST_F(EnumLeafTest, setValueOutsideATransactionCommitsOnReturn)
{
    QSignalSpy changed(kind, &Param::nodeChanged);
    // No lock is held here, so the call forms a transaction of its own and is already committed
    // when it returns.
    EXPECT_TRUE(kind->setValue(SevenWayChoiceC(4)));
    EXPECT_EQ(kind->committedValue(), SevenWayChoiceC(4));
    EXPECT_FALSE(kind->isChanged());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(*kind == SevenWayChoiceC(4));
    EXPECT_EQ(kind->integerValue(), 4);
}

TEST_F(EnumLeafTest, setValueInsideAHoldStaysPendingUntilTheOutermostRelease)
{
    CountingObserver *observer = nullptr;
    {
        ParamLocker locker;
        observer = new CountingObserver(root(), QStringLiteral("observer"));
        // The observer is told at the write, whereas nodeChanged is sent only at the commit. Code
        // that reacts to an observer may therefore see a value that is later taken back.
        observer->watch(mode);
        const quint64 before = mode->modificationStamp();
        EXPECT_TRUE(mode->setValue(TwoWayChoiceO(1)));
        EXPECT_GT(mode->modificationStamp(), before);
        EXPECT_EQ(observer->calls, 1) << "observers are told at once";
        EXPECT_TRUE(ParamSys::isPending(mode));
        // Until the lock is released the leaf carries two values: the stored one is already 1, the
        // committed one still 0.
        EXPECT_EQ(mode->committedValue(), TwoWayChoiceO(0));
    }
    EXPECT_EQ(mode->committedValue(), TwoWayChoiceO(1));
    EXPECT_EQ(mode->value(), TwoWayChoiceO(1));
}

TEST_F(EnumLeafTest, invalidValueRejectsTheWholeTransactionSilently)
{
    QSignalSpy kindChanged(kind, &Param::nodeChanged);
    QSignalSpy modeChanged(mode, &Param::nodeChanged);
    quint64 stampAfterSet = 0;
    {
        ParamLocker locker;
        EXPECT_TRUE(mode->setValue(TwoWayChoiceO(1)));
        // Valid values are 0 to 6. Storing 7 succeeds and returns true; the refusal comes at the
        // release and can be seen only by reading the leaf again.
        EXPECT_TRUE(kind->setValue(SevenWayChoiceC(7))) << "no range check on storing";
        stampAfterSet = kind->modificationStamp();
    }
    EXPECT_EQ(kind->value(), SevenWayChoiceC(0));
    // The value 1 was valid, but it shared a transaction with the bad one and is lost with it.
    EXPECT_EQ(mode->value(), TwoWayChoiceO(0));
    EXPECT_GT(kind->modificationStamp(), stampAfterSet) << "a restore takes a stamp";
    EXPECT_FALSE(kind->isChanged());
    EXPECT_FALSE(mode->isChanged());
    // The spies saw neither the writes nor the restores, so listeners to nodeChanged never learn
    // of a rejected transaction.
    EXPECT_EQ(kindChanged.count() + modeChanged.count(), 0);
}

TEST_F(EnumLeafTest, valueSetBackInOneTransactionIsCommittedWithSignalsOrRejectedWithoutStamp)
{
    QSignalSpy changed(kind, &Param::nodeChanged);
    {
        ParamLocker locker;
        kind->setValue(SevenWayChoiceC(4));
        kind->setValue(SevenWayChoiceC(0));
    }
    // The net change is nil, yet one signal is sent: a leaf that was written stays in the
    // transaction even when its old value returns.
    EXPECT_EQ(changed.count(), 1) << "the leaf stayed pending";

    quint64 stampAfterSetBack = 0;
    {
        ParamLocker locker;
        kind->setValue(SevenWayChoiceC(4));
        kind->setValue(SevenWayChoiceC(0));
        stampAfterSetBack = kind->modificationStamp();
        // The two valid values are 0 and 1, so 5 makes the release reject everything. kind already
        // equals its committed value, so it is not restored and its stamp does not move.
        mode->setValue(TwoWayChoiceO(5));
    }
    EXPECT_EQ(kind->modificationStamp(), stampAfterSetBack) << "nothing to restore";
    EXPECT_FALSE(kind->isChanged());
}

TEST_F(EnumLeafTest, laterRejectRestoresTheValueOfTheLastCommit)
{
    kind->setValue(SevenWayChoiceC(5));
    {
        ParamLocker locker;
        kind->setValue(SevenWayChoiceC(2));
        // One past the last valid value, to force the reject. kind must fall back to 5, the last
        // commit, and not to its initial 0.
        mode->setValue(TwoWayChoiceO(2));
    }
    EXPECT_EQ(kind->value(), SevenWayChoiceC(5));
    EXPECT_EQ(kind->committedValue(), SevenWayChoiceC(5));
}

TEST_F(EnumLeafTest, equalValueStoresNothingAndNotifiesNobody)
{
    kind->setValue(SevenWayChoiceC(2));
    // The lock keeps the transaction open, so a wrongly stored value would still show up as
    // pending below.
    ParamLocker locker;
    auto *observer = new CountingObserver(root(), QStringLiteral("observer"));
    observer->watch(kind);
    const quint64 stamp = kind->modificationStamp();
    EXPECT_FALSE(kind->setValue(SevenWayChoiceC(2)));
    EXPECT_FALSE(kind->setVariant(QVariant::fromValue(SevenWayChoiceC(2))));
    EXPECT_FALSE(kind->setVariant(QVariant(2u)));
    // Label 2 belongs to one value only. A shared label could resolve to another value and count
    // as a change.
    EXPECT_FALSE(kind->setFromName(labelOf(qMetaTypeId<SevenWayChoiceC>(), 2)));
    EXPECT_EQ(kind->modificationStamp(), stamp);
    EXPECT_EQ(observer->calls, 0);
    EXPECT_FALSE(kind->isChanged());
    EXPECT_FALSE(ParamSys::isPending(kind));
}

TEST_F(EnumLeafTest, leafLockedByAnotherTransactionRefusesEveryWriter)
{
    {
        // The claim is made on the parent and outlives this scope. The writes below run in later
        // transactions, and the child leaf refuses them because of its parent's lock.
        ParamLocker locker;
        scan->setEditState(Param::LockedEdit);
        scan->claimForCurrentTransaction();
    }
    ASSERT_TRUE(kind->isLockedByOtherTransaction());
    EXPECT_FALSE(kind->setValue(SevenWayChoiceC(3)));
    EXPECT_FALSE(kind->setVariant(QVariant(3u)));
    EXPECT_FALSE(kind->setFromName(labelOf(qMetaTypeId<SevenWayChoiceC>(), 3)));
    EXPECT_EQ(kind->value(), SevenWayChoiceC(0));
}

// No conversion takes place: a signed 1, a 64-bit 1 and the text "1" are all refused. An
// out-of-range value of the own type returns true, because it is stored first, and ends at 0 when
// the commit rejects it.
TEST_F(EnumLeafTest, setVariantTakesTheOwnTypeOrAnUnsignedIndexOnly)
{
    struct Case
    {
        const char *what;
        QVariant variant;
        bool result;
        int valueAfter;
    };
    const std::vector<Case> cases = {
        {"own type", QVariant::fromValue(SevenWayChoiceC(1)), true, 1},
        {"own type out of range, stored then rejected", QVariant::fromValue(SevenWayChoiceC(9)), true, 0},
        {"unsigned int", QVariant(1u), true, 1},
        {"signed int", QVariant(1), false, 0},
        {"unsigned 64-bit", QVariant(qulonglong(1)), false, 0},
        {"text of a number", QVariant(QStringLiteral("1")), false, 0},
        {"label", QVariant(labelOf(qMetaTypeId<SevenWayChoiceC>(), 1)), false, 0},
        {"invalid", QVariant(), false, 0},
        {"another enumeration", QVariant::fromValue(ElevenWayChoice(1)), false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each row from 0, so that writing 1 is a real change and a refused row is seen to
        // leave 0.
        kind->setValue(SevenWayChoiceC(0));
        EXPECT_EQ(kind->setVariant(c.variant), c.result);
        EXPECT_EQ(kind->value(), SevenWayChoiceC(c.valueAfter));
    }
    EXPECT_TRUE(kind->setValueFromVariant(QVariant(3u))) << "the node's variant setter is the same";
    EXPECT_EQ(kind->value(), SevenWayChoiceC(3));
}

TEST_F(EnumLeafTest, setFromNameSetsTheNamedValueAndARepeatedNameTheLaterOne)
{
    const int kindId = qMetaTypeId<SevenWayChoiceC>();
    EXPECT_TRUE(kind->setFromName(labelOf(kindId, 3)));
    EXPECT_EQ(kind->value(), SevenWayChoiceC(3));
    // Asking for the label of value 1 yields 6, as the later of two equal labels wins. A name
    // alone can therefore never select value 1 or, for the other type, value 8.
    EXPECT_TRUE(kind->setFromName(labelOf(kindId, 1)));
    EXPECT_EQ(kind->value(), SevenWayChoiceC(6)) << "values 1 and 6 share a label";
    EXPECT_TRUE(userType->setFromName(labelOf(qMetaTypeId<ElevenWayChoice>(), 8)));
    EXPECT_EQ(userType->value(), ElevenWayChoice(9)) << "values 8 and 9 share a label";
}

TEST_F(EnumLeafTest, unknownNameIsLoggedWithThePathAndChangesNothing)
{
    const QString label = labelOf(qMetaTypeId<SevenWayChoiceC>(), 3);
    // Names must match exactly: other case, a space before or after, and a null name are all
    // unknown.
    const QString names[] = {label.toUpper(), QLatin1Char(' ') + label, label + QLatin1Char(' '), QString()};
    for (const QString &name : names) {
        SCOPED_TRACE(qPrintable(name));
        const quint64 stamp = kind->modificationStamp();
        // Starts as true, so the check below fails unless the call really returned false.
        bool result = true;
        const std::string logged = loggedErrors([&] { result = kind->setFromName(name); });
        EXPECT_FALSE(result);
        EXPECT_EQ(kind->value(), SevenWayChoiceC(0));
        EXPECT_EQ(kind->modificationStamp(), stamp);
        // One line break means one log line for each refused name, not one for every label tried.
        EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
        EXPECT_NE(logged.find(kind->path().toStdString()), std::string::npos) << logged;
        const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
        EXPECT_NE(logged.find(quoted.toStdString()), std::string::npos) << logged;
    }
}

TEST_F(EnumLeafTest, valuesReadBackFromXmlByName)
{
    kind->setValue(SevenWayChoiceC(5));
    mode->setValue(TwoWayChoiceO(1));
    language->setValue(FourteenWayChoiceB(13));
    const QByteArray text = XmlSnapshot(scan).bytes();
    {
        ParamLocker locker;
        kind->setValue(SevenWayChoiceC(2));
        mode->setValue(TwoWayChoiceO(0));
        language->setValue(FourteenWayChoiceB(0));
    }
    XmlSnapshot loaded;
    loaded.setContent(text);
    const std::string logged = loggedErrors([&] { loaded.restoreInto(scan); });
    EXPECT_EQ(kind->value(), SevenWayChoiceC(5));
    EXPECT_EQ(mode->value(), TwoWayChoiceO(1));
    EXPECT_EQ(language->value(), FourteenWayChoiceB(13));
    EXPECT_EQ(kind->committedValue(), SevenWayChoiceC(5));
    EXPECT_EQ(logged, std::string()) << "the value at 0 was written by its name too";
}

TEST_F(EnumLeafTest, unknownNameInADocumentIsLoggedAndTheLeafKeepsItsValue)
{
    kind->setValue(SevenWayChoiceC(5));
    mode->setValue(TwoWayChoiceO(1));
    QByteArray text = XmlSnapshot(scan).bytes();
    const QByteArray stored = labelOf(qMetaTypeId<SevenWayChoiceC>(), 5).toUtf8();
    // Proves that the label appears in the document as it is, without which the replacement below
    // would change nothing and the test would be empty.
    ASSERT_TRUE(text.contains('"' + stored + '"'));
    text.replace('"' + stored + '"', "\"No such kind\"");
    // The document was saved with 1. Setting 0 now makes it visible that loading goes on past the
    // bad name and reads this leaf too.
    mode->setValue(TwoWayChoiceO(0));
    XmlSnapshot loaded;
    loaded.setContent(text);
    const std::string logged = loggedErrors([&] { loaded.restoreInto(scan); });
    EXPECT_EQ(kind->value(), SevenWayChoiceC(5));
    EXPECT_EQ(mode->value(), TwoWayChoiceO(1)) << "the rest of the document is read";
    EXPECT_NE(logged.find("No such kind"), std::string::npos) << logged;
    EXPECT_NE(logged.find(kind->path().toStdString()), std::string::npos) << logged;
}

// A shared label would read back as the later value: saved by label, 1 would return as 6. Such
// values are therefore written as numbers, "1" and "6", while values with a label of their own
// keep the label.
TEST_F(EnumLeafTest, sharedLabelsAreStoredAsNumbersAndEveryValueReadsBack)
{
    const int kindId = qMetaTypeId<SevenWayChoiceC>();
    const int userTypeId = qMetaTypeId<ElevenWayChoice>();
    struct Case
    {
        const char *what;
        Leaf *leaf;
        // The two functions hide the enumeration type, so that leaves of two different types fit
        // into one table.
        std::function<bool(int)> set;
        std::function<int()> get;
        int value;
        QString storedText;
    };
    const auto setKind = [&](int v) { return kind->setValue(SevenWayChoiceC(v)); };
    const auto getKind = [&] { return int(kind->value()); };
    const auto setUserType = [&](int v) { return userType->setValue(ElevenWayChoice(v)); };
    const auto getUserType = [&] { return int(userType->value()); };
    const std::vector<Case> cases = {
        {"unique label", kind, setKind, getKind, 3, labelOf(kindId, 3)},
        {"first of a shared label", kind, setKind, getKind, 1, QStringLiteral("1")},
        {"second of a shared label", kind, setKind, getKind, 6, QStringLiteral("6")},
        {"value 0", kind, setKind, getKind, 0, labelOf(kindId, 0)},
        {"other type, first of a pair", userType, setUserType, getUserType, 8, QStringLiteral("8")},
        {"other type, second of a pair", userType, setUserType, getUserType, 9, QStringLiteral("9")},
        {"other type, unique label", userType, setUserType, getUserType, 10, labelOf(userTypeId, 10)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.set(c.value);
        EXPECT_EQ(c.leaf->plainValueText(), c.storedText);
        const QByteArray text = XmlSnapshot(scan).bytes();
        // Moves the leaf away from the saved value before loading; 4 is used only if the saved
        // value is itself 2.
        c.set(c.value == 2 ? 4 : 2);
        XmlSnapshot loaded;
        loaded.setContent(text);
        const std::string logged = loggedErrors([&] { loaded.restoreInto(scan); });
        EXPECT_EQ(c.get(), c.value);
        EXPECT_EQ(logged, std::string());
    }
}

// A number is accepted only as plain digits below the count of 7, so "6" passes and "7" does not.
// Signs, spaces and hexadecimal are treated as unknown labels and logged, and the leaf stays at 0.
TEST_F(EnumLeafTest, valueTextTakesANumberBelowTheCountAsWellAsALabel)
{
    struct Case
    {
        QString text;
        bool result;
        int valueAfter;
        bool logged;
    };
    const Case cases[] = {
        {QStringLiteral("4"), true, 4, false},
        {QStringLiteral("6"), true, 6, false},
        {labelOf(qMetaTypeId<SevenWayChoiceC>(), 2), true, 2, false},
        {QStringLiteral("7"), false, 0, true},
        {QStringLiteral("-1"), false, 0, true},
        {QStringLiteral(" 4"), false, 0, true},
        {QStringLiteral("+4"), false, 0, true},
        {QStringLiteral("0x4"), false, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.text));
        kind->setValue(SevenWayChoiceC(0));
        // Starts as the opposite of the expected result, so a call that never assigned it would
        // fail the check.
        bool result = !c.result;
        const std::string logged = loggedErrors([&] { result = kind->setValueText(c.text); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(kind->value(), SevenWayChoiceC(c.valueAfter));
        EXPECT_EQ(logged.empty(), !c.logged) << logged;
    }
}

} // namespace
