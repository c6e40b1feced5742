/*
 * Publishes registered hardware objects into the device list and checks the entries that result. A
 * test registers KindObjects and may write definition files into a temporary user folder;
 * publish() then builds the device list and returns the log text. Objects and files must therefore
 * exist before publish() is called, and entry() finds a result only afterwards. Both the log and
 * the entries are checked, because an object with a bad definition must still get its entry.
 */
#include "common/paramtreefixture.h"

#include "common/loggedtext.h"
#include "common/nesteddocuments.h"
#include "common/qtwarnings.h"
#include "common/testhclobject.h"

#include "param/core/xmlsnapshot.h"
#include "param/devices/devicelist.h"
#include "param/devices/deviceworkerthread.h"
#include "param/devices/hardwareentrylist.h"

#include "hcl/hcllayer.h"
#include "hcl/hclpaths.h"

#include "support/xmlnestingcheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace hmi::param;

namespace {

// A hardware object of a chosen kind and version text.
class KindObject : public TestHclObject
{
public:
    KindObject(const QString &name, const QString &text, const QString &type, const QString &version)
        : TestHclObject(name, text)
        , m_type(type)
        , m_version(version)
    {
    }
    QString typeName() const override { return m_type; }
    QString versionText() const override { return m_version; }

private:
    QString m_type;
    QString m_version;
};

class HardwarePublisherTest : public ParamTreeTest
{
protected:
    // Definitions written by a test land in a temporary folder, so neither files of the real user
    // nor those of another test can be picked up.
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ASSERT_TRUE(m_userFolder.isValid());
        ASSERT_TRUE(setHclUserFolderForTests(m_userFolder.path()));
    }

    // The device list and its worker go before the objects they were published from are freed, and
    // the base fixture, set up first, is torn down last.
    void TearDown() override
    {
        ParamSys::destroyDeviceList();
        stopDeviceWorker();
        objects.clear();
        ParamTreeTest::TearDown();
    }

    // The version text is "v" followed by the name, which makes it unique for each object; it is
    // later expected as the entry's label.
    void addObject(const QString &name, const QString &text, const QString &type = QStringLiteral("dev"))
    {
        objects.push_back(std::make_unique<KindObject>(name, text, type, QStringLiteral("v") + name));
    }

