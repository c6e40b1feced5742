/*
 * Exercises a node that holds 4096 flags packed into 32-bit words, by way of a catalogue class
 * built on it. Flags are changed singly, all together or as a whole array of words, and a real
 * change raises the modification stamp. A set without any flag does not validate, so clearing all
 * flags makes the end of the transaction reject, which is how the restoring of committed flags is
 * tested.
 */
#include "common/paramtreefixture.h"

#include "param/catalogue/activeelements.h"
#include "param/values/prevalidation.h"

#include <QSignalSpy>

using namespace hmi::param;

namespace {

class FlagSetParamTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        elements = new Parameter::ActiveElements(root(), QStringLiteral("elements"));
    }

    Parameter::ActiveElements *elements = nullptr;
};

TEST(FlagSetParamType, typePathsBuildOnTheFlagSetNode)
{
    // Each class adds its own name in brackets to the path of its base, so the path spells out the
    // chain of inheritance.
    EXPECT_EQ(FlagSetNode::typePath(), Param::typePath() + QStringLiteral("[param::FlagSetNode]"));
    EXPECT_EQ(FlagSetParam::typePath(), FlagSetNode::typePath() + QStringLiteral("[param::FlagSetParam]"));
    EXPECT_EQ(FlagSetParam::typeName(), QStringLiteral("param::FlagSetParam"));
    EXPECT_EQ(Parameter::ActiveElements::typePath(),
              FlagSetParam::typePath() + QStringLiteral("[Parameter::ActiveElements]"));
}

TEST_F(FlagSetParamTest, itIsANodeOfTheFlagSetKind)
{
    EXPECT_EQ(elements->kind(), 5);
}

TEST_F(FlagSetParamTest, flagsAreSetAndClearedOneByOneOrAllAtOnce)
{
    EXPECT_FALSE(elements->anyFlagSet());
    EXPECT_TRUE(elements->setFlag(4095, true));
    EXPECT_TRUE(elements->flag(4095));
    EXPECT_FALSE(elements->flag(4094));
    EXPECT_FALSE(elements->setFlag(4095, true)) << "unchanged";
    // 4095 is the last index. Numbers on either side of the range are refused with false, and
    // reading one gives false too.
    EXPECT_FALSE(elements->setFlag(4096, true));
    EXPECT_FALSE(elements->setFlag(-1, true));
    EXPECT_FALSE(elements->flag(4096));
    EXPECT_TRUE(elements->setAllFlags(true));
    EXPECT_TRUE(elements->flag(0));
    EXPECT_TRUE(elements->flag(33));
    // Clearing one flag must leave its neighbour 32 in the same word as it was.
    EXPECT_TRUE(elements->setFlag(33, false));
    EXPECT_FALSE(elements->flag(33));
    EXPECT_TRUE(elements->flag(32));
}

TEST_F(FlagSetParamTest, theWholeSetIsReadAndReplacedWordByWord)
{
    elements->setFlag(33, true);
    FlagSetNode::Words words = elements->flags();
    EXPECT_EQ(words[1], 0x2u) << "flag 33 is bit 1 of word 1";
    EXPECT_EQ(words[0], 0u);
    // 0x80000001 has bits 0 and 31, which are flags 0 and 31. Bit 31 of word 127 is flag 127 * 32
    // + 31 = 4095.
    words[0] = 0x80000001u;
    words[127] = 0x80000000u;
    const quint64 before = elements->modificationStamp();
    EXPECT_TRUE(elements->setFlags(words));
    EXPECT_GT(elements->modificationStamp(), before);
    EXPECT_TRUE(elements->flag(0));
    EXPECT_TRUE(elements->flag(31));
    EXPECT_TRUE(elements->flag(33));
    EXPECT_TRUE(elements->flag(4095));
    EXPECT_FALSE(elements->flag(1));
    const quint64 stored = elements->modificationStamp();
    EXPECT_FALSE(elements->setFlags(words)) << "the same set";
    EXPECT_EQ(elements->modificationStamp(), stored);
}

TEST_F(FlagSetParamTest, aRejectedTransactionRestoresTheCommittedFlagsWithANewStampAndNoSignal)
{
    elements->setFlag(7, true);
    // Attached after flag 7 was committed, so that this commit is not counted.
    QSignalSpy changed(elements, &Param::nodeChanged);
    quint64 stampInTransaction = 0;
    {
        ParamLocker locker;
        elements->setAllFlags(false);
        // Taken while the set is empty. The restored set has to get a later stamp, so that whoever
        // remembers this one can tell that the flags have changed since.
        stampInTransaction = elements->modificationStamp();
    }
    EXPECT_TRUE(elements->flag(7)) << "no flag set is not valid: the transaction was rejected";
    EXPECT_GT(elements->modificationStamp(), stampInTransaction);
    EXPECT_FALSE(elements->isChanged());
    EXPECT_EQ(changed.count(), 0);

    // An accepted change gives one signal, which also shows that the count of zero above does not
    // come from a spy that hears nothing.
    elements->setFlag(8, true);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(FlagSetParamTest, noActiveElementIsInvalidWithAMessageWhenOneIsWanted)
{
    QString none;
    EXPECT_EQ(elements->preValidate(&none), PreValidation::Invalid);
    EXPECT_TRUE(none.isNull());
    QString message = QStringLiteral("before. ");
    EXPECT_EQ(elements->preValidate(&message), PreValidation::Invalid);
    EXPECT_TRUE(message.startsWith(QStringLiteral("before. "))) << "appended";
    EXPECT_TRUE(message.contains(elements->path())) << qPrintable(message);
    elements->setFlag(0, true);
    EXPECT_EQ(elements->preValidate(&message), PreValidation::Valid);
}

} // namespace
