// The instrument of a data file: its recorded settings become an element of
// the local device's hardware list, made for that file and designated by its
// configuration, once per file however often it is loaded, and gone again
// with the next load, a configuration loaded instead or the file's removal.
// The link treats it as an instrument it never drives. A recording keeps
// the designated instrument's version and settings, and goes to the data
// folder.
#include "filefixture.h"

#include "document/files/documentpropertykeys.h"
#include "document/live/acquisitionlink.h"
#include "document/live/acquisitionmode.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"
#include "config/views/layermembernode.h"

#include "hcl/hcllayer.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"
#include "param/devices/hardwareentry.h"
#include "param/enums/encodersetup.h"
#include "param/enums/hardwareentrykind.h"
#include "param/values/stringleaf.h"

#include "support/hexception.h"

#include "common/loggederrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>

#include <functional>

namespace {

namespace Keys = DocumentPropertyKeys;
using hmi::param::HardwareEntry;
using hmi::param::ParamLocker;

// All tests but the last record a data file through one FileNode, open it through another and
// compare the local device's profile list with what the load should have left there. record()
// writes the file and takes its node out of the list again, so nothing of the recording node is
// left among the open files. instrumentNames() and designated() then show the outcome from two
// sides: the list itself and the entry that a file's configuration refers to. Both take their own
// ParamLocker, which nests inside one that the test already holds. The last test turns to the
// writing side and inspects the store before it is read back.
class LoadedInstrumentTest : public FileFixture
{
protected:
    // A data file recorded by a file whose profile has a serial number.
    void record(const QString &name)
    {
        FileNode *file = editedFile();
        ParamLocker locker;
        auto *profile = static_cast<HardwareEntry *>(TestLocalDevice::profiles()->child(QStringLiteral("TestProfile")));
        // Set before the export store is opened and written, so that the recorded settings carry
        // the number; the first test looks for SN-17 on the entry that the load makes.
        profile->serialNumber().setValue(QStringLiteral("SN-17"));
        file->openExportStore(pathOf(name));
        file->secondaryFrameStore()->writeFrame(0, QByteArray(16, 'f'));
        file->writeExportStore();
        // Closed before the node is removed, so that the recording is complete on disk when a test
        // opens the path.
        file->secondaryFrameStore()->close();
        // The tests open the recording in a new node; the one about the rejected removal counts on
        // that node being the only child of the list.
        fileList()->remove(file);
    }

    // The names come in list order, so a comparison also checks that the element of a data file
    // stands behind TestProfile.
    static QStringList instrumentNames()
    {
        ParamLocker locker;
        QStringList names;
        for (hmi::param::Param *entry : TestLocalDevice::profiles()->children())
            names.append(entry->objectName());
        return names;
    }

