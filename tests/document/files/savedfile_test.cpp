// A file saved and opened again: the configuration with its lists and
// references, the session layout and, for a data file, the recorded frames
// and the recording's identity come back; the document properties are
// written with their keys and types.
#include "filefixture.h"

#include "document/files/documentpropertykeys.h"
#include "document/store/framestore.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/inspection/encoderboundleaves.h"
#include "config/inspection/inspectionconfig.h"
#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probelist.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"

#include "common/probewedge.h"
#include "hcl/hcllayer.h"
#include "param/core/paramlocker.h"
#include "param/enums/encodersetup.h"
#include "param/values/blobnode.h"
#include "param/values/boolleaf.h"
#include "param/values/datetimeleaf.h"
#include "param/values/stringleaf.h"

#include <QDomDocument>

namespace {

namespace Keys = DocumentPropertyKeys;
using hmi::param::ParamLocker;

// Makes files from the fixture's edited node in two ways, as a configuration through save and as a
// recording through the export store, and then reads them back. Most tests open the file as a
// second node and compare its configuration XML and values with the node that wrote it; others
// look at the stored properties through a FrameStore of their own. Nodes are edited under a
// ParamLocker, and openFile is called with none held. The node that recorded a file still has its
// store open afterwards, unless the test closes it.
class SavedFileTest : public FileFixture
{
protected:
    // The edited file saved as a configuration file.
    FileNode *savedConfiguration(const QString &name)
    {
        FileNode *file = editedFile();
        ParamLocker locker;
        file->setFilePath(pathOf(name));
        file->save();
        return file;
    }

    // The edited file recorded into a data file of three frames.
    FileNode *recordedData(const QString &name)
    {
        FileNode *file = editedFile();
        ParamLocker locker;
        file->openExportStore(pathOf(name));
        FrameStore *store = file->secondaryFrameStore();
        // The keys are written out of order and with gaps, so that the tests can tell a key from a
        // position.
        for (qint64 key : {4, 0, 9})
            store->writeFrame(key, frameOf(key));
        // Writes the document's properties beside the frames. The flush then brings both to the
        // disk, where another store can read them while this one stays open.
        file->writeExportStore();
        store->flush();
        return file;
    }

