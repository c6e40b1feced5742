#include "hcl/zerofilledstring32.h"

#include <gtest/gtest.h>

#include <QString>

TEST(ZeroFilledString32, holdsThirtyTwoCharactersOfCodeZero)
{
    const QString text = zeroFilledString32();
    ASSERT_EQ(text.size(), 32);
    for (const QChar c : text)
        EXPECT_EQ(c.unicode(), 0);
}
