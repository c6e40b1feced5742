/*
 * Checks the helpers that test a text or a list against a leaf's limit and cut it down to that
 * limit. Each check sets a plain text leaf, which allows 9999, beside a subclass that allows 3, so
 * the edge can be tried with short literals.
 */
#include "common/paramtreefixture.h"

#include "param/values/stringleaf.h"
#include "param/values/textlimits.h"

using namespace hmi::param;

namespace {

class ShortText : public StringLeaf
{
public:
    using StringLeaf::StringLeaf;
    // For a text leaf this number is the maximum length, not a count of decimal places.
    int decimals() const override { return 3; }
};

class TextLimits : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        plain = new StringLeaf(root(), QStringLiteral("plain"));
        shortText = new ShortText(root(), QStringLiteral("short"));
    }

    StringLeaf *plain = nullptr;
    ShortText *shortText = nullptr;
};

TEST_F(TextLimits, aTextMayBeAsLongAsTheLeafsMaximumLengthAndNoLonger)
{
    EXPECT_TRUE(lengthWithinLimit(*plain, QString(9999, QLatin1Char('a'))));
    EXPECT_FALSE(lengthWithinLimit(*plain, QString(10000, QLatin1Char('a'))));
    EXPECT_TRUE(lengthWithinLimit(*shortText, QStringLiteral("abc")));
    EXPECT_FALSE(lengthWithinLimit(*shortText, QStringLiteral("abcd")));
    EXPECT_TRUE(lengthWithinLimit(*shortText, QString()));
}

TEST_F(TextLimits, truncationKeepsTheFirstCharactersOrElements)
{
    EXPECT_EQ(truncateToLimit(*plain, QString(10000, QLatin1Char('a'))).length(), 9999);
    EXPECT_EQ(truncateToLimit(*shortText, QStringLiteral("abcdef")), QStringLiteral("abc"));
    EXPECT_EQ(truncateToLimit(*shortText, QStringLiteral("ab")), QStringLiteral("ab"));

    // For lists the limit counts elements, not characters: four are one too many for a limit of 3.
    const QStringList four({"a", "b", "c", "d"});
    EXPECT_FALSE(listWithinLimit(*shortText, four));
    EXPECT_TRUE(listWithinLimit(*plain, four));
    EXPECT_EQ(truncateListToLimit(*shortText, four), QStringList({"a", "b", "c"}));
    EXPECT_EQ(truncateListToLimit(*plain, four), four);
}

} // namespace
