/*
 * Starts the parameter system, examines the tree it builds, shuts it down and examines what is
 * left. The first test follows the whole cycle, logging each root's destruction through Qt's
 * destroyed signal so that the order of the teardown can be compared. The second runs the cycle
 * twice over one simulated hardware object, and the last covers the splitting of paths alone. The
 * system is global state, so each start here is paired with a shutdown before the next one begins.
 */
#include "common/qtprinters.h"

#include "document/filelist.h"
#include "document/paramsysinit.h"

#include "common/testhclobject.h"

#include "config/preferences.h"
#include "hcl/hclpaths.h"
#include "param/core/coordinateframe.h"
#include "param/core/framechain.h"
#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/core/worldframe.h"
#include "param/devices/devicelist.h"
#include "param/devices/deviceworkerthread.h"
#include "param/devices/hardwareentrylist.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTemporaryDir>

using namespace hmi::param;

namespace {

TEST(ParamSysInitTest, startUpBuildsTheRootsInOrderAndShutDownTakesThemDownInOrder)
{
    paramSysInit();
    ASSERT_TRUE(ParamSys::hasRoot());
    Param *root = ParamSys::rootNode();
    EXPECT_EQ(root->objectName(), QStringLiteral("System"));
    QStringList children;
    for (const Param *child : root->children())
        children << child->objectName();
    EXPECT_EQ(children, (QStringList{StandardNames::dev(), StandardNames::files(), StandardNames::prefs()}));
    EXPECT_EQ(ParamSys::findByPath(QStringLiteral("/files")), fileList());
    ASSERT_NE(ParamSys::worldFrame(), nullptr);
    EXPECT_EQ(FrameChain::identity().first, ParamSys::worldFrame());
    {
        // The lock covers just these reads and is released at the end of the block, so the test
        // doesn't hold it when paramSysDeInit runs.
        ParamLocker locker;
        EXPECT_EQ(root->child(StandardNames::files())->frameChain().first, ParamSys::worldFrame());
        EXPECT_EQ(root->child(StandardNames::dev())->childAt(0), ParamSys::localDevice());
    }

    QStringList destroyed;
    // The lambda keeps a reference to the list, so the list must outlive the recorded objects. The
    // label is copied, because it is a temporary at each call.
    const auto record = [&destroyed](QObject *object, const QString &what) {
        QObject::connect(object, &QObject::destroyed, [&destroyed, what] { destroyed << what; });
    };
    record(root->findChild(StandardNames::dev()), QStringLiteral("dev"));
    record(fileList(), QStringLiteral("files"));
    record(root->findChild(StandardNames::prefs()), QStringLiteral("prefs"));
    record(ParamSys::worldFrame(), QStringLiteral("world"));
    record(root, QStringLiteral("root"));
    // A QPointer turns null when its object is deleted, so the check after the shutdown reads no
    // dangling pointer.
    QPointer<DeviceWorkerThread> worker = deviceWorkerThread();
    ASSERT_FALSE(worker.isNull());

    paramSysDeInit();
    // The three children go in the order they stand in the tree, then the world frame, and the
    // root last.
    EXPECT_EQ(destroyed, (QStringList{"dev", "files", "prefs", "world", "root"}));
    EXPECT_FALSE(ParamSys::hasRoot());
    EXPECT_EQ(fileList(), nullptr);
    EXPECT_EQ(ParamSys::worldFrame(), nullptr);
    // Without a tree, localDevice throws, whereas fileList and worldFrame return null.
    EXPECT_THROW(ParamSys::localDevice(), ParamException);
    EXPECT_TRUE(worker.isNull());
    EXPECT_FALSE(ParamSys::isLocked());
}

TEST(ParamSysInitTest, aSecondStartPublishesTheHardwareOnceAgain)
{
    QTemporaryDir userFolder;
    ASSERT_TRUE(setHclUserFolderForTests(userFolder.path()));
    // The device is declared outside the loop and so lives through both starts. A count of 1 in
    // the second round shows that it is published again, and not twice.
    TestHclObject device(QStringLiteral("hcl_Simulator"), QStringLiteral("Simulator"));
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        paramSysInit();
        {
            ParamLocker locker;
            HardwareEntryList *entries = ParamSys::localDevice()->hardwareEntries();
            ASSERT_EQ(entries->count(), 1);
            EXPECT_EQ(entries->childAt(0)->objectName(), QStringLiteral("hcl_Simulator"));
        }
        paramSysDeInit();
    }
    EXPECT_EQ(deviceWorkerThread(), nullptr);
}

TEST(SplitPathListTest, dropsEmptyParts)
{
    // An empty path keeps its place in the result as an empty list, so the result has one entry
    // for each path given: three here.
    const QList<QStringList> parts =
        splitPathList({QStringLiteral("/files//a/"), QString(), QStringLiteral("prefs/unitSystem/@")});
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0], (QStringList{"files", "a"}));
    EXPECT_TRUE(parts[1].isEmpty());
    EXPECT_EQ(parts[2], (QStringList{"prefs", "unitSystem", "@"}));
}

} // namespace
