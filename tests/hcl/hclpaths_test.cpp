#include "hcl/hclpaths.h"

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QString>

TEST(HclPaths, userFoldersCannotBeMovedOutsideTestMode)
{
    const QString before = hclUserFolder();
    QStandardPaths::setTestModeEnabled(false);
    const bool moved = setHclUserFolderForTests(QStringLiteral("/elsewhere"));
    QStandardPaths::setTestModeEnabled(true);
    EXPECT_FALSE(moved);
    EXPECT_EQ(hclUserFolder(), before);
}