    // Follows the reference in the file's configuration to its target. The cast yields null both
    // for a reference without a target and for a target of another type, so callers check for null
    // before they use the entry.
    static HardwareEntry *designated(FileNode *file)
    {
        ParamLocker locker;
        return dynamic_cast<HardwareEntry *>(file->configRoot()->inspection()->hardwareProfile()->target());
    }
};

TEST_F(LoadedInstrumentTest, aDataFileBringsItsInstrumentForItselfOnce)
{
    record(QStringLiteral("run.utdata"));
    FileNode *file = fileList()->openFile(pathOf(QStringLiteral("run.utdata")));
    // The name depends on the node and not on the data file: a node named N gives recorded_N_.
    // That is why the steps below can expect the same name after each load into this node.
    const QString element = QStringLiteral("recorded_") + file->objectName() + QLatin1Char('_');
    EXPECT_EQ(instrumentNames(), (QStringList{QStringLiteral("TestProfile"), element}));
    HardwareEntry *instrument = designated(file);
    ASSERT_NE(instrument, nullptr);
    {
        ParamLocker locker;
        EXPECT_EQ(instrument->objectName(), element);
        EXPECT_EQ(instrument->serialNumber().value(), QStringLiteral("SN-17"));
        EXPECT_EQ(instrument->entryKind().value(), OtherEntryKind);
    }
    // A second file's configuration does not take it.
    {
        ParamLocker locker;
        FileNode *other = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        // setTarget() reports the refusal by its return value and does not throw. The instrument
        // belongs to the first file, although it stands in the list that both files see.
        EXPECT_FALSE(other->configRoot()->inspection()->hardwareProfile()->setTarget(instrument));
        fileList()->remove(other);
    }

    // One action on the file and the list it must leave. The steps run in order on the same node,
    // each from the state that the one before it left.
    struct Step
    {
        const char *what;
        std::function<void()> act;
        // True when the list must hold the file's element behind TestProfile, false when
        // TestProfile must stand alone.
        bool elementKept;
    };
    // The file is already loaded when the first step runs, so that step checks that a second load
    // replaces the element instead of adding another. The last step removes the node, so no step
    // that uses it can follow.
    const Step steps[] = {
        {"the same file again",
         [&] {
             ParamLocker locker;
             file->load(pathOf(QStringLiteral("run.utdata")));
         },
         true},
        {"a configuration instead",
         [&] {
             ParamLocker locker;
             // Written while the data file is still loaded, so the configuration saved here is the
             // one that came with the recording.
             file->writePropertiesTo(pathOf(QStringLiteral("setup.utcfg")));
             file->load(pathOf(QStringLiteral("setup.utcfg")));
         },
         false},
        {"the data file once more",
         [&] {
             ParamLocker locker;
             file->load(pathOf(QStringLiteral("run.utdata")));
         },
         true},
        {"the file removed",
         [&] {
             ParamLocker locker;
             fileList()->remove(file);
         },
         false},
    };
    // The lock of an action ends with the action, before the names are read. After the last step
    // only the list and the strings made earlier are used, not the node.
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        const QStringList expected = step.elementKept ? QStringList{QStringLiteral("TestProfile"), element}
                                                      : QStringList{QStringLiteral("TestProfile")};
        EXPECT_EQ(instrumentNames(), expected);
    }
}

TEST_F(LoadedInstrumentTest, aConfigurationOfAnInstrumentNotHereTakesTheDefaultOneOrIsRefusedWithoutAny)
{
    record(QStringLiteral("run.utdata"));
    FileNode *file = fileList()->openFile(pathOf(QStringLiteral("run.utdata")));
    const QString setup = pathOf(QStringLiteral("setup.utcfg"));
    {
        // The data file's configuration names the instrument that the data
        // file brought, which goes with the next load.
        ParamLocker locker;
        file->writePropertiesTo(setup);
        file->load(setup);
    }
    HardwareEntry *instrument = designated(file);
    ASSERT_NE(instrument, nullptr);
    // The name recorded_ in the setup finds no entry after the load, and the reference falls back
    // to the one instrument that is left.
    EXPECT_EQ(instrument->objectName(), QStringLiteral("TestProfile"));

    // Without any instrument there is none to take its place.
    ParamLocker locker;
    fileList()->remove(file);
    // Empties the list: the file's own element went when the setup was loaded, so TestProfile was
    // the last entry.
    TestLocalDevice::profiles()->remove(TestLocalDevice::profiles()->child(QStringLiteral("TestProfile")));
    try {
        fileList()->openFile(setup);
        ADD_FAILURE() << "opened";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::FileFormat);
        EXPECT_TRUE(e.message().contains(setup)) << qPrintable(e.message());
        // The message has to give the missing instrument's name as well as the path; the prefix is
        // enough to tell it from TestProfile.
        EXPECT_TRUE(e.message().contains(QLatin1String("recorded_"))) << qPrintable(e.message());
    }
}

TEST_F(LoadedInstrumentTest, aRemovalThatIsRejectedKeepsTheFilesInstrument)
{
    record(QStringLiteral("run.utdata"));
    FileNode *file = fileList()->openFile(pathOf(QStringLiteral("run.utdata")));
    const QStringList before = instrumentNames();
    // Two names, TestProfile and the file's element. With one only, the later comparison would
    // pass without showing that the element survives.
    ASSERT_EQ(before.size(), 2);
    {
        ParamLocker locker;
        fileList()->remove(file);
        // Called under the lock of the removal, while the removal is still pending and can be
        // taken back.
        hmi::param::ParamSys::rejectPendingChanges();
    }
    ParamLocker locker;
    ASSERT_EQ(fileList()->childCount(), 1);
    // The same pointer, so the node itself stays in the list and is not replaced by a newly loaded
    // one.
    EXPECT_EQ(fileList()->childAt(0), file);
    EXPECT_EQ(instrumentNames(), before);
    EXPECT_NE(designated(file), nullptr);
    // Being back in the list is not enough; the configuration has to be working again too.
    EXPECT_FALSE(file->configRoot()->isSuspended());

    // Committed, the removal takes the instrument away.
    fileList()->remove(file);
    // The lock is held to the end of the test, so the removal is committed explicitly before the
    // names are compared.
    hmi::param::ParamSys::commitPendingChanges();
    EXPECT_EQ(instrumentNames(), QStringList{QStringLiteral("TestProfile")});
}

