// A file opened, saved and opened again keeps what it holds: the gain curves
// of a configuration whose scan computes no beams when it is read, byte for
// byte, and the laws imported into a scan from a law file. An opened file
// holds the probes and scans that its configuration lists, and a new
// configuration's where it lists none.
#include "config/scan/esbtthreelaws.h"
#include "filefixture.h"

#include "document/files/documentpropertykeys.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/inspection/focallawsourceparam.h"
#include "config/inspection/inspectionconfig.h"
#include "config/inspection/lawdatafile.h"
#include "config/probe/probelist.h"
#include "config/processing/processingnodeb.h"
#include "config/processing/processingresult.h"
#include "config/processing/processingresultcache.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/importedsequencenode.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/blobnode.h"

#include "common/loggederrors.h"
#include "config/scan/fixedbeamssolver.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <functional>
#include <vector>

namespace {

namespace Keys = DocumentPropertyKeys;
using hmi::param::Leaf;
using hmi::param::ParamLocker;

// Every word of the laws, in order.
std::vector<std::int64_t> wordsOf(const LawRecords &laws)
{
    std::vector<std::int64_t> words;
    for (const LawRecord &law : laws) {
        for (const LawRecordHalf *half : {&law.transmit, &law.receive}) {
            words.insert(words.end(), {half->shift, half->usedElements, half->firstElement});
            words.insert(words.end(), half->delays.cbegin(), half->delays.cend());
        }
        words.push_back(law.value);
    }
    return words;
}

class ReopenedFileTest : public FileFixture
{
protected:
    static KindTaggedNode *firstScan(FileNode *file)
    {
        return static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0));
    }
    static ProcessingNodeB *gainCurves(FileNode *file)
    {
        return static_cast<ProcessingNodeB *>(firstScan(file)->child(QStringLiteral("processingNodeA")));
    }

    FileNode *saveAs(FileNode *file, const QString &name)
    {
        ParamLocker locker;
        file->setFilePath(pathOf(name));
        file->save();
        return file;
    }
    static FileNode *open(const QString &path) { return fileList()->openFile(path); }

    // The gain curves' element as the file stores it.
    QString storedCurves(const QString &name) const
    {
        const FrameStore store(pathOf(name), FrameStore::OpenReadOnly);
        QDomDocument configuration;
        if (!configuration.setContent(store.property(Keys::configuration()).toByteArray()))
            return QString();
        const QDomNodeList found = configuration.elementsByTagName(QStringLiteral("processingNodeA"));
        QString text;
        QTextStream stream(&text);
        if (!found.isEmpty())
            found.at(0).save(stream, 1);
        return text;
    }

    FixedBeamsSolver solver;
    ScopedRayPathSolver installed{&solver};
};