    void writeUserDefinition(const QString &text, const QByteArray &content)
    {
        ASSERT_TRUE(QDir().mkpath(hclUserDefinitionFolder()));
        QFile file(hclUserDefinitionFolder() + QLatin1Char('/') + text + QStringLiteral(".xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Builds the device list, which publishes, and returns what it logged.
    std::string publish()
    {
        return loggedText(4, [] { ParamSys::createDeviceList(ParamSys::rootNode(), QStringLiteral("dev")); });
    }

    // Takes its own lock, which nests inside the one that most callers already hold. The cast is
    // unchecked, so the name has to be that of a published entry.
    HardwareEntry *entry(const QString &name)
    {
        ParamLocker locker;
        return static_cast<HardwareEntry *>(ParamSys::localDevice()->hardwareEntries()->child(name));
    }

    QTemporaryDir m_userFolder;
    std::vector<std::unique_ptr<KindObject>> objects;
};

TEST_F(HardwarePublisherTest, anEmptyRegistryPublishesNothing)
{
    // The list is still created for an empty registry; it has no entries and nothing is logged.
    EXPECT_EQ(publish(), std::string());
    ParamLocker locker;
    EXPECT_EQ(ParamSys::localDevice()->hardwareEntries()->count(), 0);
}

TEST_F(HardwarePublisherTest, everyObjectBecomesALockedEntryOfItsKind)
{
    struct Row
    {
        const char *name;
        const char *type;
        int kind;
    };
    // "dev" gives kind 0, "sim" gives 1 and other types give 2. "SIM" lands in 2 as well, because
    // the type is compared with case.
    const Row rows[] = {{"hcl_Dev", "dev", 0}, {"hcl_Sim", "sim", 1}, {"hcl_Other", "tst", 2}, {"hcl_Upper", "SIM", 2}};
    for (const Row &row : rows)
        addObject(QString::fromLatin1(row.name), QStringLiteral("Simulator"), QString::fromLatin1(row.type));
    EXPECT_EQ(publish(), std::string());

    ParamLocker locker;
    EXPECT_EQ(ParamSys::localDevice()->hardwareEntries()->count(), 4);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        HardwareEntry *published = entry(name);
        EXPECT_EQ(int(published->entryKind().value()), row.kind);
        EXPECT_EQ(published->file().value(), QStringLiteral("Simulator"));
        EXPECT_EQ(published->label()->value(), QStringLiteral("v") + name);
        EXPECT_EQ(published->layerVersion().value(), hclVersion());
        EXPECT_EQ(published->bufferSize().value(), 67108864.0);
        EXPECT_EQ(published->editState(), int(Param::LockedEdit));
        // The write is refused although this thread holds the lock: the entry's locked edit state
        // decides, not who holds the tree.
        EXPECT_FALSE(published->file().setValue(QStringLiteral("changed")));
    }
}

TEST_F(HardwarePublisherTest, theDefinitionIsRestoredIntoTheEntry)
{
    {
        ParamLocker locker;
        HardwareEntry model(root(), QStringLiteral("hcl_Custom"));
        model.serialNumber().setValue(QStringLiteral("SN-42"));
        writeUserDefinition(QStringLiteral("Custom"), XmlSnapshot(&model, XmlNormal).bytes());
    }
    addObject(QStringLiteral("hcl_Custom"), QStringLiteral("Custom"));
    EXPECT_EQ(publish(), std::string());
    ParamLocker locker;
    EXPECT_EQ(entry(QStringLiteral("hcl_Custom"))->serialNumber().value(), QStringLiteral("SN-42"));
}

TEST_F(HardwarePublisherTest, anObjectWithoutUsableDefinitionIsLoggedAndStillPublished)
{
    // The document ends in the middle of an attribute and cannot be parsed. The other object has
    // no file at all, so the two ways to lack a definition are covered in one run.
    writeUserDefinition(QStringLiteral("Broken"), "<hcl_Broken ver=");
    addObject(QStringLiteral("hcl_Missing"), QStringLiteral("NoSuchDefinition"));
    addObject(QStringLiteral("hcl_Broken"), QStringLiteral("Broken"));
    const QString log = QString::fromStdString(publish());
    // The layer itself reports the file it could not read.
    EXPECT_EQ(takeQtWarnings().size(), 1);

    EXPECT_TRUE(log.contains(QStringLiteral("hcl_Missing"))) << log.toStdString();
    // Without a user file the log names the built-in resource path. For the broken file it names
    // the user path, so a reader can tell which file to look at.
    EXPECT_TRUE(log.contains(QStringLiteral(":/hcl/devices/NoSuchDefinition.xml"))) << log.toStdString();
    EXPECT_TRUE(log.contains(hclUserDefinitionFolder() + QStringLiteral("/Broken.xml"))) << log.toStdString();
    ParamLocker locker;
    EXPECT_EQ(entry(QStringLiteral("hcl_Missing"))->file().value(), QStringLiteral("NoSuchDefinition"));
    EXPECT_EQ(entry(QStringLiteral("hcl_Broken"))->file().value(), QStringLiteral("Broken"));
}

TEST_F(HardwarePublisherTest, aDefinitionBeyondTheXmlLimitsIsLoggedWithItsFileAndNotRead)
{
    const QByteArray serial = "<serialNumber value=\"SN-42\"/>";
    // Each document breaks one limit only, by depth or by element count. Both carry a serial
    // number that would show up in the entry if even a part of the definition were read.
    const struct
    {
        const char *text;
        QByteArray definition;
        const char *refusal;
    } rows[] = {
        {"Deep", nestedDocument("hcl_Deep", XmlNestingCheck::kMaxDepth + 1, serial),
         "nests elements deeper than 256 levels"},
        {"Wide", wideDocument("hcl_Wide", XmlNestingCheck::kMaxElements, serial), "holds more than 2000000 elements"},
    };
    for (const auto &row : rows) {
        writeUserDefinition(QString::fromLatin1(row.text), row.definition);
        addObject(QStringLiteral("hcl_") + QString::fromLatin1(row.text), QString::fromLatin1(row.text));
    }
    const QString log = QString::fromStdString(publish());
    ParamLocker locker;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        const QString file = hclUserDefinitionFolder() + QLatin1Char('/') + QString::fromLatin1(row.text) + ".xml";
        EXPECT_TRUE(log.contains(QStringLiteral("The XML document of ") + file + QStringLiteral(" ") + row.refusal))
            << log.toStdString();
        HardwareEntry *published = entry(QStringLiteral("hcl_") + QString::fromLatin1(row.text));
        // The refusal concerns the definition alone: the entry must still exist, with an empty
        // serial number.
        ASSERT_NE(published, nullptr);
        EXPECT_EQ(published->serialNumber().value(), QString()) << "nothing of a refused definition is read";
    }
}

} // namespace