    // Derives each byte from key and position, so that swapped, shifted or cut frames show. Key 4
    // starts with 124, 131, 138; key 9 starts with 279 & 0xff, that is 23. Key 0 starts with a
    // zero byte, which would reveal any handling of frames as text.
    static QByteArray frameOf(qint64 key)
    {
        QByteArray bytes(64, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((key * 31 + i * 7) & 0xff);
        return bytes;
    }
};

TEST_F(SavedFileTest, aConfigurationFileOpensWithEveryValueOfTheSavedOne)
{
    FileNode *saved = savedConfiguration(QStringLiteral("setup.utcfg"));
    FileNode *opened = fileList()->openFile(pathOf(QStringLiteral("setup.utcfg")));

    ParamLocker locker;
    // A node with a new configuration serves as the contrast: if the edited one looked the same,
    // the equality below would hold even for a file that lost every edit.
    const QByteArray fresh = configurationXml(static_cast<FileNode *>(fileList()->append(FileNode::typeName())));
    ASSERT_NE(configurationXml(saved), fresh) << "the edits show in the configuration";
    EXPECT_EQ(configurationXml(opened), configurationXml(saved));
    // The length is given because the bytes hold a zero: 6 letters, the zero and 5 letters make
    // 12. Without it the array would end after "layout".
    EXPECT_EQ(opened->sessionLayout()->data(), QByteArray("layout\0bytes", 12));
    EXPECT_EQ(opened->secondAuxiliary()->data(), QByteArray("second"));
    EXPECT_TRUE(opened->firstAuxiliary()->data().isEmpty());
    EXPECT_FALSE(opened->hasAcquisitionData());
    EXPECT_TRUE(opened->recordingDateLeaf()->value().isNull());
    EXPECT_EQ(opened->savedSystemTextLeaf()->value(), FileNode::systemText());
    EXPECT_EQ(opened->filePath(), pathOf(QStringLiteral("setup.utcfg")));
    // Loading sets many values, yet the opened node must count as neither changed nor still
    // loading.
    EXPECT_FALSE(opened->modifiedFlag()->value());
    EXPECT_FALSE(opened->loadingFlag()->value());
}

TEST_F(SavedFileTest, scansProbesAndWedgesOfSeveralTypesOpenAsTheTypesSavedWithTheirReferences)
{
    FileNode *saved = editedFile();
    {
        ParamLocker locker;
        ConfigRoot *config = saved->configRoot();
        config->part()->thickness()->setValue(22.5);
        config->encoders()->setup()->setValue(OneAxisEncoderSetup);
        config->encoders()->scanAxis()->step()->setValue(2.0);
        auto *probe = static_cast<ProbeConfig *>(config->probes()->append(ProbeVariantBeta::typeName()));
        // The class is chosen before the height is set, so that the height goes to the wedge that
        // is saved.
        setProbeWedgeClass(probe, WedgeVariantAlpha::typeName());
        probe->wedge()->height()->setValue(31.0);
        // The configuration's own first scan is a sector scan.
        auto *second = dynamic_cast<KindTaggedNode *>(config->scans()->append(SettingsGroupBeta::typeName()));
        ASSERT_NE(second, nullptr);
        // The reference is set by the probe's name, so the opened file has to find its own probe
        // of that name.
        second->scanParameters()->probeNameTx()->setValue(probe->objectName());
    }
    {
        ParamLocker locker;
        saved->setFilePath(pathOf(QStringLiteral("setup.utcfg")));
        saved->save();
    }
    FileNode *opened = fileList()->openFile(pathOf(QStringLiteral("setup.utcfg")));

    ParamLocker locker;
    EXPECT_EQ(configurationXml(opened), configurationXml(saved));
    ConfigRoot *config = opened->configRoot();
    EXPECT_EQ(config->part()->thickness()->value(), 22.5);
    EXPECT_EQ(config->encoders()->setup()->value(), OneAxisEncoderSetup);
    EXPECT_EQ(config->encoders()->scanAxis()->step()->value(), 2.0);

    const QList<hmi::param::Param *> probes = config->probes()->children();
    ASSERT_EQ(probes.size(), saved->configRoot()->probes()->children().size());
    // The checked cast gives null for a probe that came back as another type, and the assertion
    // stops the test before it is used.
    auto *probe = dynamic_cast<ProbeVariantBeta *>(probes.last());
    ASSERT_NE(probe, nullptr) << "the probe keeps its type";
    ASSERT_EQ(probe->wedgeList()->children().size(), 1);
    EXPECT_NE(dynamic_cast<WedgeVariantAlpha *>(probe->wedge()), nullptr) << "the wedge keeps its type";
    EXPECT_EQ(probe->wedge()->height()->value(), 31.0);

    const QList<hmi::param::Param *> scans = config->scans()->children();
    ASSERT_EQ(scans.size(), 2);
    EXPECT_NE(dynamic_cast<BeamScan *>(scans.at(0)), nullptr);
    auto *second = dynamic_cast<SettingsGroupBeta *>(scans.at(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->scanKind(), 2);
    // Compared by address with the opened node's probe, so a reference that still led to the saved
    // node's probe would fail.
    EXPECT_EQ(second->scanParameters()->probeNameTx()->target(), probe) << "the reference designates the opened probe";
    // The first scan must still designate the first probe, which rules out that all references
    // simply fall to one probe.
    EXPECT_EQ(dynamic_cast<KindTaggedNode *>(scans.at(0))->scanParameters()->probeNameTx()->target(), probes.first());
}

TEST_F(SavedFileTest, aDataFileOpensWithItsFramesByteForByte)
{
    FileNode *recorded = recordedData(QStringLiteral("run.utdata"));
    FileNode *opened = fileList()->openFile(pathOf(QStringLiteral("run.utdata")));

    ParamLocker locker;
    FrameStore *store = opened->frameStore();
    ASSERT_EQ(store->frameCount(), 3);
    // Read in another order than written, so each frame must be found by its key.
    for (qint64 key : {0, 4, 9})
        EXPECT_EQ(store->readFrame(key), frameOf(key)) << key;
    // Key 1 lies in the gap between 0 and 4 and must read as empty, not as a neighbouring frame.
    EXPECT_TRUE(store->readFrame(1).isEmpty());
    EXPECT_TRUE(opened->hasAcquisitionData());
    // The flag follows the file's kind; every section reads back as written.
    for (const char *section : {"part", "encoders", "probes", "scans", "productId"})
        EXPECT_EQ(sectionXml(opened, QLatin1String(section)), sectionXml(recorded, QLatin1String(section))) << section;
    EXPECT_FALSE(opened->recordingDateLeaf()->value().isNull());
    EXPECT_EQ(opened->recordingSystemTextLeaf()->value(), FileNode::systemText());
    EXPECT_EQ(opened->sessionLayout()->data(), QByteArray("layout\0bytes", 12));
}

TEST_F(SavedFileTest, aDataFileOpensWithTheCountOfItsRecordedFramesWhateverItsEncoders)
{
    for (int setup : {0, 1}) {
        SCOPED_TRACE(setup);
        const QString name = QStringLiteral("run%1.utdata").arg(setup);
        {
            // The recording node is edited in a scope of its own, so that its locker is released
            // before the file is opened.
            FileNode *recorded = editedFile();
            ParamLocker locker;
            EncodersConfig *encoders = recorded->configRoot()->encoders();
            encoders->setup()->setValue(FourWayChoiceK(setup));
            recorded->openExportStore(pathOf(name));
            for (qint64 key : {4, 0, 9})
                recorded->secondaryFrameStore()->writeFrame(key, frameOf(key));
            recorded->writeExportStore();
            recorded->secondaryFrameStore()->flush();
        }
        FileNode *opened = fileList()->openFile(pathOf(name));
        ParamLocker locker;
        EXPECT_EQ(opened->configRoot()->encoders()->setupValue(), setup);
        // Three frames under the keys 0, 4 and 9 count as 3. A count taken from the highest key
        // would give 10.
        EXPECT_EQ(opened->configRoot()->inspection()->encodedFrameCount()->value(), 3u);
    }
}

TEST_F(SavedFileTest, theDocumentPropertiesAreWrittenWithTheirKeysAndTypes)
{
    savedConfiguration(QStringLiteral("setup.utcfg"));
    recordedData(QStringLiteral("run.utdata"));

    struct PropertyRow
    {
        QString key;
        int type;
        // True for properties that only a data file may hold.
        bool dataOnly;
    };
    // With the two keys that the store adds itself, a configuration file must hold 7 + 2 = 9
    // properties and a data file 11 + 2 = 13.
    const PropertyRow rows[] = {
        {Keys::writerVersion(), QMetaType::QString, false},
        {Keys::savedSystemText(), QMetaType::QString, false},
        {Keys::formatVersion(), QMetaType::LongLong, false},
        {Keys::configuration(), QMetaType::QByteArray, false},
        {Keys::firstAuxiliary(), QMetaType::QByteArray, false},
        {Keys::sessionLayout(), QMetaType::QByteArray, false},
        {Keys::secondAuxiliary(), QMetaType::QByteArray, false},
        {Keys::instrumentVersion(), QMetaType::UInt, true},
        {Keys::instrumentSettings(), QMetaType::QByteArray, true},
        {Keys::recordingDate(), QMetaType::QDateTime, true},
        {Keys::recordingSystemText(), QMetaType::QString, true},
    };
    for (const bool data : {false, true}) {
        const FrameStore store(pathOf(data ? QStringLiteral("run.utdata") : QStringLiteral("setup.utcfg")),
                               FrameStore::OpenReadOnly);
        QStringList expectedKeys{FrameStore::saveDateKey(), FrameStore::recordSizeKey()};
        for (const PropertyRow &row : rows) {
            if (row.dataOnly && !data)
                continue;
            expectedKeys << row.key;
            // The stored type is compared, because a converting read such as toUInt would also
            // accept a number kept as text. A missing key has no valid type and fails here too.
            EXPECT_EQ(store.property(row.key).userType(), row.type) << qPrintable(row.key) << " data " << data;
        }
        expectedKeys.sort();
        // The whole list is compared, so an additional key fails as much as a missing one, for
        // example a recording date in a configuration file.
        EXPECT_EQ(store.properties().keys(), expectedKeys) << "data " << data;
        EXPECT_EQ(store.property(Keys::formatVersion()).toLongLong(), 11);
        QDomDocument configuration;
        ASSERT_TRUE(configuration.setContent(store.property(Keys::configuration()).toByteArray()));
        EXPECT_EQ(configuration.documentElement().tagName(), QStringLiteral("config"));
        if (data) {
            EXPECT_EQ(store.property(Keys::instrumentVersion()).toUInt(), hclVersion());
            EXPECT_EQ(store.property(Keys::recordingDate()).toDateTime().timeSpec(), Qt::UTC);
        }
    }
}

TEST_F(SavedFileTest, savingAConfigurationDropsForeignPropertiesWhileADataFileKeepsThem)
{
    savedConfiguration(QStringLiteral("setup.utcfg"));
    FileNode *data = recordedData(QStringLiteral("run.utdata"));
    {
        ParamLocker locker;
        // The recording node's store is closed before the file is opened for writing by another
        // store below.
        data->secondaryFrameStore()->close();
    }
    for (const QString &name : {QStringLiteral("setup.utcfg"), QStringLiteral("run.utdata")}) {
        FrameStore store(pathOf(name), FrameStore::OpenReadWrite);
        store.setProperty(QStringLiteral("foreign"), QStringLiteral("left by another program"));
        store.flush();
    }
    for (const QString &name : {QStringLiteral("setup.utcfg"), QStringLiteral("run.utdata")}) {
        FileNode *opened = fileList()->openFile(pathOf(name));
        // Saved in place under its own path and without an edit, so any difference in the
        // properties comes from the save itself.
        opened->save();
        const FrameStore store(pathOf(name), FrameStore::OpenReadOnly);
        // One expectation serves both files: the property must be gone from the configuration file
        // and still be there in the data file.
        EXPECT_EQ(store.property(QStringLiteral("foreign")).isValid(), name.endsWith(QLatin1String("utdata")))
            << qPrintable(name);
        EXPECT_TRUE(store.property(Keys::configuration()).isValid());
        if (name.endsWith(QLatin1String("utdata"))) {
            EXPECT_EQ(store.property(Keys::instrumentVersion()).toUInt(), hclVersion()) << "recorded ones kept";
            EXPECT_EQ(store.frameCount(), 3);
        }
    }
}

TEST_F(SavedFileTest, aSecondExportStoreDiscardsTheFirstOnesFile)
{
    FileNode *file = savedConfiguration(QStringLiteral("setup.utcfg"));
    ParamLocker locker;
    const QString first = file->nextFreeExportPath();
    EXPECT_EQ(first, pathOf(QStringLiteral("setup_0000.utdata")));
    file->openExportStore(QString());
    file->secondaryFrameStore()->writeFrame(1, QByteArray(8, 'x'));
    file->secondaryFrameStore()->flush();
    // The next number shows that the first export file now exists on disk, without which the check
    // that it is gone would prove nothing.
    EXPECT_EQ(file->nextFreeExportPath(), pathOf(QStringLiteral("setup_0001.utdata")));
    file->openExportStore(pathOf(QStringLiteral("other.utdata")));
    EXPECT_FALSE(QFileInfo::exists(first));
    // Discarding must delete the second file as well and leave the store without a name.
    file->discardExportStore();
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("other.utdata"))));
    EXPECT_TRUE(file->secondaryFrameStore()->fileName().isEmpty());
}

} // namespace
