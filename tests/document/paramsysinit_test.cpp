#include "qtprinters.h"

#include "document/filelist.h"
#include "document/paramsysinit.h"

#include "config/preferences.h"
#include "param/coordinateframe.h"
#include "param/framechain.h"
#include "param/paramlocker.h"
#include "param/paramsys.h"
#include "param/standardnames.h"
#include "param/worldframe.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(children, (QStringList{StandardNames::files(), StandardNames::prefs()}));
    EXPECT_EQ(ParamSys::findByPath(QStringLiteral("/files")), fileList());
    ASSERT_NE(ParamSys::worldFrame(), nullptr);
    EXPECT_EQ(FrameChain::identity().first, ParamSys::worldFrame());
    {
        ParamLocker locker;
        EXPECT_EQ(root->child(StandardNames::files())->frameChain().first, ParamSys::worldFrame());
    }

    QStringList destroyed;
    const auto record = [&destroyed](QObject *object, const QString &what) {
        QObject::connect(object, &QObject::destroyed, [&destroyed, what] { destroyed << what; });
    };
    record(fileList(), QStringLiteral("files"));
    record(root->findChild(StandardNames::prefs()), QStringLiteral("prefs"));
    record(ParamSys::worldFrame(), QStringLiteral("world"));
    record(root, QStringLiteral("root"));

    paramSysDeInit();
    EXPECT_EQ(destroyed, (QStringList{"files", "prefs", "world", "root"}));
    EXPECT_FALSE(ParamSys::hasRoot());
    EXPECT_EQ(fileList(), nullptr);
    EXPECT_EQ(ParamSys::worldFrame(), nullptr);
    EXPECT_FALSE(ParamSys::isLocked());
}

TEST(ParamSysInitTest, aSecondStartAfterAShutDownWorks)
{
    paramSysInit();
    paramSysDeInit();
    paramSysInit();
    EXPECT_NE(fileList(), nullptr);
    paramSysDeInit();
}

TEST(SplitPathListTest, dropsEmptyParts)
{
    const QList<QStringList> parts =
        splitPathList({QStringLiteral("/files//a/"), QString(), QStringLiteral("prefs/unitSystem/@")});
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0], (QStringList{"files", "a"}));
    EXPECT_TRUE(parts[1].isEmpty());
    EXPECT_EQ(parts[2], (QStringList{"prefs", "unitSystem", "@"}));
}

} // namespace
