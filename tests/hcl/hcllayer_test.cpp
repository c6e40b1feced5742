#include "common/testhclobject.h"

#include "hcl/hcllayer.h"
#include "hcl/hclobject.h"
#include "hcl/hclpaths.h"
#include "hcl/hclregistry.h"

#include "common/qtwarnings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <stdexcept>

namespace {

// Records what the layer asks to create and creates it.
struct Creator
{
    QStringList names;
    QStringList texts;

    HclDeviceCreator function()
    {
        return [this](const QString &name, const QString &text) {
            names << name;
            texts << text;
            new TestHclObject(name, text);
        };
    }
};

// The built-in definition files, as the names of the devices they make.
QStringList builtInDeviceNames()
{
    QStringList names;
    const QStringList files = QDir(hclDefinitionDirectory()).entryList({hclDefinitionFilter()}, QDir::Files);
    for (const QString &file : files)
        names << hclObjectNamePrefix() + file.section(QLatin1Char('.'), 0, 0);
    return names;
}

class HclLayerTest : public testing::Test
{
protected:
    void TearDown() override { EXPECT_TRUE(hclRegistry().isEmpty()); }
};

TEST_F(HclLayerTest, versionIsTwoWhetherOrNotTheLayerIsUp)
{
    EXPECT_EQ(hclVersion(), 2u);
    Creator creator;
    hclInit(creator.function());
    EXPECT_EQ(hclVersion(), 2u);
    hclDeinit();
}

TEST_F(HclLayerTest, initMakesOneDeviceNamedByPrefixAndBaseNamePerDefinitionFile)
{
    const QStringList expected = builtInDeviceNames();
    ASSERT_TRUE(expected.contains(QStringLiteral("hcl_Simulator"))) << qPrintable(expected.join(u' '));

    Creator creator;
    hclInit(creator.function());
    QStringList created = creator.names;
    created.sort();
    QStringList sortedExpected = expected;
    sortedExpected.sort();
    EXPECT_EQ(created, sortedExpected);
    for (int i = 0; i < creator.names.size(); ++i) {
        EXPECT_EQ(creator.names.at(i), hclObjectNamePrefix() + creator.texts.at(i));
        HclObject *device = hclRegistry().value(creator.names.at(i));
        ASSERT_NE(device, nullptr) << qPrintable(creator.names.at(i));
        EXPECT_EQ(device->textRef(), creator.texts.at(i));
        EXPECT_FALSE(device->text().isEmpty()) << qPrintable(creator.names.at(i));
    }
    hclDeinit();
    EXPECT_TRUE(takeQtWarnings().isEmpty());
}

TEST_F(HclLayerTest, nestedInitsCountAndOnlyTheLastDeinitDeletes)
{
    Creator creator;
    hclInit(creator.function());
    const int devices = creator.names.size();
    ASSERT_GT(devices, 0);
    hclInit(creator.function());
    EXPECT_EQ(creator.names.size(), devices);
    EXPECT_EQ(hclRegistry().size(), devices);

    const QPointer<HclObject> device = hclRegistry().value(creator.names.first());
    hclDeinit();
    EXPECT_FALSE(device.isNull());
    EXPECT_EQ(hclRegistry().size(), devices);

    hclDeinit();
    EXPECT_TRUE(device.isNull());
    EXPECT_TRUE(hclRegistry().isEmpty());
    EXPECT_EQ(hclRegistry().value(creator.names.first()), nullptr);
}

TEST_F(HclLayerTest, lastDeinitDeletesEveryRegisteredObjectAlsoThoseDeletedByOthers)
{
    Creator creator;
    hclInit(creator.function());
    // A chain of objects of the caller's own, each deleting the next as its
    // child: whatever the registry's order, some are deleted by another.
    QList<QPointer<HclObject>> chain;
    for (int i = 0; i < 8; ++i) {
        auto *object = new TestHclObject(QStringLiteral("hcl_Own%1").arg(i), QStringLiteral("Own"));
        if (!chain.isEmpty())
            object->setParent(chain.last());
        chain << object;
    }

    hclDeinit();
    for (const QPointer<HclObject> &object : chain)
        EXPECT_TRUE(object.isNull());
    EXPECT_TRUE(hclRegistry().isEmpty());
}

TEST_F(HclLayerTest, resourcesOutliveTheLayer)
{
    Creator creator;
    hclInit(creator.function());
    hclDeinit();
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/hcl/devices/Simulator.xml")));
}

TEST_F(HclLayerTest, unmatchedDeinitIsIgnoredSoTheNextInitStillStartsTheLayer)
{
    hclDeinit();
    const QStringList warnings = takeQtWarnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.at(0).contains(QStringLiteral("hclDeinit"))) << qPrintable(warnings.at(0));

    Creator creator;
    hclInit(creator.function());
    EXPECT_FALSE(creator.names.isEmpty());
    hclDeinit();
}

TEST_F(HclLayerTest, failingDeviceLeavesACountedInitThatDeinitCleansUp)
{
    int calls = 0;
    const HclDeviceCreator failing = [&calls](const QString &name, const QString &text) {
        ++calls;
        new TestHclObject(name, text);
        throw std::runtime_error("device failed");
    };
    EXPECT_THROW(hclInit(failing), std::runtime_error);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hclRegistry().size(), 1);

    hclDeinit();
    EXPECT_TRUE(hclRegistry().isEmpty());
    Creator creator;
    hclInit(creator.function());
    EXPECT_FALSE(creator.names.isEmpty());
    hclDeinit();
}

} // namespace
