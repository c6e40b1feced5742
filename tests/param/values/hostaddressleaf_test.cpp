#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/xmlsnapshot.h"
#include "param/values/hostaddressleaf.h"

#include "common/loggedtext.h"

#include <QVariant>

using namespace hmi::param;
using testing_leaves::CountingObserver;

namespace {

class HostAddressLeafTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        leaf = new HostAddressLeaf(root(), QStringLiteral("host"));
    }

    HostAddressLeaf *leaf = nullptr;
};

TEST_F(HostAddressLeafTest, addressTextsRoundTripThroughTextAndVariant)
{
    for (const QString &text : {QStringLiteral("192.168.1.20"), QStringLiteral("fe80::1")}) {
        EXPECT_TRUE(leaf->setValueText(text)) << qPrintable(text);
        EXPECT_EQ(leaf->value(), QHostAddress(text));
        EXPECT_EQ(leaf->variantValue(), QVariant(text));
        EXPECT_EQ(leaf->plainValueText(), text);
    }
    EXPECT_TRUE(leaf->setValueFromVariant(QVariant(QStringLiteral("10.0.0.1"))));
    EXPECT_EQ(leaf->value(), QHostAddress(QStringLiteral("10.0.0.1")));
}

TEST_F(HostAddressLeafTest, aTextThatIsNoAddressIsLoggedAndRefused)
{
    leaf->setValue(QHostAddress(QStringLiteral("10.0.0.1")));
    bool stored = true;
    const std::string log = loggedText(4, [&] { stored = leaf->setValueText(QStringLiteral("10.0.0.300")); });
    EXPECT_FALSE(stored);
    EXPECT_EQ(leaf->value(), QHostAddress(QStringLiteral("10.0.0.1")));
    EXPECT_NE(log.find("10.0.0.300"), std::string::npos) << log;
    EXPECT_NE(log.find(leaf->path().toStdString()), std::string::npos) << log;
}

TEST_F(HostAddressLeafTest, anEqualAddressStoresNothingAndNotifiesNobody)
{
    leaf->setValue(QHostAddress(QStringLiteral("10.0.0.1")));
    CountingObserver *observer = nullptr;
    {
        ParamLocker locker;
        observer = new CountingObserver(root(), QStringLiteral("observer"));
        observer->watch(leaf);
    }
    const quint64 stamp = leaf->modificationStamp();
    EXPECT_FALSE(leaf->setValueText(QStringLiteral("10.0.0.1")));
    EXPECT_EQ(leaf->modificationStamp(), stamp);
    EXPECT_EQ(observer->calls, 0);
}

TEST_F(HostAddressLeafTest, theNullAddressIsInvalidSoATransactionThatClearsItIsRejected)
{
    leaf->setValue(QHostAddress(QStringLiteral("10.0.0.1")));
    EXPECT_TRUE(leaf->isValidAddress());
    EXPECT_TRUE(leaf->setValueText(QString()));
    EXPECT_EQ(leaf->value(), QHostAddress(QStringLiteral("10.0.0.1")));
    EXPECT_FALSE(leaf->isChanged());
}

TEST_F(HostAddressLeafTest, xmlSnapshotRestoresTheAddress)
{
    leaf->setValue(QHostAddress(QStringLiteral("fe80::2")));
    const XmlSnapshot snapshot(leaf);
    leaf->setValue(QHostAddress(QStringLiteral("10.0.0.1")));
    snapshot.restoreInto(leaf);
    EXPECT_EQ(leaf->value(), QHostAddress(QStringLiteral("fe80::2")));
}

} // namespace
