#include "common/testhclobject.h"

#include "hcl/hclbusyexception.h"
#include "hcl/hclobject.h"
#include "hcl/hclpaths.h"
#include "hcl/hclregistry.h"

#include "common/qtwarnings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

// Each test reads the user's definitions from a fresh temporary folder.
class HclObjectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_userFolder.isValid());
        ASSERT_TRUE(setHclUserFolderForTests(m_userFolder.path()));
    }

    void writeUserDefinition(const QString &fileName, const QByteArray &content)
    {
        ASSERT_TRUE(QDir().mkpath(hclUserDefinitionFolder()));
        QFile file(hclUserDefinitionFolder() + QLatin1Char('/') + fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir m_userFolder;
};

TEST_F(HclObjectTest, registersUnderItsNameUntilDestroyed)
{
    auto object = std::make_unique<TestHclObject>(QStringLiteral("hcl_A"), QStringLiteral("A"));
    EXPECT_EQ(object->objectName(), QStringLiteral("hcl_A"));
    EXPECT_EQ(object->parent(), nullptr);
    EXPECT_EQ(hclRegistry().value(QStringLiteral("hcl_A")), object.get());
    EXPECT_EQ(hclRegistry().value(QStringLiteral("hcl_B")), nullptr);

    object.reset();
    EXPECT_FALSE(hclRegistry().contains(QStringLiteral("hcl_A")));
}

TEST_F(HclObjectTest, secondObjectOfANameDisplacesTheFirstWhichLeavesItAlone)
{
    auto first = std::make_unique<TestHclObject>(QStringLiteral("hcl_Same"), QStringLiteral("1"));
    auto second = std::make_unique<TestHclObject>(QStringLiteral("hcl_Same"), QStringLiteral("2"));
    EXPECT_EQ(hclRegistry().value(QStringLiteral("hcl_Same")), second.get());

    first.reset();
    EXPECT_EQ(hclRegistry().value(QStringLiteral("hcl_Same")), second.get());
    second.reset();
    EXPECT_FALSE(hclRegistry().contains(QStringLiteral("hcl_Same")));
}

TEST_F(HclObjectTest, renamedObjectLeavesNoDanglingEntry)
{
    auto object = std::make_unique<TestHclObject>(QStringLiteral("hcl_Old"), QStringLiteral("A"));
    object->setObjectName(QStringLiteral("hcl_New"));
    object.reset();
    EXPECT_FALSE(hclRegistry().contains(QStringLiteral("hcl_Old")));
    EXPECT_FALSE(hclRegistry().contains(QStringLiteral("hcl_New")));
}

TEST_F(HclObjectTest, oneClientHoldsTheObjectUntilItReleases)
{
    TestHclObject object(QStringLiteral("hcl_Dev"), QStringLiteral("Dev"));
    QSignalSpy ownerChanges(&object, &HclObject::ownerChanged);
    EXPECT_FALSE(object.isClaimed());
    EXPECT_TRUE(object.owner().isNull());

    object.claim(QStringLiteral("setupA"));
    EXPECT_TRUE(object.isClaimed());
    EXPECT_EQ(object.owner(), QStringLiteral("setupA"));

    for (const QString &client : {QStringLiteral("setupB"), QStringLiteral("setupA")}) {
        try {
            object.claim(client);
            ADD_FAILURE() << "a claim by " << qPrintable(client) << " on a held object succeeded";
        } catch (const HclBusyException &e) {
            EXPECT_EQ(e.code(), HException::FileFormat);
            EXPECT_TRUE(e.message().contains(QStringLiteral("hcl_Dev"))) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(QStringLiteral("setupA"))) << qPrintable(e.message());
        }
        EXPECT_EQ(object.owner(), QStringLiteral("setupA"));
    }

    object.release();
    EXPECT_FALSE(object.isClaimed());
    object.claim(QStringLiteral("setupB"));
    EXPECT_EQ(object.owner(), QStringLiteral("setupB"));

    ASSERT_EQ(ownerChanges.count(), 3);
    EXPECT_EQ(ownerChanges.at(1).at(0).toString(), QString());
    EXPECT_EQ(ownerChanges.at(2).at(0).toString(), QStringLiteral("setupB"));
}

TEST_F(HclObjectTest, claimWithoutAClientNameIsRefusedAndLeavesTheObjectFree)
{
    TestHclObject object(QStringLiteral("hcl_Dev"), QStringLiteral("Dev"));
    for (const QString &client : {QString(), QStringLiteral("")}) {
        try {
            object.claim(client);
            ADD_FAILURE() << "a claim without a client name succeeded";
        } catch (const HclBusyException &) {
            ADD_FAILURE() << "an empty client name was reported as a busy object";
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::Internal);
            EXPECT_TRUE(e.message().contains(QStringLiteral("hcl_Dev"))) << qPrintable(e.message());
        }
        EXPECT_FALSE(object.isClaimed());
    }
    // Nor can an empty owner set directly make it look held.
    object.setOwner(QStringLiteral(""));
    EXPECT_FALSE(object.isClaimed());
    object.claim(QStringLiteral("setupA"));
    EXPECT_EQ(object.owner(), QStringLiteral("setupA"));
}

