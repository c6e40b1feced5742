// Focal laws made outside the program, imported into an open file: a CIVA
// pair into the inspection section, an ESBT file into the scan of the key;
// the same file twice; and every refusal, which leaves the configuration as
// it was and is reported once in the log and once in a box naming the file.
#include "gui/editors/customfocallawimport.h"

#include "document/filelist.h"
#include "document/filenode.h"

#include "compute/laws/lawfilepair.h"
#include "config/configroot.h"
#include "config/inspection/focallawfilenameparam.h"
#include "config/inspection/focallawsourceparam.h"
#include "config/inspection/inspectionconfig.h"
#include "config/scan/esbtthreelaws.h"
#include "config/scan/scanlist.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"
#include "param/values/blobnode.h"
#include "support/usermessagepresenter.h"
#include "support/widgets/widgetmessagepresenter.h"

#include "common/boxdriver.h"
#include "common/loggederrors.h"
#include "compute/laws/civalawtext.h"
#include "document/openfilesfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

// Both kinds of file end in .law in these tests, so the name does not tell them apart; each test
// therefore puts one of these numbers into the inspection's source before it imports.
constexpr int kEsbtSource = 2;
constexpr int kCivaSource = 1;

// A signature and one row of nine fields: the smallest law file that the tests expect to be
// accepted together with a companion.
const QByteArray kCivaLaws = civaLawFileOf(LawFilePair::lawSignature(), {"0;0;0;0;1;0.5;1;0.25;1"});
const QByteArray kCivaPoints = civaLawFileOf(LawFilePair::companionSignature(), {"0;0;0;P;-1;0;5"});

class CustomFocalLawImportTest : public OpenFilesTest
{
protected:
    // The boxes as the program shows them.
    static void SetUpTestSuite() { ASSERT_TRUE(installWidgetMessagePresenter()); }
    // The presenter is set outside the fixture and would outlive it, so it is cleared once the
    // last test of the suite has run.
    static void TearDownTestSuite() { setUserMessagePresenter(nullptr); }

    void SetUp() override
    {
        OpenFilesTest::SetUp();
        ParamLocker locker;
        // The cast is unchecked and relies on the list making a FileNode for this type name. The
        // fixture keeps a plain pointer and never deletes the node.
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        inspection = file->configRoot()->inspection();
        // Relies on a newly appended file already having at least one scan.
        scanKey = file->configRoot()->scans()->childAt(0)->objectName();
    }

    // Returns the full path, which the import takes. The QFile closes and flushes as it goes out
    // of scope, so the bytes are on disk when the caller goes on. A failed open is an EXPECT,
    // since ASSERT cannot leave a function that returns a value.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile out(QDir(folder.path()).filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    }

    void useSource(int source)
    {
        // Held for this one change only, so the test no longer holds the lock when it starts the
        // import.
        ParamLocker locker;
        inspection->focalLawsSource()->setValueFromVariant(source);
    }

    Param *scanMember(const char *name) { return file->configRoot()->scans()->childAt(0)->child(QLatin1String(name)); }

    // Takes no lock itself, so callers hold a ParamLocker. The node must be an existing leaf,
    // because the cast does not check.
    QString text(Param *node) { return static_cast<Leaf *>(node)->plainValueText(); }

    // The import refused: the configuration as before, one error line and
    // one box, both naming the file.
    void expectRefused(const QString &path, const QString &key, const char *what)
    {
        // The whole configuration is compared as bytes, so an import that stopped halfway shows up
        // even in a node that no test names.
        const QByteArray before = XmlSnapshot(file->configRoot()).bytes();
        // Created before the import so that it is already in place when the refusal opens its box.
        BoxDriver boxes;
        EXPECT_FALSE(importCustomFocalLawFile(path, file->objectName(), key)) << what;
        EXPECT_EQ(XmlSnapshot(file->configRoot()).bytes(), before) << what;
        // Taking the errors also empties the list, which lets several refusals in one test each
        // expect exactly one.
        const QStringList errors = takeLoggedErrors();
        // Guards the call of first() on an empty list. It leaves only this helper; the calling
        // test goes on with its next case.
        ASSERT_EQ(errors.size(), 1) << what;
        EXPECT_TRUE(errors.first().contains(path)) << what << qPrintable(errors.first());
        EXPECT_EQ(boxes.seen().size(), 1) << what;
        // The returned warnings are dropped: a refusal is judged by its log line and its box.
        takeUnexpectedQtWarnings();
    }

    // Every test gets its own directory, removed with its files afterwards, so names such as
    // weld.law can be used again.
    QTemporaryDir folder;
    FileNode *file = nullptr;
    InspectionConfig *inspection = nullptr;
    QString scanKey;
};

