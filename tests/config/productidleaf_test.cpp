// The configuration's product id: its default and the products it offers.

#include "config/productidleaf.h"

#include "param/core/paramlocker.h"
#include "param/units/namedvaluelist.h"

#include "support/productprofile.h"

#include "common/paramtreefixture.h"
#include "common/temporaryprofilefolder.h"

namespace {

class ProductIdLeafTest : public ParamTreeTest
{
protected:
    TemporaryProfileFolder profiles;
};

// The only test of the process that asks for the choices: they are read once.
TEST_F(ProductIdLeafTest, theIdStartsAtTheCurrentProductAndOffersEveryKnownProductByItsLabel)
{
    // Both profiles must be written before anything asks for the known products or the choices.
    ASSERT_TRUE(profiles.write(QStringLiteral("P1"), "productLabel=First product\n"));
    ASSERT_TRUE(profiles.write(QStringLiteral("P2"), "productLabel=Second product\n"));
    // Declared before the leaf, so the lock is still held when the leaf is destroyed at the end of
    // the test.
    hmi::param::ParamLocker locker;
    ProductIdLeaf id(hmi::param::ParamSys::rootNode(), QStringLiteral("productId"));
    EXPECT_EQ(id.defaultValue(), currentProductId());
    hmi::param::NamedValueList expected;
    // Follows the order of knownProductIds, so the comparison checks that the choices come in that
    // order too. Any id other than P1 gets the second label, which is right only because the size
    // check below admits exactly two products.
    for (const QString &product : knownProductIds())
        expected.append(
            {product == QLatin1String("P1") ? QStringLiteral("First product") : QStringLiteral("Second product"),
             product});
    ASSERT_EQ(expected.size(), 2);
    EXPECT_EQ(id.allowedValues(false), expected);
    EXPECT_EQ(id.allowedValues(true), expected);
    // Setting by label stores the id that belongs to it, here P2.
    id.setValueByLabel(QStringLiteral("Second product"));
    EXPECT_EQ(id.value(), QStringLiteral("P2"));
    EXPECT_TRUE(id.setValue(QStringLiteral("unknown")));
    EXPECT_EQ(id.value(), QStringLiteral("unknown")) << "a stored id of another product is kept";
}

} // namespace
