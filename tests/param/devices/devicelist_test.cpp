/*
 * Follows the device list from its creation to its removal: the local record that comes with it,
 * its locked values, the worker thread, and the lookups of folders and network interfaces. The
 * fixture creates the list through ParamSys and removes it in a fixed order, the list first and
 * the worker second, before the base fixture cleans up. The last test does without the fixture,
 * since it has to see the state before a list exists.
 */
#include "common/paramtreefixture.h"

#include "param/core/creatorregistration.h"
#include "param/core/paramexception.h"
#include "param/devices/devicefolderlist.h"
#include "param/devices/devicelist.h"
#include "param/devices/deviceworkerthread.h"
#include "param/devices/hardwarerange.h"
#include "param/devices/networkinterfacelist.h"
#include "param/enums/enumleafinstances.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/stringleaf.h"

#include <QHostInfo>

using namespace hmi::param;

namespace {

class DeviceListTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        // The creation obtains the parameter lock by itself, so the locker here begins after it
        // and serves only the lookup of the new node.
        ParamSys::createDeviceList(root(), QStringLiteral("dev"));
        ParamLocker locker;
        devices = static_cast<DeviceList *>(root()->child(QStringLiteral("dev")));
    }

    void TearDown() override
    {
        // The list goes first, then the worker, and only then does the base class tear down what
        // the list was attached to.
        ParamSys::destroyDeviceList();
        stopDeviceWorker();
        ParamTreeTest::TearDown();
    }

    DeviceList *devices = nullptr;
};

TEST_F(DeviceListTest, theFirstRecordIsTheLocalDeviceAndOnlyItIsLocal)
{
    ParamLocker locker;
    DeviceRecord *local = ParamSys::localDevice();
    EXPECT_EQ(devices->childAt(0), local);
    EXPECT_EQ(local->objectName(), DeviceRecord::localName());
    EXPECT_TRUE(local->localFlag()->value());

    // The cast shows that the list makes DeviceRecord elements. A record added this way must have
    // its local flag cleared, otherwise the flag could not single out the device at position 0.
    auto *other = qobject_cast<DeviceRecord *>(devices->createElement(QStringLiteral("remote"), QString()));
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->localFlag()->value());
}

TEST_F(DeviceListTest, theHostNameCarriesTheSuffixAndIsLockedLikeTheOptionFlag)
{
    ParamLocker locker;
    DeviceRecord *local = ParamSys::localDevice();
    auto *hostName = static_cast<StringLeaf *>(local->child(QStringLiteral("hostName")));
    EXPECT_EQ(hostName->value(), QHostInfo::localHostName() + QStringLiteral(".local"));
    // The saved value follows the current one, so the host name does not stand as a difference
    // from the saved state.
    EXPECT_EQ(hostName->savedValue(), hostName->value());
    EXPECT_EQ(hostName->untranslatedName(), QStringLiteral("Host name"));
    // A locked leaf refuses a write by returning false and keeps its value; offlineOption() still
    // reads false after the attempt to set it to true.
    EXPECT_FALSE(hostName->setValue(QStringLiteral("elsewhere")));
    EXPECT_FALSE(local->offlineOption()->setValue(true));
    EXPECT_FALSE(local->offlineOption()->value());
}

TEST_F(DeviceListTest, theWorkerThreadRunsOnceTheListIsBuilt)
{
    DeviceWorkerThread *worker = deviceWorkerThread();
    ASSERT_NE(worker, nullptr);
    EXPECT_TRUE(worker->isRunning());
    EXPECT_EQ(worker->objectName(), QStringLiteral("DevWorkThread"));
    // A QThread object normally belongs to the thread that created it. This one has to live in
    // itself, so that queued calls to it and to its child objects run on the worker.
    EXPECT_EQ(worker->thread(), worker);
}