TEST_F(HclObjectTest, settersSignalOnlyRealChanges)
{
    TestHclObject object(QStringLiteral("hcl_Dev"), QStringLiteral("Dev"));
    struct Case
    {
        const char *name;
        std::function<void()> setSame;
        std::function<void()> setOther;
        std::unique_ptr<QSignalSpy> spy;
        QVariant expected;
    };
    Case cases[] = {
        {"status", [&] { object.setStatus(0); }, [&] { object.setStatus(1); },
         std::make_unique<QSignalSpy>(&object, &HclObject::statusChanged), 1},
        {"capacity", [&] { object.setCapacity(0); }, [&] { object.setCapacity(-1); },
         std::make_unique<QSignalSpy>(&object, &HclObject::capacityChanged), -1},
        {"active", [&] { object.setActive(true); }, [&] { object.setActive(false); },
         std::make_unique<QSignalSpy>(&object, &HclObject::activeChanged), false},
        {"owner", [&] { object.setOwner(QString()); }, [&] { object.setOwner(QStringLiteral("c")); },
         std::make_unique<QSignalSpy>(&object, &HclObject::ownerChanged), QStringLiteral("c")},
    };
    for (Case &c : cases) {
        c.setSame();
        EXPECT_EQ(c.spy->count(), 0) << c.name;
        c.setOther();
        c.setOther();
        ASSERT_EQ(c.spy->count(), 1) << c.name;
        EXPECT_EQ(c.spy->at(0).at(0), c.expected) << c.name;
    }
    EXPECT_EQ(object.status(), 1);
    EXPECT_EQ(object.capacity(), -1);
    EXPECT_FALSE(object.isActive());
}

TEST_F(HclObjectTest, propertiesReachTheObjectThroughItsMetaObject)
{
    TestHclObject object(QStringLiteral("hcl_Dev"), QStringLiteral("Dev"));
    QSignalSpy statusChanges(&object, &HclObject::statusChanged);
    EXPECT_TRUE(object.setProperty("status", 2));
    EXPECT_TRUE(object.setProperty("owner", QStringLiteral("viewer")));
    EXPECT_EQ(object.status(), 2);
    EXPECT_EQ(statusChanges.count(), 1);
    EXPECT_EQ(object.owner(), QStringLiteral("viewer"));
    EXPECT_EQ(object.property("producedCount").toULongLong(), 0u);
    EXPECT_EQ(object.property("availableCount").toInt(), 0);
    EXPECT_EQ(object.property("cycleTime").toDouble(), 0.0);
    EXPECT_FALSE(object.setProperty("availableCount", 5));
}

TEST_F(HclObjectTest, textIsTheBuiltInDefinitionUnlessTheUserHasACopy)
{
    TestHclObject object(QStringLiteral("hcl_Simulator"), QStringLiteral("Simulator"));
    EXPECT_EQ(object.textRef(), QStringLiteral("Simulator"));

    QFile builtIn(QStringLiteral(":/hcl/devices/Simulator.xml"));
    ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
    const QByteArray builtInBytes = builtIn.readAll();
    ASSERT_FALSE(builtInBytes.isEmpty());
    EXPECT_EQ(object.text(), builtInBytes);

    const QByteArray userBytes("<hcl_Simulator ver=\"4\"><user/></hcl_Simulator>\n");
    writeUserDefinition(QStringLiteral("Simulator.xml"), userBytes);
    EXPECT_EQ(object.text(), userBytes);
    EXPECT_TRUE(takeQtWarnings().isEmpty());
}

TEST_F(HclObjectTest, missingDefinitionGivesNothingAndNamesTheFile)
{
    TestHclObject object(QStringLiteral("hcl_None"), QStringLiteral("NoSuchModel"));
    EXPECT_TRUE(object.text().isEmpty());
    const QStringList warnings = takeQtWarnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.at(0).contains(QStringLiteral("\"NoSuchModel\""))) << qPrintable(warnings.at(0));
    EXPECT_TRUE(warnings.at(0).contains(QStringLiteral("\":/hcl/devices/NoSuchModel.xml\"")))
        << qPrintable(warnings.at(0));
}

TEST_F(HclObjectTest, userCopyWithoutBuiltInFileIsRead)
{
    TestHclObject object(QStringLiteral("hcl_Own"), QStringLiteral("OwnModel"));
    writeUserDefinition(QStringLiteral("OwnModel.xml"), "<hcl_Own/>");
    EXPECT_EQ(object.text(), QByteArray("<hcl_Own/>"));
}

} // namespace
