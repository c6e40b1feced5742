/*
 * Exercises the upward search from a node to its nearest configuration root, with one root nested
 * inside another, and the exceptions for a start outside any root and for a null start. ConfigNode
 * differs from a plain Param only in the kind it reports, which is what makes it a root here.
 */
#include "common/paramtreefixture.h"

#include "param/core/findconfigroot.h"

#include "support/hexception.h"

using namespace hmi::param;

namespace {

class ConfigNode : public Param
{
public:
    using Param::Param;
    int kind() const override { return ConfigRootKind; }
};

using FindConfigRootTest = ParamTreeTest;

TEST_F(FindConfigRootTest, givesTheNearestConfigurationRootCountingTheNodeItself)
{
    ParamLocker locker;
    auto *outer = new ConfigNode(root(), QStringLiteral("outer"));
    auto *inner = new ConfigNode(new Param(outer, QStringLiteral("files")), QStringLiteral("inner"));
    Param *deep = new Param(new Param(inner, QStringLiteral("scan")), QStringLiteral("leaf"));
    // The chain is outer/files/inner/scan/leaf. From leaf the search passes scan and stops at
    // inner without going on to outer; from files, inner's parent, it must not look down at inner
    // and ends at outer.
    const struct
    {
        Param *start;
        Param *expected;
    } cases[] = {
        {outer, outer},
        {inner, inner},
        {deep, inner},
        {inner->parentParam(), outer},
    };
    for (const auto &c : cases)
        EXPECT_EQ(findConfigRoot(c.start), c.expected) << c.start->path().toStdString();
}

TEST_F(FindConfigRootTest, failsWithCodeThreeNamingTheNodeOutsideAnyConfiguration)
{
    ParamLocker locker;
    Param *stray = new Param(new Param(root(), QStringLiteral("files")), QStringLiteral("stray"));
    try {
        findConfigRoot(stray);
        FAIL() << "no exception";
    } catch (const HException &error) {
        EXPECT_EQ(error.code(), HException::MissingElement);
        EXPECT_TRUE(error.message().contains(stray->path())) << error.message().toStdString();
    }
}

TEST_F(FindConfigRootTest, failsWithCodeFiveForANullNode)
{
    try {
        findConfigRoot(static_cast<Param *>(nullptr));
        FAIL() << "no exception";
    } catch (const HException &error) {
        EXPECT_EQ(error.code(), HException::Internal);
    }
}

} // namespace
