// The names a product profile keeps under one key, as the hardware profile
// reference reads its products through them.
#include "config/inspection/storednamelistcache.h"
#include "config/productidleaf.h"
#include "config/productprofilenode.h"

#include "inspectionprofilefixture.h"

namespace {

using namespace inspectiontests;
using StoredNameListCacheTest = InspectionProfileTest;

TEST_F(StoredNameListCacheTest, theNamesOfATextOrAListAreReadTrimmed)
{
    const struct
    {
        const char *stored;
        QStringList names;
    } cases[] = {
        {"names=A, B ,C\n", {"A", "B", "C"}},
        {"names=A,,B\n", {"A", "B"}},
        {"names=\n", {}},
        {"other=A\n", {}},
    };
    int product = 0;
    for (const auto &c : cases) {
        const QString id = QStringLiteral("N%1").arg(++product);
        ASSERT_TRUE(m_profiles.write(id, c.stored));
        ConfigRoot *config = makeRoot(id, id);
        StoredNameListCache cache(config->productProfile(), QStringLiteral("names"));
        EXPECT_EQ(cache.refreshCachedList().list(), c.names) << c.stored;
    }
    StoredNameListCache withoutProfile(nullptr, QStringLiteral("names"));
    EXPECT_TRUE(withoutProfile.refreshCachedList().list().isEmpty());
}

// A refresh without a change of the profile leaves the list as it is; a
// change of the profile is read at the next refresh, and an equal list read
// again keeps the one held.
TEST_F(StoredNameListCacheTest, theListIsReadAgainOnlyAfterTheProfileChanged)
{
    ASSERT_TRUE(m_profiles.write(QStringLiteral("M1"), "names=A,B\n"));
    ASSERT_TRUE(m_profiles.write(QStringLiteral("M2"), "names=C\n"));
    ASSERT_TRUE(m_profiles.write(QStringLiteral("M3"), "names=C\nother=1\n"));
    ConfigRoot *config = makeRoot(QStringLiteral("M1"));
    StoredNameListCache cache(config->productProfile(), QStringLiteral("names"));
    const QStringList first = cache.refreshCachedList().list();
    EXPECT_EQ(first, (QStringList{"A", "B"}));
    EXPECT_TRUE(cache.refreshCachedList().list().isSharedWith(first)) << "read again without a change";
    {
        ParamLocker locker;
        config->productId()->setValue(QStringLiteral("M2"));
    }
    const QStringList second = cache.refreshCachedList().list();
    EXPECT_EQ(second, QStringList{"C"});
    {
        ParamLocker locker;
        config->productId()->setValue(QStringLiteral("M3"));
    }
    EXPECT_TRUE(cache.refreshCachedList().list().isSharedWith(second)) << "an equal list";
}

// The reference's products follow the profile of the configuration.
TEST_F(StoredNameListCacheTest, theHardwareProfileReferenceReadsItsProductsThroughTheCache)
{
    ASSERT_TRUE(m_profiles.write(QStringLiteral("H1"), "hardwareProducts=X, Y\n"));
    ASSERT_TRUE(m_profiles.write(QStringLiteral("H2"), "hardwareProducts=Z\n"));
    ConfigRoot *config = makeRoot(QStringLiteral("H1"));
    HardwareProfileRef *reference = config->inspection()->hardwareProfile();
    EXPECT_EQ(reference->productList(), (QStringList{"X", "Y"}));
    {
        ParamLocker locker;
        config->productId()->setValue(QStringLiteral("H2"));
    }
    EXPECT_EQ(reference->productList(), QStringList{"Z"});
}

} // namespace