TEST_F(LoadedInstrumentTest, theLinkOfADataFileResetsItsPositionsOncePerStartAndDrivesNothing)
{
    record(QStringLiteral("run.utdata"));
    FileNode *file = fileList()->openFile(pathOf(QStringLiteral("run.utdata")));
    auto *link = dynamic_cast<AcquisitionLink *>(file->liveDataSource());
    {
        ParamLocker locker;
        EncodersConfig *encoders = file->configRoot()->encoders();
        // Two axes with different values other than zero, so that an axis left out or swapped with
        // the other shows in the positions below.
        encoders->setup()->setValue(TwoAxisEncoderSetup);
        encoders->scanAxis()->resetPosition()->setValue(4.0);
        encoders->indexAxis()->resetPosition()->setValue(-1.5);
    }
    // Both spies are connected before the first update(), so that the signals of the first pass
    // are counted.
    QSignalSpy configured(link, &AcquisitionLink::configured);
    QSignalSpy errors(link, &AcquisitionLink::errorOccurred);
    for (int mode : {AcquiringAnalysisState, ShowingLastAnalysisState}) {
        {
            ParamLocker locker;
            AcquisitionMode::setMode(*file->configRoot(), mode);
        }
        // Called directly and after the mode's lock has ended. The loop makes two passes, yet
        // configured() may be emitted only once.
        link->update();
    }
    EXPECT_EQ(configured.count(), 1);
    EXPECT_EQ(errors.count(), 0);
    EXPECT_TRUE(link->isIdle());
    ParamLocker locker;
    EXPECT_DOUBLE_EQ(link->position()->rawScanPosition()->value(), 4.0);
    EXPECT_DOUBLE_EQ(link->position()->rawIndexPosition()->value(), -1.5);
}

TEST_F(LoadedInstrumentTest, aRecordingKeepsTheDesignatedInstrumentAndGoesToTheDataFolder)
{
    const QString dataFolder = pathOf(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    {
        ParamLocker locker;
        static_cast<StringLeaf *>(hmi::param::DeviceRecord::folderEntry(hmi::param::ParamSys::localDevice()->folders()))
            ->setValue(dataFolder);
    }
    FileNode *file = editedFile();
    ParamLocker locker;
    file->setFilePath(pathOf(QStringLiteral("weld.utcfg")));
    // The name is built from the base name of the file's path and a four-digit counter: weld.utcfg
    // gives weld_0000.utdata while the data folder is empty. The folder is the configured one, not
    // the one that holds weld.utcfg.
    EXPECT_EQ(file->nextFreeExportPath(), QDir(dataFolder).filePath(QStringLiteral("weld_0000.utdata")));
    file->openExportStore(QString());
    file->writeExportStore();
    FrameStore *store = file->secondaryFrameStore();
    EXPECT_EQ(store->property(Keys::instrumentVersion()).toUInt(), hclVersion());
    hmi::param::XmlSnapshot settings;
    settings.setContent(store->property(Keys::instrumentSettings()).toByteArray());
    // The root element of the stored settings bears the name of the instrument's entry, so its tag
    // tells which instrument was recorded.
    EXPECT_EQ(settings.documentElement().tagName(), QStringLiteral("TestProfile"));

    // Without a designated instrument the recording's properties fail.
    file->configRoot()->inspection()->hardwareProfile()->setTargetName(QStringLiteral("gone"));
    try {
        file->writeExportStore();
        ADD_FAILURE() << "written";
    } catch (const HException &e) {
        // The code is Internal and not FileFormat, as the fault lies in the state of the program
        // and not in a file that was read.
        EXPECT_EQ(e.code(), HException::Internal);
        EXPECT_TRUE(e.message().contains(store->fileName())) << qPrintable(e.message());
    }
    EXPECT_EQ(takeLoggedErrors().size(), 1) << "the critical line";
}

} // namespace
