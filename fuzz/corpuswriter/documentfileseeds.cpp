/*
 * Makes configuration and data files with a real FileNode and writes them as seeds, mostly for the
 * document_file target. writeDocumentFileSeeds first sets up the global state the files depend on:
 * product profile, preferences, device list and a local instrument. Under the parameter lock,
 * writeDocumentFileSeedsOf then saves one base configuration and one recording. Some helpers copy
 * the base file and edit its stored configuration through a FrameStore; others change the live
 * node and save again. The base file must therefore be on disk before the copying helpers run, and
 * changes to the node carry over into whatever is saved from it later.
 */
#include "corpusseeds.h"

#include "seedwriting.h"

#include "fuzzenvironment.h"

#include "config/configroot.h"
#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"
#include "config/preferences.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probelist.h"
#include "config/referenceascanlist.h"
#include "config/registeredtypes.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/beamscanparams.h"
#include "config/scantypes/scantypes.h"
#include "document/filenode.h"
#include "document/files/documentpropertykeys.h"
#include "document/store/framestore.h"
#include "hcl/hcllayer.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/core/xmlsnapshot.h"
#include "param/devices/devicefolderlist.h"
#include "param/devices/devicelist.h"
#include "param/devices/devicerecord.h"
#include "param/devices/deviceworkerthread.h"
#include "param/devices/hardwareentry.h"
#include "param/devices/hardwareentrylist.h"
#include "param/enums/encodersetup.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/hardwareentrykind.h"
#include "param/values/stringleaf.h"
#include "support/productprofile.h"
#include "tests/common/probewedge.h"

#include <QByteArray>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace hmi::param;

