/*
 * Checks the labels a NetworkInterfaceRecord gives its texts, its state before any interface is
 * assigned, and the list that creates such records. The start of the record's name selects a label
 * prefix, and that prefix goes before the address, mask and MAC labels. Records made through the
 * list get their labels in the same way.
 */
#include "common/paramtreefixture.h"

#include "param/devices/networkinterfacelist.h"
#include "param/devices/networkinterfacerecord.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/stringleaf.h"

using namespace hmi::param;

namespace {

using NetworkInterfaceRecordTest = ParamTreeTest;

struct PrefixCase
{
    const char *name;
    const char *prefix; // null: no row of the table matches
};

TEST_F(NetworkInterfaceRecordTest, labelsItsAddressTextsAfterTheStartOfItsName)
{
    const PrefixCase cases[] = {
        {"eth0", "Ethernet"},
        {"wlan1", "WLAN"},
        {"usb0", nullptr},
        // Case-sensitive: an upper-case name matches no row.
        {"ETH0", nullptr},
    };
    ParamLocker locker;
    for (const PrefixCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The record lives for one pass only and leaves the root before the next one is built.
        NetworkInterfaceRecord record(root(), QString::fromLatin1(c.name));
        const QString prefix = NetworkInterfaceRecord::labelKeyPrefix(record);
        EXPECT_EQ(prefix, QString::fromLatin1(c.prefix));
        // Needed besides the comparison above, because Qt treats a null and an empty QString as
        // equal. Only a null prefix means that no row matched.
        EXPECT_EQ(prefix.isNull(), c.prefix == nullptr);
        // With a null prefix the label keeps its leading space, so "usb0" gives " IP".
        EXPECT_EQ(record.address()->untranslatedName(), prefix + QStringLiteral(" IP"));
        EXPECT_EQ(record.netmask()->untranslatedName(), prefix + QStringLiteral(" mask"));
        EXPECT_EQ(record.hardwareAddress()->untranslatedName(), prefix + QStringLiteral(" MAC"));
        EXPECT_EQ(record.up()->untranslatedName(), QStringLiteral("Connected"));
    }
}

TEST_F(NetworkInterfaceRecordTest, aNewRecordHasAnInvalidInterfaceWithoutFlags)
{
    ParamLocker locker;
    // Even a name such as "lo" is not looked up on the machine when the record is built, so no
    // loopback flag appears.
    NetworkInterfaceRecord record(root(), QStringLiteral("lo"));
    EXPECT_FALSE(record.networkInterface().isValid());
    EXPECT_FALSE(record.networkInterface().flags().testFlag(QNetworkInterface::IsLoopBack));
}

TEST_F(NetworkInterfaceRecordTest, theListCreatesRecordsByDefault)
{
    ParamLocker locker;
    NetworkInterfaceList list(root(), QStringLiteral("interfaces"));
    EXPECT_EQ(list.count(), 0);
    // The empty second argument leaves the element type open, and the list then falls back to its
    // default type.
    Param *element = list.createElement(QStringLiteral("eth1"), QString());
    auto *record = qobject_cast<NetworkInterfaceRecord *>(element);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->address()->untranslatedName(), QStringLiteral("Ethernet IP"));
}

} // namespace
