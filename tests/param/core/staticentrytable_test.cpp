/*
 * Checks the lookup of three texts per key in a table reached through the global pointer
 * keyRegistry. The helper lookup asks for all three texts at once, so each test can tell which of
 * them are empty. An unknown key, a text left empty in the table and an unpublished registry all
 * show up as empty texts, not as errors.
 */
#include "param/core/staticentrytable.h"

#include <gtest/gtest.h>

using namespace hmi::param;

namespace {

struct Texts
{
    QByteArray name;
    QByteArray second;
    QByteArray third;
};

Texts lookup(const QString &key)
{
    return {registeredNameText(key), registeredSecondText(key), registeredThirdText(key)};
}

} // namespace

TEST(StaticEntryTable, isPublishedBeforeMainWithSeventyTwoKeys)
{
    EXPECT_EQ(keyRegistry, &staticEntryTable());
    EXPECT_EQ(staticEntryTable().size(), 72);
}

TEST(StaticEntryTable, knownKeyGivesItsThreeTexts)
{
    const Texts texts = lookup(QStringLiteral("gateAStart"));
    EXPECT_EQ(texts.name, QByteArray("Gate A start"));
    EXPECT_EQ(texts.second, QByteArray("Start of the gate"));
    EXPECT_EQ(texts.third, QByteArray("Position where the gate begins, along the sound path."));
}

TEST(StaticEntryTable, keysDifferingInCaseOrUnknownGiveEmptyTexts)
{
    // The fourth key differs from the known one by a trailing space alone, so a lookup that
    // trimmed its key would fail here.
    const char *const keys[] = {"GateAStart", "gateastart", "GATEASTART", "gateAStart ", "noSuchKey"};
    for (const char *key : keys) {
        const Texts texts = lookup(QString::fromLatin1(key));
        EXPECT_TRUE(texts.name.isEmpty()) << key;
        EXPECT_TRUE(texts.second.isEmpty()) << key;
        EXPECT_TRUE(texts.third.isEmpty()) << key;
    }
}

TEST(StaticEntryTable, emptySecondTextLeavesTheOtherTwo)
{
    const Texts texts = lookup(QStringLiteral("density"));
    EXPECT_EQ(texts.name, QByteArray("Density"));
    EXPECT_TRUE(texts.second.isEmpty());
    EXPECT_FALSE(texts.third.isEmpty());

    const Texts nameOnly = lookup(QStringLiteral("operatorName"));
    EXPECT_EQ(nameOnly.name, QByteArray("Operator"));
    EXPECT_TRUE(nameOnly.second.isEmpty());
    EXPECT_TRUE(nameOnly.third.isEmpty());
}

TEST(StaticEntryTable, lookupsAnswerEmptyWhileTheRegistryIsUnpublished)
{
    // The pointer is shared with the other tests, so it is put back before the first expectation;
    // the last line shows that lookups work again.
    const StaticEntryTable *published = keyRegistry;
    keyRegistry = nullptr;
    const Texts texts = lookup(QStringLiteral("gateAStart"));
    keyRegistry = published;

    EXPECT_TRUE(texts.name.isEmpty());
    EXPECT_TRUE(texts.second.isEmpty());
    EXPECT_TRUE(texts.third.isEmpty());
    EXPECT_FALSE(registeredNameText(QStringLiteral("gateAStart")).isEmpty());
}