TEST_F(CustomFocalLawImportTest, anEsbtFileLandsInTheScanOfTheKeyAndImportsTwice)
{
    useSource(kEsbtSource);
    const QString path = write(QStringLiteral("weld.law"), esbtThreeLaws());
    // The second round imports over the values left by the first and must end with the same
    // result.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(importCustomFocalLawFile(path, file->objectName(), scanKey)) << round;
        // Taken after the import and released at the end of the round, so neither import runs
        // while the test holds the lock.
        ParamLocker locker;
        EXPECT_EQ(static_cast<BlobNode *>(scanMember("sequenceBlob"))->data(), esbtThreeLaws());
        // The import is given a full path, but the configuration keeps the bare file name.
        EXPECT_EQ(text(scanMember("esbtFilename")), QStringLiteral("weld.law"));
        EXPECT_EQ(text(scanMember("sequenceImportedFlag")), QStringLiteral("false"));
    }
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(CustomFocalLawImportTest, aCivaPairLandsInTheInspectionSectionAndImportsTwice)
{
    useSource(kCivaSource);
    const QString path = write(QStringLiteral("scan.law"), kCivaLaws);
    // Only the path of the law file is passed on. The companion is found by name: the same folder
    // and base name, here "scan", with the companion suffix in place of .law.
    write(QStringLiteral("scan") + LawFilePair::companionSuffix(), kCivaPoints);
    for (int round = 0; round < 2; ++round) {
        // The key is empty because CIVA laws belong to the inspection and not to one scan; the
        // same empty key is refused for an ESBT file.
        EXPECT_TRUE(importCustomFocalLawFile(path, file->objectName(), QString())) << round;
        ParamLocker locker;
        EXPECT_EQ(inspection->customFocalLawsData()->data(), kCivaLaws);
        EXPECT_EQ(inspection->customFocalLawsDataSecond()->data(), kCivaPoints);
        EXPECT_EQ(text(inspection->customFocalLawsFilename()), QStringLiteral("scan.law"));
    }
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(CustomFocalLawImportTest, aRefusedImportLeavesTheConfigurationAsItWas)
{
    useSource(kEsbtSource);
    const QString esbt = write(QStringLiteral("weld.law"), esbtThreeLaws());
    // The file itself is valid here and in the next case, so the key alone causes the refusal.
    expectRefused(esbt, QString(), "an empty scan key");
    expectRefused(esbt, QStringLiteral("noSuchScan"), "a key that names no scan");
    expectRefused(write(QStringLiteral("text.law"), "not laws at all\n"), scanKey, "not an ESBT file");
    // This path is only put together and never written.
    expectRefused(QDir(folder.path()).filePath(QStringLiteral("missing.law")), scanKey, "a missing file");

    useSource(kCivaSource);
    const QString alone = write(QStringLiteral("alone.law"), kCivaLaws);
    expectRefused(alone, QString(), "a CIVA file without its companion");
    expectRefused(write(QStringLiteral("swapped.law"), kCivaPoints), QString(), "not a CIVA law file");
    // Signature and companion are both good; only the row "x;y" is wrong, so the refusal has to
    // come from reading the laws.
    const QString broken = write(QStringLiteral("broken.law"), civaLawFileOf(LawFilePair::lawSignature(), {"x;y"}));
    write(QStringLiteral("broken") + LawFilePair::companionSuffix(), kCivaPoints);
    expectRefused(broken, QString(), "a law file the reader refuses");
}

TEST_F(CustomFocalLawImportTest, anUnreadableCompanionRestoresBothByteArraysAndTheName)
{
    useSource(kCivaSource);
    const QString path = write(QStringLiteral("scan.law"), kCivaLaws);
    write(QStringLiteral("scan") + LawFilePair::companionSuffix(), kCivaPoints);
    // A first import that succeeds gives the configuration values to go back to; without it,
    // restoring could not be told from leaving everything empty.
    ASSERT_TRUE(importCustomFocalLawFile(path, file->objectName(), QString()));
    // One row longer than the laws already imported, so law bytes left over from the refused file
    // would differ from the expected ones.
    const QString other = write(QStringLiteral("other.law"), kCivaLaws + "0;0;0;0;2;0.5;1;0.25;1\n");
    const QString otherCompanion = write(QStringLiteral("other") + LawFilePair::companionSuffix(), kCivaPoints);
    // A companion this user cannot read.
    ASSERT_TRUE(QFile(otherCompanion).setPermissions(QFileDevice::WriteOwner));
    // A superuser can open the file whatever its permissions say. The import would then succeed,
    // so the test is skipped.
    if (QFile(otherCompanion).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "the test runs with rights that read every file";
    expectRefused(other, QString(), "an unreadable companion");
    ParamLocker locker;
    EXPECT_EQ(inspection->customFocalLawsData()->data(), kCivaLaws);
    EXPECT_EQ(inspection->customFocalLawsDataSecond()->data(), kCivaPoints);
    EXPECT_EQ(text(inspection->customFocalLawsFilename()), QStringLiteral("scan.law"));
}

} // namespace