TEST_F(DeviceListTest, changesBelowTheListAreCommittedWithoutValidation)
{
    // Two leaves of the same type get the same value 9. Validation turns it down for the leaf
    // outside the list, which reads 0 afterwards, while the leaf below the local device keeps the
    // 9.
    EnumLeaf<EightWayChoiceB> *below = nullptr;
    EnumLeaf<EightWayChoiceB> *outside = nullptr;
    {
        ParamLocker locker;
        below = new EnumLeaf<EightWayChoiceB>(ParamSys::localDevice(), QStringLiteral("below"));
        outside = new EnumLeaf<EightWayChoiceB>(root(), QStringLiteral("outside"));
    }
    {
        ParamLocker locker;
        below->setValue(EightWayChoiceB(9));
    }
    {
        ParamLocker locker;
        outside->setValue(EightWayChoiceB(9));
    }
    // Read only after the lock scopes have closed, because the check is about what remains of the
    // changes once they are committed.
    EXPECT_EQ(int(below->value()), 9);
    EXPECT_EQ(int(outside->value()), 0);
}

TEST_F(DeviceListTest, theFolderEntryIsFoundByItsFixedName)
{
    ParamLocker locker;
    DeviceFolderList *folders = ParamSys::localDevice()->folders();
    // A new folder list has no such entry, and the lookup throws instead of returning null. Adding
    // an element named dataPath is enough for it to be found.
    EXPECT_THROW(DeviceRecord::folderEntry(folders), ParamException);
    Param *entry = folders->createElement(QStringLiteral("dataPath"), QString());
    EXPECT_EQ(DeviceRecord::folderEntry(folders), entry);
}

TEST_F(DeviceListTest, theInterfaceQueriesWalkTheLocalInterfacesInOrder)
{
    ParamLocker locker;
    // Unlike the folder lookup, these queries answer an empty interface list with null or false
    // and do not throw.
    EXPECT_EQ(DeviceRecord::firstNonLoopbackInterface(), nullptr);
    EXPECT_FALSE(DeviceRecord::hasInterfaceWithPrefix());
    EXPECT_EQ(DeviceRecord::interfaceWithPrefix(), nullptr);

    NetworkInterfaceList *interfaces = ParamSys::localDevice()->networkInterfaces();
    Param *wired = interfaces->createElement(QStringLiteral("eth0"), QString());
    Param *wireless = interfaces->createElement(QStringLiteral("wlan0"), QString());
    // Their interfaces are invalid, so none is a loopback interface.
    EXPECT_EQ(DeviceRecord::firstNonLoopbackInterface(), wired);
    EXPECT_TRUE(DeviceRecord::hasInterfaceWithPrefix());
    // eth0 comes first in the list but is passed over, so the name decides here and not the
    // position.
    EXPECT_EQ(DeviceRecord::interfaceWithPrefix(), wireless);
}

TEST_F(DeviceListTest, theHardwareStructuresBecomeCreatableByTypeName)
{
    // Elements can be made from their type name only if the factory has a creator for it; a null
    // result would mean the name is unknown.
    EXPECT_NE(defaultElementFactory()->creatorFor(HardwareRange::typeName()), nullptr);
}

TEST(LocalDeviceTest, existsOnlyWhileThereIsADeviceList)
{
    // The root is created by hand, as DeviceListTest would already have added a device list.
    ParamSys::createRoot();
    try {
        ParamSys::localDevice();
        ADD_FAILURE() << "no device list yet";
    } catch (const HException &failure) {
        EXPECT_EQ(failure.code(), HException::TreeAccess);
        EXPECT_EQ(failure.message(), QStringLiteral("No local device found"));
    }
    ParamSys::createDeviceList(ParamSys::rootNode(), QStringLiteral("dev"));
    EXPECT_NO_THROW(ParamSys::localDevice());
    ParamSys::destroyDeviceList();
    EXPECT_THROW(ParamSys::localDevice(), ParamException);
    // The order that the fixture keeps elsewhere is repeated here: list, worker, root.
    stopDeviceWorker();
    ParamSys::destroyRoot();
}

} // namespace
