#include "support/filenumbering.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void touch(const QDir &dir, const QString &name)
{
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(FileNumberingTest, nextNumberFollowsTheLastMatchingFileIgnoringCase)
{
    QTemporaryDir temp;
    const QDir dir(temp.path());
    EXPECT_EQ(nextFileNumber(dir.path(), QStringLiteral("scan_"), QStringLiteral("utdata")), 1);
    touch(dir, QStringLiteral("scan_0007.utdata"));
    touch(dir, QStringLiteral("SCAN_weld_0041.utdata"));
    touch(dir, QStringLiteral("scan_0099.utcfg"));   // other extension
    touch(dir, QStringLiteral("scan_12.utdata"));    // no four-digit number
    touch(dir, QStringLiteral("other_0500.utdata")); // other prefix
    EXPECT_EQ(nextFileNumber(dir.path(), QStringLiteral("scan_"), QStringLiteral("utdata")), 42);
    EXPECT_EQ(
        nextFileNumber(dir.filePath(QStringLiteral("missing")), QStringLiteral("scan_"), QStringLiteral("utdata")), 1);
}

TEST(FileNumberingTest, preferredItemsMoveToTheFrontOnceEach)
{
    QStringList list{QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue"), QStringLiteral("green")};
    moveItemsToFront(list, {QStringLiteral("green"), QStringLiteral("pink"), QStringLiteral("red")});
    EXPECT_EQ(list, (QStringList{"green", "red", "blue"}));
    moveItemsToFront(list, {});
    EXPECT_EQ(list, (QStringList{"green", "red", "blue"}));
}

} // namespace