namespace corpuswriter {

namespace {

// Two phased-array probes of 32 elements sharing elements 16 to 31, which
// the file's checks judge on loading.
void writeOverlappingProbesSeed(const QString &target, const QString &folder)
{
    FileNode file(nullptr, QStringLiteral("probes"));
    ProbeList *probes = file.configRoot()->probes();
    // Only the missing probes are appended, as a new configuration may already hold some. The
    // check in the loop below also covers a probe that was there before and is of another kind.
    while (probes->childCount() < 2)
        probes->append(ProbeVariantAlpha::typeName());
    for (int i : {0, 1}) {
        auto *probe = static_cast<ProbeConfig *>(probes->childAt(i));
        qobject_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(32u);
        // The first probe takes elements 0 to 31 and the second 16 to 47, which gives the shared
        // range 16 to 31.
        qobject_cast<Leaf *>(probe->child(QStringLiteral("firstElement")))->setValueFromVariant(i * 16u);
        // The values are read back through the probe itself. If one was not taken, the run ends
        // here, as the seed would no longer show an overlap.
        if (probe->isConventional() || probe->firstElement() != i * 16u || probe->elementTotal() != 32u) {
            std::fprintf(stderr, "The overlapping probes are not made as asked\n");
            std::exit(1);
        }
    }
    const QString path = QDir(folder).filePath(QStringLiteral("overlapping_probes.utcfg"));
    file.writePropertiesTo(path);
    QFile input(path);
    input.open(QIODevice::ReadOnly);
    // The leading zero is the same kind byte that fileSeed puts before a configuration.
    writeSeed(target, QStringLiteral("overlapping_probes.utcfg"), QByteArray(1, char(0)) + input.readAll());
}

// The file behind the byte that chooses the kind: 0 a configuration, 1 a data
// file.
QByteArray fileSeed(char kind, const QString &path)
{
    QFile input(path);
    input.open(QIODevice::ReadOnly);
    return QByteArray(1, kind) + input.readAll();
}

// The configuration in both shapes of the XML limits.
void writeShapedConfigurationSeeds(const QString &target, const QString &folder, const QString &configPath)
{
    for (const bool deep : {true, false}) {
        const QString shapedPath = QDir(folder).filePath(QStringLiteral("shaped.utcfg"));
        // QFile::copy does not overwrite an existing file. Without the removal, the second round
        // would put its shape on top of the first one's result.
        QFile::remove(shapedPath);
        QFile::copy(configPath, shapedPath);
        {
            // The store lives in a block of its own, so it is flushed and gone before fileSeed
            // reads the file from disk.
            FrameStore store(shapedPath, FrameStore::OpenExisting);
            const QByteArray configuration = store.property(DocumentPropertyKeys::configuration()).toByteArray();
            store.setProperty(DocumentPropertyKeys::configuration(), withInnerShape(configuration, deep));
            store.flush();
        }
        QString name = deep ? deepSeedName() : wideSeedName();
        // The shape names are made for XML seeds; here the same shape sits inside a whole
        // configuration file, so the ending changes with it.
        name.replace(QStringLiteral(".xml"), QStringLiteral(".utcfg"));
        writeSeed(target, name, fileSeed(0, shapedPath));
    }
}

// Probe lists that the open refuses: more probes than the list holds,
// refused before one is built, and a fourth probe whose element states
// cannot be read.
void writeRefusedProbeSeeds(const QString &target, const QString &folder, const QString &configPath)
{
    // Makes one seed from a fresh copy of the base file: parses its configuration, hands the
    // probes element to edit and stores the result. QDomElement is a handle to shared data, so
    // edit changes the document although it takes the element by value.
    const auto writeProbesSeed = [&](const QString &name, const std::function<void(QDomElement)> &edit) {
        const QString editedPath = QDir(folder).filePath(QStringLiteral("probes.utcfg"));
        QFile::remove(editedPath);
        QFile::copy(configPath, editedPath);
        {
            FrameStore store(editedPath, FrameStore::OpenExisting);
            QDomDocument document;
            document.setContent(store.property(DocumentPropertyKeys::configuration()).toByteArray());
            edit(document.documentElement().firstChildElement(QStringLiteral("probes")));
            // An indent of -1 adds no line breaks or spaces between the elements.
            store.setProperty(DocumentPropertyKeys::configuration(), document.toByteArray(-1));
            store.flush();
        }
        writeSeed(target, name, fileSeed(0, editedPath));
    };
    writeProbesSeed(QStringLiteral("probes_5000_empty_refused.utcfg"), [](QDomElement probes) {
        while (probes.hasChildNodes())
            probes.removeChild(probes.firstChild());
        // The entries are named entry0 to entry4999 and carry nothing but a version, which keeps
        // the seed small for its number of probes.
        for (int i = 0; i < 5000; ++i) {
            QDomElement entry = probes.ownerDocument().createElement(QStringLiteral("entry%1").arg(i));
            entry.setAttribute(QStringLiteral("ver"), QStringLiteral("9"));
            probes.appendChild(entry);
        }
    });
    writeProbesSeed(QStringLiteral("probe_four_of_four_damaged_refused.utcfg"), [](QDomElement probes) {
        const QDomElement first = probes.firstChildElement();
        QDomElement last = first;
        for (int i = 1; i < 4; ++i) {
            // Each copy is taken from the first probe and renamed after it, so a first tag p would
            // be followed by p_1, p_2 and p_3. After the loop, last is the third copy.
            last = probes.appendChild(first.cloneNode(true)).toElement();
            last.setTagName(first.tagName() + QStringLiteral("_%1").arg(i));
        }
        // Only the last probe is damaged, so the three before it stay as the base file has them
        // and the refusal comes late in the list.
        QDomElement states = last.firstChildElement(QStringLiteral("elementStates"));
        while (states.hasChildNodes())
            states.removeChild(states.firstChild());
        states.appendChild(probes.ownerDocument().createTextNode(QStringLiteral("0120")));
    });
}

// A recording whose instrument settings an older version wrote, read in
// the relaxed scope of a data file.
void writeOlderInstrumentSeed(const QString &target, const QString &folder, FileNode &file)
{
    const QString olderPath = QDir(folder).filePath(QStringLiteral("older_instrument.utdata"));
    // From here on the node's secondary store is this new file, no longer the one the caller
    // recorded into.
    file.openExportStore(olderPath);
    file.secondaryFrameStore()->writeFrame(0, QByteArray(16, 'z'));
    file.writeExportStore();
    // The cast needs the profile reference to lead to a HardwareEntry; writeDocumentFileSeeds
    // creates such an entry before any file node is made.
    auto *instrument = static_cast<HardwareEntry *>(file.configRoot()->inspection()->hardwareProfile()->target());
    QByteArray settings = XmlSnapshot(instrument, XmlIdentity).toByteArray(2);
    // The closing quote belongs to the search text: for version 2 it finds ver="2" but not
    // ver="25". Only the first match is replaced below, so versions further down in the settings
    // stay as they were.
    const QByteArray version = QByteArray("ver=\"") + QByteArray::number(instrument->version()) + '"';
    const int at = settings.indexOf(version);
    if (at >= 0)
        settings.replace(at, version.size(), QByteArray("ver=\"1\""));
    // The settings are set after writeExportStore, so nothing later in this function writes over
    // them. The flush is needed because fileSeed reads the file from disk while the node still has
    // the store open.
    file.secondaryFrameStore()->setProperty(DocumentPropertyKeys::instrumentSettings(), settings);
    file.secondaryFrameStore()->flush();
    writeSeed(target, QStringLiteral("older_instrument.utdata"), fileSeed(1, olderPath));
}

// List elements of other types than their lists' defaults, read back by
// the type names saved with them.
void writeTypedElementSeeds(const QString &target, const QString &folder, FileNode &file)
{
    // What is appended here stays in the caller's configuration. The second file below therefore
    // holds the typed elements as well as the sweep.
    ConfigRoot *config = file.configRoot();
    auto *probe = static_cast<ProbeConfig *>(config->probes()->append(ProbeVariantBeta::typeName()));
    setProbeWedgeClass(probe, WedgeVariantAlpha::typeName());
    config->scans()->append(BeamScan::typeName());
    config->scans()->append(SettingsGroupBeta::typeName());
    addReferenceAScan(config->referenceAScans(), QStringLiteral("weld.csv"), {-3, 0, 7});
    const QString typedPath = QDir(folder).filePath(QStringLiteral("typed.utcfg"));
    file.writePropertiesTo(typedPath);
    writeSeed(target, QStringLiteral("typed_elements.utcfg"), fileSeed(0, typedPath));

    // A beam scan whose angular sweep differs from its first values.
    auto *beams = static_cast<BeamScan *>(config->scans()->append(BeamScan::typeName()));
    // The span from 35 to 62.5 is 27.5, which is about 18.3 times 1.5, so it does not divide
    // evenly by the resolution.
    beams->scanParameters()->startAngle()->setValue(35.0);
    beams->scanParameters()->stopAngleUser()->setValue(62.5);
    beams->scanParameters()->angularResolution()->setValue(1.5);
    const QString sweepPath = QDir(folder).filePath(QStringLiteral("sweep.utcfg"));
    file.writePropertiesTo(sweepPath);
    writeSeed(target, QStringLiteral("beam_sweep.utcfg"), fileSeed(0, sweepPath));
}

// Two encoded axes whose resolutions no count can be derived from: the open
// refuses them with the axis named and keeps the default.
void writeUnusableResolutionSeeds(const QString &target, const QString &folder, const QString &configPath)
{
    // The resolutions are kept as text because they go straight into an XML attribute, past the
    // setters of the parameter tree.
    const struct
    {
        const char *name;
        const char *resolution;
    } seeds[] = {
        {"resolution_zero_refused.utcfg", "0"},
        {"resolution_negative_refused.utcfg", "-1"},
        {"resolution_infinite_refused.utcfg", "inf"},
    };
    for (const auto &seed : seeds) {
        const QString editedPath = QDir(folder).filePath(QStringLiteral("resolution.utcfg"));
        QFile::remove(editedPath);
        QFile::copy(configPath, editedPath);
        {
            FrameStore store(editedPath, FrameStore::OpenExisting);
            QDomDocument document;
            document.setContent(store.property(DocumentPropertyKeys::configuration()).toByteArray());
            QDomElement encoders = document.documentElement().firstChildElement(QStringLiteral("encoders"));
            QDomElement setup = encoders.firstChildElement(QStringLiteral("setup"));
            // A configuration without a setup element gets one. With a null reference node,
            // insertBefore makes it the first child, ahead of the axes.
            if (setup.isNull())
                setup = encoders.insertBefore(document.createElement(QStringLiteral("setup")), QDomNode()).toElement();
            setup.setAttribute(QStringLiteral("value"), enumValueName<FourWayChoiceK>(TwoAxisEncoderSetup));
            // Both axes get the same resolution, as the set-up chosen above encodes two of them.
            for (const char *axis : {"scanAxis", "indexAxis"}) {
                QDomElement resolution = document.createElement(QStringLiteral("resolution"));
                resolution.setAttribute(QStringLiteral("value"), QLatin1String(seed.resolution));
                encoders.firstChildElement(QLatin1String(axis)).appendChild(resolution);
            }
            store.setProperty(DocumentPropertyKeys::configuration(), document.toByteArray(-1));
            store.flush();
        }
        writeSeed(target, QLatin1String(seed.name), fileSeed(0, editedPath));
    }
}

// Makes the base files and runs the helpers on them. The recorded seed is read before
// writeOlderInstrumentSeed, which moves the node to another export store. writeTypedElementSeeds
// is the last to use the node, since its additions remain there; the older instrument's recording
// is thus made without them.
void writeDocumentFileSeedsOf(const QString &target, const QString &folder)
{
    FileNode file(nullptr, QStringLiteral("seed"));
    file.setSessionLayout(QByteArray("layout"));
    const QString configPath = QDir(folder).filePath(QStringLiteral("seed.utcfg"));
    file.writePropertiesTo(configPath);
    file.openExportStore(QDir(folder).filePath(QStringLiteral("seed.utdata")));
    // Three frames under the keys 0, 1 and 2, each of 32 equal bytes: a, b and c. The differing
    // letters let the frames be told apart in the file.
    for (const qint64 key : {0, 1, 2})
        file.secondaryFrameStore()->writeFrame(key, QByteArray(32, char('a' + key)));
    file.writeExportStore();
    // The store stays open in the node, so its content has to reach the disk before fileSeed reads
    // it further down.
    file.secondaryFrameStore()->flush();
    writeSeed(target, QStringLiteral("configuration.utcfg"), fileSeed(0, configPath));
    // The configuration as the settings store keeps it for an open file.
    writeSeed(QStringLiteral("file_settings"), QStringLiteral("configuration.xml"),
              XmlSnapshot(file.configRoot(), XmlNormal).toByteArray(-1));
    writeSeed(target, QStringLiteral("recorded.utdata"), fileSeed(1, file.secondaryFrameStore()->fileName()));
    writeShapedConfigurationSeeds(target, folder, configPath);
    writeRefusedProbeSeeds(target, folder, configPath);
    writeUnusableResolutionSeeds(target, folder, configPath);
    writeOlderInstrumentSeed(target, folder, file);
    writeTypedElementSeeds(target, folder, file);
    writeOlderDataFileSeeds(target, folder);
    writeOverlappingProbesSeed(target, folder);
}

} // namespace

// Configuration and data files as the file node saves and records them,
// behind the byte that chooses the kind.
void writeDocumentFileSeeds()
{
    const QString target = QStringLiteral("document_file");
    const QString folder = fuzzScratchFolder();
    const QString profiles = QDir(folder).filePath(QStringLiteral("profiles"));
    QDir().mkpath(profiles);
    // The folder is set before productProfilePath is asked, so the profile is written in the
    // scratch folder made above.
    setProductProfileFolder(profiles);
    QFile profile(productProfilePath(currentProductId()));
    if (profile.open(QIODevice::WriteOnly))
        profile.write("advanced=1\n");
    // Closing writes out the buffered line, so the profile is complete on disk before the
    // preferences are created.
    profile.close();
    createPreferences(ParamSys::rootNode(), StandardNames::prefs());
    // The local device whose instrument a data file records and whose folder
    // receives it.
    ParamSys::createDeviceList(ParamSys::rootNode(), QStringLiteral("dev"));
    {
        // The lock is held while the instrument is set up and all the files are written, and is
        // released at the end of the block, before the device list is destroyed.
        ParamLocker locker;
        DeviceRecord *device = ParamSys::localDevice();
        auto *instrument = static_cast<HardwareEntry *>(
            device->hardwareEntries()->createElement(QStringLiteral("SeedProfile"), QString()));
        instrument->entryKind().setValue(SimulatorEntryKind);
        instrument->groupA().apertureElements().setValue(64u);
        instrument->groupA().apertures().setValue(2u);
        // The entry gets the version the program itself reports, so the two agree in the recorded
        // files.
        instrument->layerVersion().setValue(hclVersion());
        static_cast<StringLeaf *>(device->folders()->createElement(DeviceRecord::folderEntryName(), QString()))
            ->setValue(folder);
        // The file nodes are local to this call and its helpers, so they are gone before the
        // device list and the preferences they refer to.
        writeDocumentFileSeedsOf(target, folder);
    }
    ParamSys::destroyDeviceList();
    stopDeviceWorker();
    destroyPreferences();
}

} // namespace corpuswriter