TEST_F(ReopenedFileTest, theGainCurvesOfAScanWithoutBeamsSurviveOpenSaveAndReopen)
{
    solver.setBeamCount(16);
    FileNode *edited = editedFile();
    {
        ParamLocker locker;
        ASSERT_EQ(firstScan(edited)->beamCount(), 16);
        ProcessingNodeB *node = gainCurves(edited);
        for (int beam : {3, 12}) {
            const QSharedPointer<ProcessingResult> result = node->editableResult(beam);
            result->addPoint(1.0, node->source()->indexOf(1.0), 2.0 * beam);
        }
    }
    // From now on the scan's beams cannot be computed, as when a change of
    // the part leaves a probe's placement invalid: the open file keeps the
    // beams it has, a file opened computes none.
    solver.positions.clear();
    solver.status.code = 3;
    saveAs(edited, QStringLiteral("first.utcfg"));
    const QString written = storedCurves(QStringLiteral("first.utcfg"));
    ASSERT_TRUE(written.contains(QStringLiteral("beam=\"12\""))) << qPrintable(written);

    FileNode *opened = open(pathOf(QStringLiteral("first.utcfg")));
    {
        ParamLocker locker;
        ASSERT_EQ(firstScan(opened)->beamCount(), 0);
        QString message;
        EXPECT_FALSE(
            static_cast<BeamRecordTable *>(firstScan(opened)->scanParameters()->beamRecords())->checkValid(&message))
            << "the configuration is invalid";
        EXPECT_EQ(gainCurves(opened)->cache()->keys(), (QList<int>{3, 12}));
    }
    saveAs(opened, QStringLiteral("second.utcfg"));
    EXPECT_EQ(storedCurves(QStringLiteral("second.utcfg")), written);
    {
        ParamLocker locker;
        fileList()->remove(opened);
    }

    solver.setBeamCount(16);
    solver.status.code = 0;
    FileNode *valid = open(pathOf(QStringLiteral("second.utcfg")));
    ParamLocker locker;
    ASSERT_EQ(firstScan(valid)->beamCount(), 16);
    ProcessingNodeB *node = gainCurves(valid);
    for (int beam : {3, 12}) {
        ASSERT_TRUE(node->hasResult(beam)) << beam;
        EXPECT_FALSE(node->result(beam)->isDerived()) << beam;
        EXPECT_EQ(node->result(beam)->curvePoints().first().value, 2.0 * beam) << beam;
    }
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(ReopenedFileTest, lawsImportedFromALawFileSurviveOpenSaveAndReopen)
{
    const QString lawFile = pathOf(QStringLiteral("weld.law"));
    {
        QFile file(lawFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(esbtThreeLaws());
    }
    FileNode *edited = editedFile();
    std::vector<std::int64_t> imported;
    {
        ParamLocker locker;
        ConfigRoot *config = edited->configRoot();
        hmi::param::Param *probe = config->probes()->childAt(0);
        static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim2")))->setValueFromVariant(1u);
        static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(16u);
        config->inspection()->focalLawsSource()->setValue(FocalLawSourceParam::kScanImportedLaws);
        KindTaggedNode *scan = firstScan(edited);
        ASSERT_TRUE(readNodeFromFile(static_cast<BlobNode *>(scan->child(QStringLiteral("sequenceBlob"))), lawFile));
        static_cast<Leaf *>(scan->child(QStringLiteral("esbtFilename")))
            ->setValueFromVariant(QStringLiteral("weld.law"));
        scan->scanParameters()->sequenceImportedFlag()->setValue(true);
    }
    {
        ParamLocker locker;
        ASSERT_TRUE(firstScan(edited)->scanParameters()->hasImportedSequence());
        imported = wordsOf(firstScan(edited)->scanParameters()->importedSequence()->lawRecords());
        ASSERT_EQ(firstScan(edited)->scanParameters()->importedSequence()->lawRecords().size(), 3);
    }
    // The law file is read at the import only.
    QFile::remove(lawFile);
    saveAs(edited, QStringLiteral("first.utcfg"));

    FileNode *opened = open(pathOf(QStringLiteral("first.utcfg")));
    saveAs(opened, QStringLiteral("second.utcfg"));
    {
        ParamLocker locker;
        fileList()->remove(opened);
    }
    FileNode *reopened = open(pathOf(QStringLiteral("second.utcfg")));
    ParamLocker locker;
    KindTaggedNode *scan = firstScan(reopened);
    EXPECT_EQ(static_cast<Leaf *>(scan->child(QStringLiteral("esbtFilename")))->variantValue().toString(),
              QStringLiteral("weld.law"));
    ASSERT_TRUE(scan->scanParameters()->hasImportedSequence());
    EXPECT_EQ(wordsOf(scan->scanParameters()->importedSequence()->lawRecords()), imported);
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

// The names of a list's elements.
QStringList elementNames(hmi::param::Param *list)
{
    QStringList names;
    for (const hmi::param::Param *element : list->children())
        names << element->objectName();
    return names;
}

// The configuration with the names that the program gives new elements
// made the same, so that two roots that made them at other times compare.
QByteArray withoutMadeNames(QByteArray xml)
{
    static const QRegularExpression made(QStringLiteral("\\b(BeamScan|entry)\\d+\\b"));
    return QString::fromUtf8(xml).replace(made, QStringLiteral("\\1")).toUtf8();
}

TEST_F(ReopenedFileTest, anOpenedFileHoldsTheProbesAndScansItsConfigurationLists)
{
    const auto withoutSection = [](const QString &section, bool keepEmpty) {
        return [section, keepEmpty](QDomDocument &configuration) {
            QDomElement element = configuration.documentElement().firstChildElement(section);
            ASSERT_FALSE(element.isNull());
            if (!keepEmpty) {
                configuration.documentElement().removeChild(element);
                return;
            }
            while (!element.firstChild().isNull())
                element.removeChild(element.firstChild());
        };
    };
    const struct
    {
        const char *name;
        std::function<void(QDomDocument &)> change;
        // -1: those of the file.
        int probes;
        int scans;
        // Whether the configuration is the one of a node that made a new
        // configuration's probe and scan before the load. A new scan made
        // before the file's probes were read loses its transmitting probe
        // with the new probe; the opened file's scan fires the file's first.
        bool asMadeFirst;
    } cases[] = {
        {"both lists", [](QDomDocument &) {}, -1, -1, true},
        {"no list of scans", withoutSection(QStringLiteral("scans"), false), -1, 1, false},
        {"an empty list of scans", withoutSection(QStringLiteral("scans"), true), -1, 0, true},
        {"no list of probes", withoutSection(QStringLiteral("probes"), false), 1, -1, true},
    };
    writeValidFile(QStringLiteral("written.utcfg"));
    QStringList writtenProbes;
    QStringList writtenScans;
    {
        FileNode *written = fileList()->openFile(pathOf(QStringLiteral("written.utcfg")));
        ParamLocker locker;
        writtenProbes = elementNames(written->configRoot()->probes());
        writtenScans = elementNames(written->configRoot()->scans());
        fileList()->remove(written);
    }
    ASSERT_EQ(writtenProbes.size(), 2);
    ASSERT_EQ(writtenScans.size(), 1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = pathOf(
            QStringLiteral("%1.utcfg").arg(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_'))));
        ASSERT_TRUE(QFile::copy(pathOf(QStringLiteral("written.utcfg")), path));
        {
            FrameStore store(path, FrameStore::OpenReadWrite);
            QDomDocument configuration;
            ASSERT_TRUE(configuration.setContent(store.property(Keys::configuration()).toByteArray()));
            c.change(configuration);
            store.setProperty(Keys::configuration(), configuration.toByteArray(1));
            store.flush();
        }
        FileNode *opened = fileList()->openFile(path);
        // A node that made a new configuration's probe and scan before the
        // load, as a node outside the list of open files does.
        FileNode *madeFirst = nullptr;
        {
            ParamLocker locker;
            madeFirst = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        }
        madeFirst->load(path);
        ParamLocker locker;
        const QStringList probes = elementNames(opened->configRoot()->probes());
        const QStringList scans = elementNames(opened->configRoot()->scans());
        if (c.probes < 0) {
            EXPECT_EQ(probes, writtenProbes);
        } else {
            EXPECT_EQ(probes.size(), c.probes);
            EXPECT_FALSE(writtenProbes.contains(probes.value(0)));
        }
        if (c.scans < 0) {
            EXPECT_EQ(scans, writtenScans);
        } else {
            EXPECT_EQ(scans.size(), c.scans);
        }
        const QString openedXml = QString::fromUtf8(withoutMadeNames(configurationXml(opened)));
        const QString madeFirstXml = QString::fromUtf8(withoutMadeNames(configurationXml(madeFirst)));
        if (c.asMadeFirst) {
            EXPECT_EQ(openedXml, madeFirstXml);
        } else {
            const ScanConfig *made = opened->configRoot()->scans()->childListOf().value(0)->scanParameters();
            EXPECT_EQ(made->probeNameTx()->targetName(), probes.value(0));
            EXPECT_EQ(made->probeNameRx()->targetName(), probes.value(0));
        }
        fileList()->remove(opened);
        fileList()->remove(madeFirst);
    }
}

} // namespace
