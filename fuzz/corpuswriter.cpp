// Writes the seeds of every fuzz corpus with the project's own writers: the
// XML of trees and entries in each mode, values as their leaves write them,
// curve families in both forms, drag data as the model makes it. Older
// hardware entries are the current form taken back step by step, as the
// upgrade takes them forward. The reproducers of the inflate bomb are made
// here too: compressed curve texts whose length field claims little or the
// limit while their data inflate far beyond it.
//   fuzz_corpus_writer <corpus folder>
#include "focallawdelaysinput.h"
#include "fuzzenvironment.h"
#include "lawsetupseeds.h"
#include "layerxmlinput.h"
#include "leafkinds.h"
#include "mixedtree.h"
#include "openfileenvironment.h"
#include "paletteseeds.h"
#include "snapshotroot.h"

#include "app/frames/panepayload.h"
#include "app/frames/parampathpayload.h"
#include "app/instance/instancemessage.h"
#include "compute/laws/focallawcomputation.h"
#include "compute/laws/lawfilepair.h"
#include "compute/tfm/gaincompensation.h"
#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/extendedscan/calibrationpeaklist.h"
#include "config/extendedscan/extendedscanconfig.h"
#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"
#include "config/layers/annotationcursorproperties.h"
#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerflagparamb.h"
#include "config/layers/layerproperties.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/preferences.h"
#include "config/probe/elementstatenode.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probelist.h"
#include "config/referenceascanlist.h"
#include "config/registeredtypes.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/beamscanparams.h"
#include "config/scantypes/scantypes.h"
#include "config/structurenodes/refcountedpairnode.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/view3doptions.h"
#include "config/views/view3dparams.h"
#include "config/views/viewlist.h"
#include "config/wedge/wedgepositionparams.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/files/documentpropertykeys.h"
#include "document/frames/grouprecordwriter.h"
#include "document/live/livedatasource.h"
#include "document/store/framestore.h"
#include "layout/xml/hxmldoc.h"
#include "param/core/leaf.h"
#include "param/core/paramlist.h"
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
#include "param/enums/gatetrigger.h"
#include "param/enums/unitsystemchoice.h"
#include "param/model/paramtreemodel.h"
#include "param/units/namedvaluelist.h"
#include "param/units/unitsystem.h"
#include "param/units/unitsystemleaf.h"
#include "param/values/stringleaf.h"

#include "hcl/hcllayer.h"
#include "layout/records/layoutcontext.h"
#include "layout/xml/hxmldoc.h"
#include "support/doublelistvaluemap.h"
#include "support/productprofile.h"
#include "support/xmlvalueserializer.h"

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QMimeData>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace hmi::param;

namespace {

QString g_corpus;

void writeSeed(const QString &target, const QString &name, const QByteArray &bytes)
{
    const QString folder = QDir(g_corpus).filePath(target);
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "Cannot write the seed %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

// A seed in every mode the XML form knows.
void writeModes(const QString &target, const QString &name, Param *node)
{
    ParamLocker locker;
    for (int mode = XmlFromFile; mode <= XmlDebug; ++mode) {
        const XmlSnapshot snapshot(node, static_cast<XmlMode>(mode));
        writeSeed(target, name + QLatin1Char('_') + XmlSnapshot::modeLabel(mode) + QStringLiteral(".xml"),
                  snapshot.bytes());
    }
}

// Removes the children of the element that are not of the section's tags;
// false when none was.
bool keepOnlySection(QDomElement &element, const QStringList &tags)
{
    bool holdsSection = false;
    for (QDomElement e = element.firstChildElement(); !e.isNull();) {
        const QDomElement next = e.nextSiblingElement();
        if (tags.contains(e.tagName()))
            holdsSection = true;
        else
            element.removeChild(e);
        e = next;
    }
    return holdsSection;
}

// The subtree target makes only the sections of the mixed tree that a
// document names: each seed holds one section of the document, and a section
// that an earlier seed holds as it stands is not written again. The target
// rejects the transaction of an input of odd length: a seed to be committed
// gets an even length.
enum TreeSeedReading {
    Either,
    Committed
};

void writeTreeSeed(const QString &name, const QByteArray &bytes, TreeSeedReading reading = Either)
{
    static QSet<QByteArray> written;
    for (const QStringList &tags : mixedTreeSections()) {
        QDomDocument document;
        document.setContent(bytes);
        QDomElement root = document.documentElement();
        const bool holdsSection = keepOnlySection(root, tags);
        QByteArray section = document.toByteArray(1);
        if (!holdsSection || written.contains(section))
            continue;
        if (reading == Committed && section.size() % 2 == 1)
            section.append('\n');
        written.insert(section);
        QString file = name;
        file.insert(file.lastIndexOf(QLatin1Char('.')), QLatin1Char('_') + tags.first());
        writeSeed(QStringLiteral("subtree_xml"), file, section);
    }
}

// The value attribute of the element's child of the tag; the child must be
// there, or the seed would not say what it is meant to.
void setSeedValue(QDomElement &element, const char *tag, const QString &value)
{
    QDomElement child = element.firstChildElement(QString::fromLatin1(tag));
    if (child.isNull()) {
        std::fprintf(stderr, "No %s under %s in the seed\n", tag, qPrintable(element.tagName()));
        std::exit(1);
    }
    child.setAttribute(QStringLiteral("value"), value);
}

// The program's preferences around one writer of mixed trees, which read
// them: gone after it, so that the writers after it make their own.
class WriterPreferences
{
public:
    WriterPreferences() { createPreferences(ParamSys::rootNode(), StandardNames::prefs()); }
    ~WriterPreferences() { destroyPreferences(); }
    WriterPreferences(const WriterPreferences &) = delete;
    WriterPreferences &operator=(const WriterPreferences &) = delete;
};

int unitSystemObservers()
{
    ParamLocker locker;
    const NodeSet *observers = unitSystemLeaf()->observers();
    return observers ? observers->size() : 0;
}

void writeSubtreeSeeds()
{
    const WriterPreferences preferences;
    Param *tree = nullptr;
    {
        ParamLocker locker;
        tree = makeMixedTree(ParamSys::rootNode(), QStringLiteral("tree"));
    }
    ParamLocker locker;
    for (int mode = XmlFromFile; mode <= XmlDebug; ++mode) {
        writeTreeSeed(QStringLiteral("tree_") + XmlSnapshot::modeLabel(mode) + QStringLiteral(".xml"),
                      XmlSnapshot(tree, static_cast<XmlMode>(mode)).bytes());
    }
    // The view options as the older versions stored them: the version
    // number is what their upgrades look at.
    const QByteArray current = XmlSnapshot(tree, XmlNormal).bytes();
    // The seeds' names find the nodes in every input only while every tree
    // made names its nodes alike.
    // Nor may a tree leave anything behind in the preferences that every
    // input's tree shares.
    {
        const int watching = unitSystemObservers();
        auto *holder = new Param(ParamSys::rootNode(), QStringLiteral("again"));
        const QByteArray again = XmlSnapshot(makeMixedTree(holder, QStringLiteral("tree")), XmlNormal).bytes();
        delete holder;
        if (again != current) {
            std::fprintf(
                stderr,
                "Two mixed trees made one after the other differ: the subtree seeds would not find their nodes\n");
            std::exit(1);
        }
        if (unitSystemObservers() != watching) {
            std::fprintf(stderr, "A mixed tree made and deleted leaves %d watchers of the unit system behind\n",
                         unitSystemObservers() - watching);
            std::exit(1);
        }
    }
    for (unsigned version : {1u, 2u}) {
        QDomDocument document;
        document.setContent(current);
        const QDomNodeList groups = document.elementsByTagName(QStringLiteral("options"));
        for (int i = 0; i < groups.size(); ++i) {
            QDomElement group = groups.at(i).toElement();
            setXmlVersionAttribute(group, version);
        }
        writeTreeSeed(QStringLiteral("tree_view_options_version_%1.xml").arg(version), document.toByteArray());
    }
    // A 2D view's options as the first version stored them, showing the
    // halved amplitude: the upgrade doubles the thresholds' bases, and the
    // one without a value keeps what it holds.
    {
        QDomDocument document;
        document.setContent(current);
        QDomElement views = document.documentElement()
                                .firstChildElement(QStringLiteral("viewCollection"))
                                .firstChildElement(QStringLiteral("views"));
        for (QDomElement view = views.firstChildElement(); !view.isNull(); view = view.nextSiblingElement()) {
            if (view.attribute(StandardNames::classAttribute()) != DataViewParams::typeName())
                continue;
            QDomElement options = view.firstChildElement(QStringLiteral("options"));
            options.removeAttribute(StandardNames::ver());
            setSeedValue(options, "depthAmplitude", DataViewOptions::halvedThresholdChoiceName());
            setSeedValue(options, "lowThreshold", QStringLiteral("5"));
            options.firstChildElement(QStringLiteral("highThreshold")).removeAttribute(QStringLiteral("value"));
        }
        writeTreeSeed(QStringLiteral("tree_data_view_halved_thresholds_version_1.xml"), document.toByteArray());
    }
    // A 3D view's options whose beam index lies past the four beams of the
    // scan it designates, committed: the document is refused whole.
    {
        auto *file = tree->child(QStringLiteral("file"));
        auto *scan = dynamic_cast<KindTaggedNode *>(file->child(QStringLiteral("scans"))->childAt(0));
        auto *view = dynamic_cast<View3DParams *>(
            file->child(QStringLiteral("viewCollection"))->child(QStringLiteral("views"))->childAt(0));
        if (!scan || scan->beamCount() != 4 || !view || view->options()->beamIndex()->maximum() != 3) {
            std::fprintf(stderr, "The 3D view of the file section does not see a scan of four beams\n");
            std::exit(1);
        }
        QDomDocument document;
        document.setContent(current);
        QDomElement options = document.documentElement()
                                  .firstChildElement(QStringLiteral("file"))
                                  .firstChildElement(QStringLiteral("viewCollection"))
                                  .firstChildElement(QStringLiteral("views"))
                                  .firstChildElement()
                                  .firstChildElement(QStringLiteral("options"));
        setXmlVersionAttribute(options, 2);
        setSeedValue(options, "wireOnly", QStringLiteral("false"));
        setSeedValue(options, "nbSkips", QStringLiteral("60"));
        setSeedValue(options, "beamIndex", QStringLiteral("4"));
        writeTreeSeed(QStringLiteral("tree_view_3d_beam_index_past_scan.xml"), document.toByteArray(), Committed);
    }
    // The probe's position as the first version stored it: its offsets
    // under the keys of the computed coordinates.
    {
        QDomDocument document;
        document.setContent(current);
        const QDomNodeList positions = document.elementsByTagName(QStringLiteral("wedgePos"));
        for (int i = 0; i < positions.size(); ++i) {
            QDomElement position = positions.at(i).toElement();
            position.removeAttribute(StandardNames::ver());
            for (const char *key : {WedgePositionParams::xKey, WedgePositionParams::yKey}) {
                QDomElement offset = document.createElement(QString::fromLatin1(key));
                offset.setAttribute(QStringLiteral("value"), QStringLiteral("12.5"));
                position.appendChild(offset);
            }
        }
        writeTreeSeed(QStringLiteral("tree_wedge_position_version_1.xml"), document.toByteArray());
    }
    // The scans as older versions stored them: the version number and the
    // elements under the names those versions wrote, which their upgrade
    // renames, moves and rewrites.
    const char *const olderScanElements[][2] = {
        {"probeName", "A"},        {"receiverName", "A"},   {"prfValue", "120"}, {"probePulseWidth", "0.1"},
        {"dgsCurveCount", "3"},    {"dgsVelocity", "5.9"},  {"dgsCut", "20"},    {"elementStep", "2"},
        {"amplitudeCount", "512"}, {"filterSelection", "x"}};
    for (unsigned version : {1u, 4u, 8u, 15u, 17u}) {
        QDomDocument document;
        document.setContent(current);
        const QDomElement tree = document.documentElement();
        for (const QString &list :
             {QStringLiteral("scans"), QStringLiteral("arrayScans"), QStringLiteral("singleScans")}) {
            for (QDomElement scan = tree.firstChildElement(list).firstChildElement(); !scan.isNull();
                 scan = scan.nextSiblingElement()) {
                setXmlVersionAttribute(scan, version);
                scan.setAttribute(QStringLiteral("deviceModel"), QStringLiteral("UTX"));
                for (const auto &element : olderScanElements) {
                    QDomElement e = document.createElement(QString::fromLatin1(element[0]));
                    e.setAttribute(QStringLiteral("value"), QString::fromLatin1(element[1]));
                    scan.appendChild(e);
                }
                QDomElement tfm = scan.firstChildElement(QStringLiteral("tfm"));
                if (!tfm.isNull()) {
                    QDomElement e = document.createElement(QStringLiteral("roiDepthMin"));
                    e.setAttribute(QStringLiteral("value"), QStringLiteral("2"));
                    tfm.appendChild(e);
                }
            }
        }
        writeTreeSeed(QStringLiteral("tree_scans_version_%1.xml").arg(version), document.toByteArray());
    }
    // The lists of the schema's registered classes with one element more than
    // the tree holds, which reading makes through the class's registration.
    {
        QDomDocument document;
        document.setContent(current);
        const QDomElement lists = document.documentElement().firstChildElement(QStringLiteral("lists"));
        for (QDomElement list = lists.firstChildElement(); !list.isNull(); list = list.nextSiblingElement()) {
            if (!list.tagName().startsWith(QLatin1Char('s')) || list.lastChildElement().isNull())
                continue;
            QDomElement added = list.lastChildElement().cloneNode().toElement();
            added.setTagName(QStringLiteral("added"));
            list.appendChild(added);
        }
        writeTreeSeed(QStringLiteral("tree_schema_lists_grown.xml"), document.toByteArray());
    }
    // The reference A-scans as version 1 stored them: the samples as
    // compressed decimal text in an attribute.
    {
        QDomDocument document;
        document.setContent(current);
        QDomElement references = document.documentElement().firstChildElement(QStringLiteral("referenceAScans"));
        for (QDomElement reference = references.firstChildElement(); !reference.isNull();
             reference = reference.nextSiblingElement()) {
            reference.removeAttribute(QStringLiteral("ver"));
            while (reference.hasChildNodes())
                reference.removeChild(reference.firstChild());
            reference.setAttribute(QStringLiteral("samples"),
                                   QString::fromLatin1(qCompress(QByteArray("10,,-3,40000,x,"), 1).toBase64()));
        }
        writeTreeSeed(QStringLiteral("tree_reference_ascans_version_1.xml"), document.toByteArray());
    }
    // The references moved to other elements of their list, committed.
    {
        QDomDocument document;
        document.setContent(current);
        const QDomElement root = document.documentElement();
        const QDomElement creatables =
            root.firstChildElement(QStringLiteral("lists")).firstChildElement(QStringLiteral("creatables"));
        root.firstChildElement(QStringLiteral("ref"))
            .setAttribute(QStringLiteral("value"), creatables.lastChildElement().tagName());
        root.firstChildElement(QStringLiteral("anyRef"))
            .setAttribute(QStringLiteral("value"), creatables.firstChildElement().tagName());
        writeTreeSeed(QStringLiteral("tree_references_moved.xml"), document.toByteArray(), Committed);
    }
    // A probe with no element on, committed: the tree does not validate.
    {
        QDomDocument document;
        document.setContent(current);
        QDomElement states = document.elementsByTagName(QStringLiteral("elementStates")).at(0).toElement();
        const QString off(states.text().size(), QLatin1Char('0'));
        states.replaceChild(document.createTextNode(off), states.firstChild());
        writeTreeSeed(QStringLiteral("tree_probe_no_element_on.xml"), document.toByteArray(), Committed);
    }
    // A document cut short, which does not parse.
    writeSeed(QStringLiteral("subtree_xml"), QStringLiteral("tree_cut_short.xml"),
              current.left(current.indexOf("</values>")));
    // The FMC scan's calibration peaks, which are read in a form of their own.
    Param *fmc = tree->child(QStringLiteral("scans"))->childAt(2);
    if (auto *extended = dynamic_cast<ExtendedScanConfig *>(static_cast<ScanKindNode *>(fmc)->scanParameters())) {
        CalibrationPeak peak;
        peak.amplitude = 1200;
        peak.sampleIndex = 40;
        peak.secondPoint = {{1.5, 0.0, 25.0}};
        extended->sensitivityPeaks()->setValue({peak, peak});
        extended->wedgeDelayPeaks()->setValue({peak});
        writeTreeSeed(QStringLiteral("tree_calibration_peaks.xml"), XmlSnapshot(tree, XmlNormal).bytes());
    }
    // A probe's element states, in the text form and in the older form of
    // one word of 32 states per child.
    if (auto *probe = dynamic_cast<ProbeConfig *>(tree->child(QStringLiteral("probes"))->childAt(0))) {
        qobject_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(16u);
        for (int position : {0, 5, 15})
            probe->elementStates()->setElement(position, false);
        const QByteArray states = XmlSnapshot(tree, XmlNormal).bytes();
        writeTreeSeed(QStringLiteral("tree_probe_element_states.xml"), states);
        QDomDocument document;
        document.setContent(states);
        QDomElement element = document.elementsByTagName(QStringLiteral("elementStates")).at(0).toElement();
        while (!element.firstChild().isNull())
            element.removeChild(element.firstChild());
        for (const char *word : {"4294967295", "1", "65535"}) {
            QDomElement child = document.createElement(QStringLiteral("word"));
            child.setAttribute(QStringLiteral("value"), QString::fromLatin1(word));
            element.appendChild(child);
        }
        writeTreeSeed(QStringLiteral("tree_probe_element_words.xml"), document.toByteArray());
        // The probe's own DGS diagram: two curves of reflector sizes.
        DoubleListValueMap diagram;
        for (const double size : {0.0, 1.5}) {
            DoubleListValue sizeCurve(size);
            sizeCurve.append(Point2D(1.0, -2.0 - 10.0 * size));
            sizeCurve.append(Point2D(5.0, -8.5 - 12.0 * size));
            diagram.insert(size, sizeCurve);
        }
        probe->dgsData()->setValue(diagram);
        writeTreeSeed(QStringLiteral("tree_probe_dgs_diagram.xml"), XmlSnapshot(tree, XmlNormal).bytes());
    }
    // The scans' choices under names they no longer offer: an excluded and an
    // older propagation mode, and the older name of the automatic sub-sampling.
    const char *const olderChoiceNames[][3] = {
        {"choiceSettingF", "TTL", "0"}, {"choiceSettingF", "Direct", "0"}, {"subSamplingSelector", "Automatic", "1"}};
    for (const auto &choice : olderChoiceNames) {
        QDomDocument document;
        document.setContent(current);
        const QDomNodeList members = document.elementsByTagName(QString::fromLatin1(choice[0]));
        for (int i = 0; i < members.size(); ++i) {
            QDomElement member = members.at(i).toElement();
            member.setAttribute(QStringLiteral("value"), QString::fromLatin1(choice[1]));
            if (QByteArray(choice[2]) != "0")
                setXmlVersionAttribute(member, QByteArray(choice[2]).toUInt());
        }
        writeTreeSeed(
            QStringLiteral("tree_scans_%1_%2.xml").arg(QString::fromLatin1(choice[0]), QString::fromLatin1(choice[1])),
            document.toByteArray());
    }
    // The curves of the scans' processing nodes: good ones, one given by
    // sample indexes, then damage (a point without a value, beams the scan
    // does not have, an index that is no number, a foreign element).
    {
        QDomDocument document;
        document.setContent(current);
        const char *const curves =
            "<annotation/>"
            "<curvepoints beam=\"0\"><point><position>1</position><value>80</value></point>"
            "<point><position>5</position><value>40</value></point>"
            "<point><position>9</position><value>20</value></point></curvepoints>"
            "<curvepoints beam=\"2\"><point><index>3</index><value>50</value></point>"
            "<point><index>2147483647</index><value>1e308</value></point></curvepoints>"
            "<curvepoints beam=\"1\"><point><position>nan</position><value>1</value></point>"
            "<point><position>2</position></point></curvepoints>"
            "<curvepoints beam=\"4000000000\"><point><position>1</position><value>1</value></point></curvepoints>"
            "<curvepoints beam=\"13000\"><point><position>1</position><value>1</value></point></curvepoints>"
            "<curvepoints beam=\"-1\"/><curvepoints beam=\"x\"/><unexpected/>";
        QDomDocument fragment;
        fragment.setContent(QStringLiteral("<n>%1</n>").arg(QLatin1String(curves)));
        const QDomNodeList scans = document.documentElement().childNodes();
        for (int i = 0; i < scans.size(); ++i) {
            for (QDomElement scan = scans.at(i).firstChildElement(); !scan.isNull(); scan = scan.nextSiblingElement()) {
                for (QDomElement node = scan.firstChildElement(); !node.isNull(); node = node.nextSiblingElement()) {
                    if (!node.tagName().startsWith(QLatin1String("processingNode")))
                        continue;
                    for (QDomNode curve = fragment.documentElement().firstChild(); !curve.isNull();
                         curve = curve.nextSibling())
                        node.appendChild(document.importNode(curve, true));
                }
            }
        }
        writeTreeSeed(QStringLiteral("tree_processing_curves.xml"), document.toByteArray());
    }
    // The scans' filter selections, of which the tree's scans have no entry:
    // their configuration designates no hardware profile whose channels have
    // filter groups. Entries as they are written now, automatic with its
    // effective filter, fixed, and of a group no profile has, in a document
    // stamped as one whose invalid entries reset; then as the first version
    // wrote them, under the older spelling, the older keyword and no value.
    {
        const char *const entries[][3] = {{"lowPass", "2", "Auto"},     {"lowPass_2", "2", "10MHz"},
                                          {"noSuchGroup", "2", "5MHz"}, {"lowPass", "", "10Mhz"},
                                          {"lowPass_2", "", "Auto"},    {"highPass", "", ""}};
        for (int version : {2, 1}) {
            QDomDocument document;
            document.setContent(current);
            QDomElement root = document.documentElement();
            if (version == 2)
                root.setAttribute(QStringLiteral("modificationId"), QStringLiteral("3"));
            const QDomNodeList lists = document.elementsByTagName(QStringLiteral("filtersSelections"));
            if (lists.isEmpty()) {
                std::fprintf(stderr, "No scan of the tree has filter selections\n");
                std::exit(1);
            }
            // Only the sections whose scans hold them.
            for (QDomElement section = root.firstChildElement(); !section.isNull();) {
                const QDomElement next = section.nextSiblingElement();
                if (section.elementsByTagName(QStringLiteral("filtersSelections")).isEmpty())
                    root.removeChild(section);
                section = next;
            }
            for (int i = 0; i < lists.size(); ++i) {
                QDomElement list = lists.at(i).toElement();
                for (const auto &entry : entries) {
                    if (QByteArray(entry[1]).isEmpty() != (version == 1))
                        continue;
                    QDomElement element = document.createElement(QString::fromLatin1(entry[0]));
                    if (version == 2)
                        setXmlVersionAttribute(element, 2);
                    element.setAttribute(QStringLiteral("value"), QString::fromLatin1(entry[2]));
                    if (QByteArray(entry[2]) == "Auto" && version == 2) {
                        QDomElement effective = document.createElement(QStringLiteral("effectiveFilter"));
                        effective.setAttribute(QStringLiteral("value"), QStringLiteral("10MHz"));
                        element.appendChild(effective);
                    }
                    list.appendChild(element);
                }
            }
            writeTreeSeed(QStringLiteral("tree_filter_selections_version_%1.xml").arg(version), document.toByteArray());
        }
    }
    // The cursor layer's points placed by hand: the layer does not follow
    // its source, so the points keep their own positions; committed. Then
    // the points damaged, on a locked layer: coordinates that are no finite
    // number, an empty one, a missing one, and a point with a position only.
    {
        QDomDocument document;
        document.setContent(current);
        QDomElement layer = document.documentElement()
                                .firstChildElement(QStringLiteral("layerFile"))
                                .firstChildElement(QStringLiteral("viewCollection"))
                                .firstChildElement(QStringLiteral("layers"))
                                .firstChildElement();
        QDomElement points = layer.firstChildElement(QStringLiteral("points"));
        if (points.firstChildElement().isNull() || points.firstChildElement() == points.lastChildElement()) {
            std::fprintf(stderr, "The cursor layer of the layer file has not two points\n");
            std::exit(1);
        }
        setSeedValue(layer, "followSource", QStringLiteral("false"));
        const char *const placed[][6] = {{"2.4", "1.5", "5", "12.5", "3", "4"}, {"6.2", "0", "12", "80", "3.5", "-1"}};
        const char *const keys[] = {"x", "y", "z", "amplitude", "scanPosition", "indexPosition"};
        int row = 0;
        for (QDomElement point = points.firstChildElement(); !point.isNull();
             point = point.nextSiblingElement(), ++row) {
            for (int k = 0; k < 6; ++k)
                point.setAttribute(QLatin1String(keys[k]), QLatin1String(placed[row % 2][k]));
        }
        writeTreeSeed(QStringLiteral("tree_layer_points.xml"), document.toByteArray(), Committed);
        setSeedValue(layer, "locked", QStringLiteral("true"));
        const QDomElement model = points.firstChildElement();
        while (!points.firstChild().isNull())
            points.removeChild(points.firstChild());
        // The last keeps its scan position alone.
        const char *const damaged[][2] = {{"x", "nan"}, {"z", "1e999"}, {"y", ""}, {"z", nullptr}};
        const int damagedPoints = 5;
        for (int i = 0; i < damagedPoints; ++i) {
            QDomElement point = model.cloneNode().toElement();
            point.setTagName(model.tagName().left(model.tagName().size() - 3)
                             + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
            if (i == damagedPoints - 1) {
                for (const char *key : keys) {
                    if (QByteArray(key) != "scanPosition")
                        point.removeAttribute(QLatin1String(key));
                }
            } else if (damaged[i][1]) {
                point.setAttribute(QLatin1String(damaged[i][0]), QLatin1String(damaged[i][1]));
            } else {
                point.removeAttribute(QLatin1String(damaged[i][0]));
            }
            points.appendChild(point);
        }
        writeTreeSeed(QStringLiteral("tree_layer_points_damaged.xml"), document.toByteArray());
    }
    // The probes as older versions stored them: the list under the older
    // type names, the conventional probe's offsets, which its upgrade moves
    // into the wedge's side distance.
    {
        auto *probes = dynamic_cast<ProbeList *>(tree->child(QStringLiteral("probes")));
        if (auto *conventional = probes ? dynamic_cast<ProbeConfig *>(probes->childAt(1)) : nullptr)
            conventional->wedgeList()->append(WedgeParams::typeName());
        QDomDocument document;
        document.setContent(XmlSnapshot(tree, XmlIdentity).bytes());
        QDomElement list = document.elementsByTagName(QStringLiteral("probes")).at(0).toElement();
        for (unsigned listVersion : {1u, 2u}) {
            setXmlVersionAttribute(list, listVersion);
            const QStringList &older = ProbeList::olderTypeNames();
            int index = 0;
            for (QDomElement probe = list.firstChildElement(); !probe.isNull(); probe = probe.nextSiblingElement()) {
                // The two-row probe first, then the conventional one.
                probe.setAttribute(StandardNames::classAttribute(), older.at(index++ == 0 ? 3 : 1));
                setXmlVersionAttribute(probe, 2);
                for (const char *key : {"elementOffsetDim1", "elementOffsetDim2"})
                    probe.firstChildElement(QLatin1String(key))
                        .setAttribute(QStringLiteral("value"), QStringLiteral("1.5"));
                QDomElement side = probe.firstChildElement(QStringLiteral("wedges"))
                                       .firstChildElement()
                                       .firstChildElement(QStringLiteral("probeSideDistance"));
                if (!side.isNull())
                    side.setAttribute(QStringLiteral("value"), QStringLiteral("2.25"));
            }
            writeTreeSeed(QStringLiteral("tree_probes_version_%1.xml").arg(listVersion), document.toByteArray());
        }
    }
    delete tree;
}

// The snapshot target makes the sections of the mixed tree that a document's
// "tree" names and the configuration when the document has one: a seed holds
// the configuration without the tree, or one section of the tree without
// the configuration; what an earlier seed holds as it stands is not written
// again.
void writeRootSeed(const QString &name, const QByteArray &bytes)
{
    static QSet<QByteArray> written;
    const auto write = [](const QString &file, const QDomDocument &document) {
        const QByteArray seed = document.toByteArray(1);
        if (!written.contains(seed)) {
            written.insert(seed);
            writeSeed(QStringLiteral("snapshot"), file, seed);
        }
    };
    QDomDocument withoutTree;
    withoutTree.setContent(bytes);
    QDomElement root = withoutTree.documentElement();
    root.removeChild(root.firstChildElement(QStringLiteral("tree")));
    write(name, withoutTree);
    for (const QStringList &tags : mixedTreeSections()) {
        QDomDocument document;
        document.setContent(bytes);
        QDomElement top = document.documentElement();
        top.removeChild(top.firstChildElement(QStringLiteral("config")));
        QDomElement tree = top.firstChildElement(QStringLiteral("tree"));
        if (!keepOnlySection(tree, tags))
            continue;
        QString file = name;
        file.insert(file.lastIndexOf(QLatin1Char('.')), QLatin1Char('_') + tags.first());
        write(file, document);
    }
}

void writeSnapshotSeeds()
{
    const SnapshotRoot tree;
    ParamLocker locker;
    for (int mode = XmlFromFile; mode <= XmlDebug; ++mode) {
        writeRootSeed(QStringLiteral("root_") + XmlSnapshot::modeLabel(mode) + QStringLiteral(".xml"),
                      XmlSnapshot(tree.root(), static_cast<XmlMode>(mode)).bytes());
    }
    // The files that the inspector saves, and one cut short.
    const QByteArray saved = XmlSnapshot(tree.root(), XmlNormal).bytes();
    writeSeed(QStringLiteral("snapshot_file"), QStringLiteral("root_Normal.xml"), saved);
    writeSeed(QStringLiteral("snapshot_file"), QStringLiteral("root_cut_short.xml"), saved.left(saved.size() / 2));
}

// The inspection settings of the snapshot root as older files stored them:
// version 1 without feature selections (and with them), an empty data file
// name, more GPIO outputs than the profile gives, and damaged values and
// versions, which the reader refuses member by member.
void writeInspectionSeeds()
{
    const SnapshotRoot tree;
    ParamLocker locker;
    const QByteArray current = XmlSnapshot(tree.root(), XmlNormal).bytes();
    const auto element = [](QDomDocument &document, const QString &tag) {
        return document.elementsByTagName(tag).at(0).toElement();
    };
    const auto valued = [](QDomDocument &document, const QString &tag, const QString &value) {
        QDomElement e = document.createElement(tag);
        e.setAttribute(QStringLiteral("value"), value);
        return e;
    };
    const struct
    {
        const char *name;
        std::function<void(QDomDocument &, QDomElement &)> change;
    } variants[] = {
        {"version_1",
         [&](QDomDocument &, QDomElement &inspection) {
             inspection.removeAttribute(QStringLiteral("ver"));
             inspection.removeChild(inspection.firstChildElement(QStringLiteral("deviceFeaturesSelections")));
         }},
        {"version_1_with_selections",
         [&](QDomDocument &document, QDomElement &inspection) {
             inspection.removeAttribute(QStringLiteral("ver"));
             QDomElement selections = inspection.firstChildElement(QStringLiteral("deviceFeaturesSelections"));
             selections.appendChild(valued(document, QStringLiteral("pulserVoltage"), QStringLiteral("high")));
         }},
        {"empty_data_filename",
         [&](QDomDocument &document, QDomElement &inspection) {
             inspection.replaceChild(valued(document, QStringLiteral("dataFilename"), QString()),
                                     inspection.firstChildElement(QStringLiteral("dataFilename")));
         }},
        {"gpio_outputs_beyond_the_profile",
         [&](QDomDocument &document, QDomElement &inspection) {
             QDomElement outputs = inspection.firstChildElement(QStringLiteral("gpioOutput"));
             for (int i = 1; i <= 3; ++i) {
                 QDomElement output = document.createElement(QStringLiteral("gpioOutput%1").arg(i));
                 output.appendChild(valued(document, QStringLiteral("item%1").arg(i - 1), QStringLiteral("2")));
                 outputs.appendChild(output);
             }
         }},
        {"damaged",
         [&](QDomDocument &document, QDomElement &inspection) {
             inspection.setAttribute(QStringLiteral("ver"), QStringLiteral("x"));
             for (const char *tag : {"hardwareProfile", "secondaryProfile", "focalLawsSource", "maxFrameRate"})
                 element(document, QLatin1String(tag)).setAttribute(QStringLiteral("value"), QStringLiteral("@~|9"));
             QDomElement slotList = inspection.firstChildElement(QStringLiteral("referenceSlotList"));
             QDomElement slot = document.createElement(QStringLiteral("slot1"));
             slot.appendChild(valued(document, QStringLiteral("slotTarget"), QStringLiteral("../..")));
             slotList.appendChild(slot);
         }},
    };
    for (const auto &variant : variants) {
        QDomDocument document;
        document.setContent(current);
        QDomElement inspection = element(document, QStringLiteral("inspection"));
        variant.change(document, inspection);
        writeRootSeed(QStringLiteral("root_inspection_%1.xml").arg(QLatin1String(variant.name)),
                      document.toByteArray());
    }
}

// The entry as version 3 and 2 wrote it: the same members, the version
// number the only difference the upgrade looks at; and as versions 1 and 0,
// with the channel settings flat in the entry under the old names.
QByteArray olderEntry(const QByteArray &current, unsigned version)
{
    QDomDocument document;
    document.setContent(current);
    QDomElement entry = document.documentElement();
    setXmlVersionAttribute(entry, version);
    if (version <= 1) {
        struct Flat
        {
            const char *oldName;
            const char *group;
            const char *member;
        };
        const Flat flat[] = {{"paApertureElements", "pa", "apertureElements"},
                             {"paApertures", "pa", "apertures"},
                             {"paMaxGain", "pa", "maxGain"},
                             {"utMaxGain", "ut", "maxGain"},
                             {"utMinVoltage", "ut", "minVoltage"},
                             {"utMaxVoltage", "ut", "maxVoltage"},
                             {"paMinVoltage", "pa", "minVoltage"},
                             {"paMaxVoltage", "pa", "maxVoltage"},
                             {"utChannelName", "ut", "channelName"},
                             {"paChannelName", "pa", "channelName"},
                             {"utCurve", "ut", "curve"},
                             {"paCurve", "pa", "curve"},
                             {"paModule", "pa", "module"},
                             {"utModuleId", "ut", "module"}};
        for (const Flat &f : flat) {
            const QDomElement member =
                entry.firstChildElement(QLatin1String(f.group)).firstChildElement(QLatin1String(f.member));
            if (member.isNull())
                continue;
            QDomElement moved = member.cloneNode(true).toElement();
            moved.setTagName(QLatin1String(f.oldName));
            entry.appendChild(moved);
        }
        entry.removeChild(entry.firstChildElement(QStringLiteral("pa")));
        entry.removeChild(entry.firstChildElement(QStringLiteral("ut")));
        QDomElement kind = entry.firstChildElement(QStringLiteral("type"));
        if (!kind.isNull())
            kind.setAttribute(QStringLiteral("value"), QStringLiteral("Simulation"));
    }
    return document.toByteArray(1);
}

void writeHardwareEntrySeeds()
{
    const QString target = QStringLiteral("hardware_entry");
    HardwareEntry *entry = nullptr;
    {
        ParamLocker locker;
        entry = new HardwareEntry(ParamSys::rootNode(), QStringLiteral("hcl_Fuzz"));
        entry->file().setValue(QStringLiteral("Simulator.xml"));
        entry->serialNumber().setValue(QStringLiteral("SN-0042"));
        entry->maxVoltage().setValue(120.0);
        entry->boards().setValue(2);
        entry->features().append(QString());
        entry->registerValues().append(QString());
    }
    writeModes(target, QStringLiteral("entry"), entry);
    QByteArray current;
    {
        ParamLocker locker;
        current = XmlSnapshot(entry, XmlFromFile).bytes();
    }
    for (unsigned version = 0; version <= HardwareEntry::classVersion + 1; ++version) {
        if (version != HardwareEntry::classVersion)
            writeSeed(target, QStringLiteral("entry_version_%1.xml").arg(version), olderEntry(current, version));
    }
    ParamLocker locker;
    delete entry;
}

QByteArray leafSeed(int kind, int operation, const QByteArray &value)
{
    QByteArray seed;
    seed.append(char(kind));
    seed.append(char(operation));
    seed.append(value);
    return seed;
}

template <typename T>
QByteArray rawBytes(T value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), int(sizeof(T)));
}

void writeLeafSetterSeeds()
{
    const QString target = QStringLiteral("leaf_setters");
    const std::vector<LeafKind> &kinds = leafKinds();
    ParamLocker locker;
    auto *holder = new Param(ParamSys::rootNode(), QStringLiteral("holder"));
    for (int k = 0; k < int(kinds.size()); ++k) {
        Param *node = kinds[size_t(k)].make(holder, QStringLiteral("leaf%1").arg(k));
        const Leaf *leaf = qobject_cast<const Leaf *>(node);
        const QString text = leaf ? leaf->plainValueText() : node->variantValue().toString();
        writeSeed(target, QStringLiteral("kind%1_text").arg(k, 3, 10, QLatin1Char('0')), leafSeed(k, 0, text.toUtf8()));
        if (leaf) {
            const NamedValueList values = leaf->allowedValues(false);
            if (!values.isEmpty())
                writeSeed(target, QStringLiteral("kind%1_label").arg(k, 3, 10, QLatin1Char('0')),
                          leafSeed(k, 1, values.last().first.toUtf8()));
        }
    }
    // A variant of every type the target makes, on a real-valued leaf.
    const QByteArray payloads[] = {QByteArrayLiteral("12.5"),
                                   rawBytes(7),
                                   rawBytes(7u),
                                   rawBytes(qlonglong(7)),
                                   rawBytes(2.5),
                                   QByteArrayLiteral("\1"),
                                   rawBytes(qint64(1600000000000)) + rawBytes(qint16(3600)),
                                   rawBytes(1.0) + rawBytes(2.0),
                                   rawBytes(1.0f) + rawBytes(2.0f),
                                   rawBytes(1.0f) + rawBytes(2.0f) + rawBytes(3.0f),
                                   rawBytes(1.0) + rawBytes(2.0),
                                   QByteArrayLiteral("3"),
                                   rawBytes(1)};
    const int real = 17;
    for (int type = 0; type < int(std::size(payloads)); ++type)
        writeSeed(target, QStringLiteral("variant%1").arg(type, 2, 10, QLatin1Char('0')),
                  leafSeed(real, 2 + type, payloads[type]));
    delete holder;
}

DoubleListValue curve(double key, std::initializer_list<Point2D> points)
{
    DoubleListValue value(key);
    for (const Point2D &p : points)
        value.append(p);
    return value;
}

// qCompress's form: the claimed length, big-endian, then a zlib stream of
// the data followed by zeros up to inflated bytes in all.
QByteArray compressedClaiming(quint32 claimed, const QByteArray &data, qint64 inflated)
{
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    deflateInit(&stream, 9);
    QByteArray out(4, '\0');
    qToBigEndian(claimed, out.data());
    const QByteArray zeros(1 << 20, '\0');
    char buffer[1 << 16];
    qint64 left = inflated - data.size();
    auto pump = [&](const QByteArray &in, int flush) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
        stream.avail_in = uInt(in.size());
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            out.append(buffer, int(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    };
    pump(data, Z_NO_FLUSH);
    while (left > 0) {
        const QByteArray chunk = left >= zeros.size() ? zeros : zeros.left(int(left));
        left -= chunk.size();
        pump(chunk, Z_NO_FLUSH);
    }
    pump(QByteArray(), Z_FINISH);
    deflateEnd(&stream);
    return out;
}

void writeCurveSeeds()
{
    const QString target = QStringLiteral("curve_xml");
    const XmlValueSerializer serializer;
    DoubleListValueMap family;
    family.insert(0.0, curve(0.0, {{0, 1}, {10, 0.5}}));
    family.insert(2.5, curve(2.5, {{-3, 4.25}, {1e-5, 123456}}));
    family.insert(2.5, curve(2.5, {{1, 1}}));
    {
        QDomDocument document(QStringLiteral("curves"));
        document.appendChild(serializer.writeMapAsElements(family));
        writeSeed(target, QStringLiteral("elements.xml"), document.toByteArray(1));
    }
    {
        QDomDocument document(QStringLiteral("curves"));
        QDomElement holder = document.createElement(QStringLiteral("curve"));
        document.appendChild(holder);
        holder.appendChild(document.importNode(serializer.writeBinaryMapToXml(family), true));
        writeSeed(target, QStringLiteral("compressed_in_element.xml"), document.toByteArray(1));
        writeSeed(target, QStringLiteral("compressed.txt"), holder.text().toLatin1());
    }
    writeSeed(target, QStringLiteral("lines.csv"), QByteArrayLiteral("2.5\n0,1\n10,0.5\n1e-5,123456\n"));

    // One curve whose point count asks for more than the length field gives.
    const auto bombData = [](quint32 points) {
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        out << quint32(1) << 1.0 << points;
        return data;
    };
    writeSeed(target, QStringLiteral("inflate_bomb_claiming_64.txt"),
              compressedClaiming(64, bombData(64), qint64(64) << 20).toBase64());
    writeSeed(target, QStringLiteral("inflate_bomb_claiming_268435456.txt"),
              compressedClaiming(268435456u, bombData(268435456u), qint64(320) << 20).toBase64());
}

void writePreferencesSeeds()
{
    createPreferences(ParamSys::rootNode(), StandardNames::prefs());
    ParamLocker locker;
    auto *prefs = qobject_cast<PreferencesNode *>(ParamSys::rootNode()->child(StandardNames::prefs()));
    writeModes(QStringLiteral("preferences"), QStringLiteral("prefs"), prefs);
    prefs->unitSystem()->setValue(ImperialUnitSystem);
    ParamSys::commitOrRejectPending();
    writeSeed(QStringLiteral("preferences"), QStringLiteral("prefs_imperial.xml"), XmlSnapshot(prefs).bytes());
    destroyPreferences();
}

// Pads the seed to the kind, the structure and a committed read.
void padLayerSeed(QByteArray &bytes, int kind, layerxmlinput::LayerClass layerClass)
{
    while (layerxmlinput::layerKindOf(size_t(bytes.size())) != kind || layerxmlinput::rejectsRead(size_t(bytes.size()))
           || layerxmlinput::layerClassOf(size_t(bytes.size())) != layerClass)
        bytes.append('\n');
}

// The gate, box and annotation structures, each padded to its structure: the
// gate as version 3 writes it and as versions 1 and 2 stored it, with the old
// synchronisation flag and, in version 1, a second choice that version 2
// renamed; the annotation with its four texts. The caller holds the lock.
void writeLayerStructureSeeds(ParamList *layers, int id)
{
    const QString target = QStringLiteral("layer_xml");
    using layerxmlinput::LayerClass;
    const auto place = [](LayerProperties *layer, int points) {
        layer->pointCount()->resize(points);
        for (int i = 0; i < points; ++i) {
            layer->point(i)->setCoordinates(0.5 + i, 0.25 * i, 2.0 + 3.0 * i);
            layer->point(i)->amplitude()->setValue(10.0 * (i + 1));
        }
    };
    const auto drop = [layers](LayerProperties *layer) {
        layers->takeSnapshot();
        layers->remove(layer);
        layers->commitStructure();
    };

    auto *gate = static_cast<TwoPointCursorProperties *>(
        layerxmlinput::appendLayer(layers, LayerProperties::gateKind, ++id, LayerClass::twoPoint));
    place(gate, 2);
    gate->triggeredBy()->setValueFromVariant(QVariant::fromValue(CrossingTrigger));
    gate->secondChoice()->setValueFromVariant(4);
    QByteArray current = XmlSnapshot(gate, XmlNormal).bytes();
    drop(gate);
    padLayerSeed(current, LayerProperties::gateKind, LayerClass::twoPoint);
    writeSeed(target, QStringLiteral("twopoint_version3.xml"), current);
    for (const unsigned version : {1u, 2u}) {
        QDomDocument document;
        document.setContent(current);
        QDomElement layer = document.documentElement();
        if (version == 1)
            layer.removeAttribute(QStringLiteral("ver"));
        else
            layer.setAttribute(QStringLiteral("ver"), QString::number(version));
        layer.removeChild(layer.firstChildElement(QLatin1String(TwoPointCursorProperties::synchronisationModeKey)));
        QDomElement flag = document.createElement(QLatin1String(TwoPointCursorProperties::oldSynchronisationKey));
        flag.setAttribute(QStringLiteral("value"), QStringLiteral("true"));
        layer.appendChild(flag);
        setSeedValue(layer, "secondChoice", QStringLiteral("1"));
        QByteArray bytes = document.toByteArray(1);
        padLayerSeed(bytes, LayerProperties::gateKind, LayerClass::twoPoint);
        writeSeed(target, QStringLiteral("twopoint_version%1.xml").arg(version), bytes);
    }

    constexpr int boxKind = 6;
    LayerProperties *box = layerxmlinput::appendLayer(layers, boxKind, ++id, LayerClass::region);
    place(box, 4);
    QByteArray region = XmlSnapshot(box, XmlNormal).bytes();
    drop(box);
    padLayerSeed(region, boxKind, LayerClass::region);
    writeSeed(target, QStringLiteral("region_box.xml"), region);

    constexpr int rectangleKind = 7;
    auto *annotation = static_cast<AnnotationCursorProperties *>(
        layerxmlinput::appendLayer(layers, rectangleKind, ++id, LayerClass::annotation));
    place(annotation, 4);
    const QString texts[] = {QStringLiteral("crack"), QStringLiteral("near weld, \"root\""),
                             QString::fromUtf8("z \xe2\x89\x88 12 mm"), QStringLiteral("<checked & kept>")};
    for (int i = 0; i < AnnotationCursorProperties::itemCount; ++i)
        annotation->setItem(i, texts[i]);
    QByteArray items = XmlSnapshot(annotation, XmlNormal).bytes();
    drop(annotation);
    padLayerSeed(items, rectangleKind, LayerClass::annotation);
    writeSeed(target, QStringLiteral("annotation_items.xml"), items);
}

// A layer of each kind the layer target makes, with its points placed by
// their coordinates and positions; the gate also in every mode. Each seed is padded to the
// kind it is written for, and to a committed read. Then the gate's points
// with numbers that are none, on a locked layer.
void writeLayerXmlSeeds()
{
    const QString target = QStringLiteral("layer_xml");
    struct Layer
    {
        int kind;
        int points;
        bool followsSource;
    };
    const Layer made[] = {{1, 2, true}, {4, 2, false}, {5, 2, false}, {6, 4, false}, {7, 4, true}, {15, 2, false}};
    const WriterPreferences preferences;
    ParamLocker locker;
    std::unique_ptr<Param> tree(layerxmlinput::makeLayerFileTree(ParamSys::rootNode()));
    ParamList *layers = layerxmlinput::layerListOf(tree.get());
    int id = 10;
    QByteArray gate;
    for (const Layer &m : made) {
        LayerProperties *layer = layerxmlinput::appendLayer(layers, m.kind, ++id);
        layer->pointCount()->resize(m.points);
        layer->followSource()->setValue(m.followsSource);
        for (int i = 0; i < m.points; ++i) {
            layer->point(i)->setCoordinates(0.5 + i, 0.25 * i, 2.0 + 3.0 * i);
            layer->point(i)->amplitude()->setValue(10.0 * (i + 1));
            layer->point(i)->setPosition(1.5 * i, 2.0 + i);
        }
        QByteArray bytes = XmlSnapshot(layer, XmlNormal).bytes();
        padLayerSeed(bytes, m.kind, layerxmlinput::LayerClass::plain);
        writeSeed(target, QStringLiteral("kind%1_Normal.xml").arg(m.kind), bytes);
        if (m.kind == LayerProperties::gateKind) {
            writeModes(target, QStringLiteral("gate"), layer);
            gate = bytes;
        }
        layers->takeSnapshot();
        layers->remove(layer);
        layers->commitStructure();
    }
    QDomDocument document;
    document.setContent(gate);
    QDomElement layer = document.documentElement();
    setSeedValue(layer, "locked", QStringLiteral("true"));
    const char *const numbers[][2] = {{"x", "nan"}, {"z", "inf"}, {"amplitude", "-inf"}, {"scanPosition", "1e999"}};
    QDomElement points = layer.firstChildElement(QStringLiteral("points"));
    int row = 0;
    for (QDomElement point = points.firstChildElement(); !point.isNull(); point = point.nextSiblingElement(), ++row) {
        point.setAttribute(QLatin1String(numbers[row % 4][0]), QLatin1String(numbers[row % 4][1]));
        point.setAttribute(QLatin1String(numbers[(row + 2) % 4][0]), QLatin1String(numbers[(row + 2) % 4][1]));
    }
    writeSeed(target, QStringLiteral("points_not_finite_numbers.xml"), document.toByteArray());
    writeLayerStructureSeeds(layers, id);
}

// The XML document of layout, session and palette files, in its two forms:
// a layer's parameters as embedded bytes, a configuration as a saved file,
// and a document of every kind of node it keeps, with the characters that
// its writer escapes.
void writeXmlDocSeeds()
{
    const QString target = QStringLiteral("xml_doc");
    const QDir corpus(g_corpus);
    HXmlDoc layer;
    layer.load(corpus.filePath(QStringLiteral("layer_xml/gate_Normal.xml")));
    writeSeed(target, QStringLiteral("layer_bytes.xml"), layer.toXmlBytes());
    HXmlDoc configuration;
    configuration.load(corpus.filePath(QStringLiteral("snapshot/root_Debug_list.xml")));
    configuration.save(corpus.filePath(QStringLiteral("xml_doc/configuration_file.xml")));

    HXmlDoc kinds(QStringLiteral("layout"));
    kinds.appendChild(
        kinds.createProcessingInstruction(QStringLiteral("xml-stylesheet"), QStringLiteral("href=\"a.xsl\"")));
    kinds.appendChild(kinds.createComment(QStringLiteral(" before the root ")));
    QDomElement root = kinds.createElement(QStringLiteral("layout"));
    root.setAttribute(QStringLiteral("name"), QStringLiteral("\"quoted\" <&> \t tab \n line \r return"));
    root.setAttribute(QStringLiteral("description"), QString::fromUtf8("\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"));
    QDomElement mixed = kinds.createElement(QStringLiteral("note"));
    mixed.appendChild(kinds.createTextNode(QStringLiteral("a < b & c ]]> d")));
    mixed.appendChild(kinds.createElement(QStringLiteral("break")));
    mixed.appendChild(kinds.createTextNode(QString::fromUtf8(" after \xf0\x9f\x98\x80")));
    root.appendChild(mixed);
    root.appendChild(kinds.createCDATASection(QStringLiteral("<raw & kept>")));
    root.appendChild(kinds.createProcessingInstruction(QStringLiteral("target"), QStringLiteral("data")));
    QDomElement options = kinds.createElement(QStringLiteral("options"));
    options.appendChild(kinds.createComment(QStringLiteral(" inside ")));
    options.appendChild(kinds.createElement(QStringLiteral("measurements")));
    root.appendChild(options);
    kinds.appendChild(root);
    writeSeed(target, QStringLiteral("node_kinds.xml"), kinds.toXmlBytes());
}

// The shapes of document that the XML limits are about: a chain nested far
// deeper than a reader may take, which overflowed the stack while the DOM was
// built and freed, and a row of siblings wide but within the element limit.
constexpr int kSeedDepth = 100000;
constexpr int kSeedSiblings = 200000;

const QString &deepSeedName()
{
    static const QString name = QStringLiteral("stack_overflow_nested_%1_levels.xml").arg(kSeedDepth);
    return name;
}

const QString &wideSeedName()
{
    static const QString name = QStringLiteral("wide_%1_elements.xml").arg(kSeedSiblings);
    return name;
}

// The document with the chain or the row before its document element's
// closing tag.
QByteArray withInnerShape(const QByteArray &document, bool deep)
{
    QByteArray inner;
    if (deep) {
        inner.reserve(kSeedDepth * 7);
        for (int i = 0; i < kSeedDepth; ++i)
            inner += "<n>";
        for (int i = 0; i < kSeedDepth; ++i)
            inner += "</n>";
    } else {
        inner.reserve(kSeedSiblings * 4);
        for (int i = 0; i < kSeedSiblings; ++i)
            inner += "<n/>";
    }
    const int close = document.lastIndexOf("</");
    return document.left(close) + inner + document.mid(close);
}

// A seed of the target, already written, in both shapes.
void writeShapeSeeds(const QString &target, const QString &seed)
{
    QFile file(QDir(QDir(g_corpus).filePath(target)).filePath(seed));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot read the seed %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
    const QByteArray bytes = file.readAll();
    writeSeed(target, deepSeedName(), withInnerShape(bytes, true));
    writeSeed(target, wideSeedName(), withInnerShape(bytes, false));
}

void writeXmlShapeSeeds()
{
    writeShapeSeeds(QStringLiteral("subtree_xml"), QStringLiteral("tree_Normal_values.xml"));
    writeShapeSeeds(QStringLiteral("snapshot"), QStringLiteral("root_Normal.xml"));
    writeShapeSeeds(QStringLiteral("snapshot_file"), QStringLiteral("root_Normal.xml"));
    writeShapeSeeds(QStringLiteral("hardware_entry"), QStringLiteral("entry_Normal.xml"));
    writeShapeSeeds(QStringLiteral("preferences"), QStringLiteral("prefs_Normal.xml"));
    writeShapeSeeds(QStringLiteral("curve_xml"), QStringLiteral("elements.xml"));
    writeShapeSeeds(QStringLiteral("file_settings"), QStringLiteral("configuration.xml"));
    writeShapeSeeds(QStringLiteral("layer_xml"), QStringLiteral("kind5_Normal.xml"));
    writeShapeSeeds(QStringLiteral("xml_doc"), QStringLiteral("layer_bytes.xml"));
}

// No writer makes profiles; these are the forms the profile folder holds.
void writeProductProfileSeeds()
{
    const QString target = QStringLiteral("product_profile");
    writeSeed(target, QStringLiteral("general.ini"), QByteArrayLiteral("advanced=true\nproductLabel=Quillon+\n"));
    writeSeed(
        target, QStringLiteral("sections.ini"),
        QByteArrayLiteral("; a comment\n[General]\nadvanced=0\n\n[views]\nzoom = on\n[ultrasound]\nchannels=64\n"));
    writeSeed(target, QStringLiteral("utf16.ini"),
              QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char *>(u"productLabel=\u00e9\n"), 30));
}

void writeDragDataSeeds()
{
    const WriterPreferences preferences;
    const QString target = QStringLiteral("drag_data");
    {
        ParamLocker locker;
        makeMixedTree(ParamSys::rootNode(), QStringLiteral("tree"));
    }
    ParamTreeModel model;
    const QStringList paths = {QStringLiteral("/tree/values/v0"), QStringLiteral("/tree/lists/r5/#0/#0"),
                               QStringLiteral("/tree/ref"), QStringLiteral("/tree/./values/@")};
    QModelIndexList indexes;
    for (const QString &path : paths) {
        bool ok = false;
        const QModelIndex index = model.indexFromPath(path, &ok);
        if (!ok)
            std::fprintf(stderr, "No node at %s\n", qPrintable(path));
        indexes << index;
        const std::unique_ptr<QMimeData> one(model.mimeData({index}));
        writeSeed(target, QStringLiteral("drag%1").arg(indexes.size()), one->data(ParamTreeModel::pathsMimeType()));
    }
    const std::unique_ptr<QMimeData> all(model.mimeData(indexes));
    writeSeed(target, QStringLiteral("drag_all"), all->data(ParamTreeModel::pathsMimeType()));
    ParamLocker locker;
    delete ParamSys::rootNode()->child(QStringLiteral("tree"));
}

// Containers as the store writes them: small, of every property type, with
// frames appended after a reopen, and the older format's header.
void writeFrameStoreSeeds()
{
    const QString target = QStringLiteral("framestore");
    const QString path = QDir(fuzzScratchFolder()).filePath(QStringLiteral("seed.utdata"));
    const auto seedOf = [&](const QString &name) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        writeSeed(target, name, bytes);
        return bytes;
    };
    {
        FrameStore store(path, FrameStore::OpenTruncated);
        for (const qint64 key : {7, 3, 9})
            store.writeFrame(key, QByteArray(100, char(key)));
        store.setProperty(QStringLiteral("doc"), QStringLiteral("text"));
    }
    QByteArray older = seedOf(QStringLiteral("small.utdata"));
    {
        FrameStore store(path, FrameStore::OpenReadWrite);
        store.writeFrame(11, QByteArray(100, 'a'));
        store.writeFrame(3, QByteArray(100, 'b'));
    }
    seedOf(QStringLiteral("appended.utdata"));
    QDataStream header(&older, QIODevice::WriteOnly);
    header << qint64(Q_UINT64_C(0x414DA9CAD2EB8465)) << qint64(2);
    writeSeed(target, QStringLiteral("older.utdata"), older);
    {
        FrameStore store(path, FrameStore::OpenTruncated);
        store.setProperty(QStringLiteral("text"), QStringLiteral("config"));
        store.setProperty(QStringLiteral("int"), -5);
        store.setProperty(QStringLiteral("uint"), 11u);
        store.setProperty(QStringLiteral("bytes"), QByteArray("\0\1", 2));
        store.setProperty(QStringLiteral("date"), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
        store.setProperty(QStringLiteral("flag"), true);
        store.setProperty(QStringLiteral("none"), QVariant());
    }
    seedOf(QStringLiteral("properties.utcfg"));
}

// Frame records as the system's own writer makes them, behind the decode
// parameters the target reads first: one group with echoes, several groups
// with trailing bytes and a gap in their numbers, a short-form beam count
// with sub-sampling.
QByteArray frameRecordParameters(qint16 start, qint16 end, qint16 threshold, qint16 delay, qint16 beam, uint8_t modes)
{
    QByteArray parameters(16, '\0');
    const qint16 words[] = {start, end, threshold, delay, 0, beam};
    for (int i = 0; i < 6; ++i)
        qToLittleEndian<qint16>(words[i], parameters.data() + 2 * i);
    parameters[12] = char(modes);
    parameters[15] = char(0x02);
    return parameters;
}

QByteArray echoGroups(quint32 groups, quint32 beams, quint32 samplesPerBeam)
{
    QByteArray frame;
    for (quint32 g = 0; g < groups; ++g) {
        std::vector<qint16> samples(std::size_t(beams * samplesPerBeam), 3);
        for (quint32 b = 0; b < beams; ++b)
            samples[std::size_t(b * samplesPerBeam + (10 + 7 * b) % samplesPerBeam)] = qint16(900 - 100 * b);
        GroupRecordWriter::Group group;
        group.groupNumber = g == 0 ? 0 : g + 1;
        group.groupCount = groups;
        group.scanPosition = qint32(g) * 10;
        group.beamCount = beams;
        group.samplesPerBeam = samplesPerBeam;
        GroupRecordWriter::append(frame, group, samples.data());
    }
    return frame;
}

void putSeedWord(QByteArray &bytes, int offset, quint32 value)
{
    char word[4];
    qToLittleEndian<quint32>(value, word);
    bytes.replace(offset, 4, word, 4);
}

void writeFrameRecordSeeds()
{
    const QString target = QStringLiteral("frame_record");
    writeSeed(target, QStringLiteral("one_group"),
              frameRecordParameters(2, 40, 500, 3, 1, 0x55) + echoGroups(1, 4, 64));
    QByteArray trailing = echoGroups(3, 2, 16);
    const int firstSize = 256 + 2 * 16 + 2 * 2 * 16;
    putSeedWord(trailing, 72, 6);
    trailing.insert(firstSize, QByteArray(6, '\x7f'));
    writeSeed(target, QStringLiteral("trailing_bytes"), frameRecordParameters(0, 15, -200, 1, 0, 0x00) + trailing);
    QByteArray shortForm = echoGroups(1, 8, 32);
    putSeedWord(shortForm, 56, 0xcafedecau);
    putSeedWord(shortForm, 20, (1u << 7) | 1u);
    GroupRecordWriter::setPointCount(shortForm.data(), 64);
    writeSeed(target, QStringLiteral("short_form"), frameRecordParameters(5, 30, 300, 0, 7, 0x11) + shortForm);
}

// The samples the A-scan reads from a frame, behind what is asked for: a
// beam and an image column of one group, a later group after a gap in the
// numbers, an image larger than the frame, and an image of floats beyond
// the 16-bit range and not numbers.
QByteArray frameSamplesRequest(qint16 group, qint16 beam, qint16 column, qint16 columns, qint16 rows)
{
    QByteArray request(10, '\0');
    const qint16 words[] = {group, beam, column, columns, rows};
    for (int i = 0; i < 5; ++i)
        qToLittleEndian<qint16>(words[i], request.data() + 2 * i);
    return request;
}

void writeAScanFrameSamplesSeeds()
{
    const QString target = QStringLiteral("ascan_frame_samples");
    writeSeed(target, QStringLiteral("one_group"), frameSamplesRequest(0, 2, 1, 4, 32) + echoGroups(1, 4, 64));
    writeSeed(target, QStringLiteral("later_group"), frameSamplesRequest(2, 1, 1, 2, 8) + echoGroups(3, 2, 16));
    writeSeed(target, QStringLiteral("image_past_the_frame"),
              frameSamplesRequest(0, 3, 3, 4, 33) + echoGroups(1, 4, 64));
    const std::vector<float> image = {1.5f, -2.5f, 40000.0f, -40000.0f, std::nanf(""), 12.0f, 0.0f, -0.5f};
    std::vector<qint16> words(image.size() * 2);
    std::memcpy(words.data(), image.data(), image.size() * sizeof(float));
    GroupRecordWriter::Group group;
    group.beamCount = 2;
    group.samplesPerBeam = quint32(image.size());
    QByteArray frame;
    GroupRecordWriter::append(frame, group, words.data());
    writeSeed(target, QStringLiteral("float_image"), frameSamplesRequest(0, 1, 1, 2, 4) + frame);
}

// The kernel's memory information as /proc/meminfo gives it, and texts that
// give no figure.
void writeAvailableMemorySeeds()
{
    const QString target = QStringLiteral("available_memory");
    writeSeed(target, QStringLiteral("kernel_form"),
              QByteArray("MemTotal:       16318204 kB\nMemFree:         1220300 kB\nMemAvailable:    9876543 kB\n"
                         "Buffers:          204800 kB\nHugePages_Total:       0\n"));
    writeSeed(target, QStringLiteral("older_kernel"),
              QByteArray("MemTotal: 1024 kB\nMemFree: 512 kB\nCached: 128 kB\n"));
    writeSeed(target, QStringLiteral("other_unit"), QByteArray("MemAvailable: 12 MB\n"));
}

// Law tables of the focal-law delays target: two laws of four elements
// focusing through a wedge, the same with corrections and copied sides, and
// an unfocused one straight down.
void writeFocalLawDelaysSeeds()
{
    const QString target = QStringLiteral("focal_law_delays");
    focallawdelaysinput::Input input;
    input.settings.partVelocity = 3.24;
    input.settings.receiveWedgeVelocity = 2.33;
    input.settings.transmitWedgeVelocity = 2.33;
    for (int l = 0; l < 2; ++l) {
        LawSide side;
        side.focalPoint = Point3D(1.5 + 10 * l, 0, 30);
        side.entryPoint = Point3D(1.5, 0, 0);
        side.referencePoint = Point3D(1.5, 0, -10);
        side.pathLength = (side.focalPoint - side.entryPoint).norm();
        for (int e = 0; e < 4; ++e) {
            LawElement element;
            element.active = 1;
            element.position = Point3D(e, 0, -10);
            element.entryPoint = Point3D(1.0 + 0.3 * e, 0, 0);
            element.pathLength = (side.focalPoint - element.entryPoint).norm();
            side.elements.append(element);
        }
        input.laws.append(FocalLaw{side, side});
    }
    writeSeed(target, QStringLiteral("two_laws_in_the_part"), focallawdelaysinput::write(input));
    input.settings.receiveWedgeOffset = true;
    input.settings.transmitWedgeOffset = true;
    input.settings.offsetValues = {0.0, 1.5};
    writeSeed(target, QStringLiteral("two_laws_through_a_wedge"), focallawdelaysinput::write(input));
    input.settings.transmitCopiesReceive = true;
    writeSeed(target, QStringLiteral("copied_sides"), focallawdelaysinput::write(input));
    for (FocalLaw &law : input.laws)
        law.receive.unfocused = 1;
    writeSeed(target, QStringLiteral("unfocused"), focallawdelaysinput::write(input));
}

// The 4 bytes before a frame of the TFM job: the scan's group number and the
// window's samples.
QByteArray tfmFrameRequest(quint32 scanIndex, quint32 windowSamples)
{
    QByteArray bytes(4, char(0));
    bytes[0] = char(scanIndex);
    bytes[1] = char(windowSamples & 0xff);
    bytes[2] = char(windowSamples >> 8);
    return bytes;
}

// Group records of beams x samples, the group numbered fmcGroup holding
// fmcBeams beams of a burst, the others two beams of noise.
QByteArray tfmFrameGroups(quint32 groupCount, quint32 fmcGroup, quint32 fmcBeams, quint32 samples)
{
    QByteArray frame;
    for (quint32 g = 0; g < groupCount; ++g) {
        GroupRecordWriter::Group group;
        group.groupNumber = g;
        group.groupCount = groupCount;
        group.beamCount = g == fmcGroup ? fmcBeams : 2;
        group.samplesPerBeam = samples;
        std::vector<qint16> beams(std::size_t(group.beamCount) * samples);
        for (std::size_t i = 0; i < beams.size(); ++i)
            beams[i] = qint16(g == fmcGroup ? 8000.0 * std::sin(0.6 * double(i % samples)) : double(i % 7) - 3.0);
        GroupRecordWriter::append(frame, group, beams.data());
    }
    return frame;
}

void writeTfmFrameSeeds()
{
    const QString target = QStringLiteral("tfm_frame");
    writeSeed(target, QStringLiteral("one_group"), tfmFrameRequest(0, 16) + tfmFrameGroups(1, 0, 3, 64));
    writeSeed(target, QStringLiteral("second_of_three"), tfmFrameRequest(1, 64) + tfmFrameGroups(3, 1, 3, 64));
    writeSeed(target, QStringLiteral("other_beam_count"), tfmFrameRequest(0, 8) + tfmFrameGroups(2, 0, 4, 32));
    writeSeed(target, QStringLiteral("short_beams"), tfmFrameRequest(0, 200) + tfmFrameGroups(1, 0, 3, 32));
    const QByteArray cut = tfmFrameGroups(2, 1, 3, 64);
    writeSeed(target, QStringLiteral("cut_short"), tfmFrameRequest(1, 8) + cut.left(cut.size() - 40));
}

// The 2 bytes before a source record of the TFM result writer: the scan
// count and the TFM scan's place.
QByteArray tfmResultRequest(quint32 scanCount, quint32 tfmIndex)
{
    QByteArray bytes(2, char(0));
    bytes[0] = char(scanCount - 1);
    bytes[1] = char(tfmIndex);
    return bytes;
}

void writeTfmResultRecordSeeds()
{
    const QString target = QStringLiteral("tfm_result_record");
    writeSeed(target, QStringLiteral("one_scan"), tfmResultRequest(1, 0) + tfmFrameGroups(1, 0, 3, 64));
    writeSeed(target, QStringLiteral("second_of_three"), tfmResultRequest(3, 1) + tfmFrameGroups(3, 1, 4, 32));
    writeSeed(target, QStringLiteral("lacks_a_scan"), tfmResultRequest(3, 0) + tfmFrameGroups(2, 0, 4, 32));
    const QByteArray cut = tfmFrameGroups(2, 1, 3, 64);
    writeSeed(target, QStringLiteral("cut_short"), tfmResultRequest(2, 0) + cut.left(cut.size() - 40));
}

// One column's gain points as the configuration stores them: the row in
// 21 bits, the signed 11-bit gain above it, the valid byte, then 8 bytes the
// reading skips.
QByteArray gainTableSeed(const std::vector<std::pair<quint32, int>> &points)
{
    QByteArray bytes(GainPointTable::byteSize, char(0));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const quint32 word = (points[i].first & 0x1fffff) | (quint32(points[i].second) & 0x7ff) << 21;
        char *at = bytes.data() + i * GainPoint::byteSize;
        qToLittleEndian<quint32>(word, at);
        at[4] = char(1);
    }
    return bytes;
}

// The 2 bytes before the tables: the row count, and whether to ask for one
// column more than the tables hold.
QByteArray gainRequest(int rows, bool oneMore)
{
    QByteArray bytes(2, char(0));
    qToLittleEndian<quint16>(quint16(rows << 1 | (oneMore ? 1 : 0)), bytes.data());
    return bytes;
}

void writeTfmGainTableSeeds()
{
    const QString target = QStringLiteral("tfm_gain_table");
    const auto seed = [&target](const QString &name, int rows, bool oneMore,
                                const std::vector<std::vector<std::pair<quint32, int>>> &columns) {
        QByteArray bytes = gainRequest(rows, oneMore);
        for (const std::vector<std::pair<quint32, int>> &points : columns)
            bytes.append(gainTableSeed(points));
        writeSeed(target, name, bytes);
    };
    seed(QStringLiteral("two_columns"), 64, false, {{}, {{0, 0}, {32, 200}}});
    seed(QStringLiteral("one_column_more"), 8, true, {{{2, 50}}});
    seed(QStringLiteral("descending_points"), 16, false, {{{9, 10}, {4, 20}}});
    std::vector<std::pair<quint32, int>> full;
    for (int i = 0; i < GainPointTable::pointCount; ++i)
        full.emplace_back(quint32(i * 100), i % 2 ? 1023 : -1024);
    seed(QStringLiteral("full_table"), 2048, false, {full});
}

// Set-ups of the law computation; each must compute, so that the fuzzer
// starts from laws and not from refusals.
void writeLawSetupSeeds()
{
    for (const LawSetupSeed &seed : lawSetupSeeds()) {
        const LawSetupInput &input = seed.input;
        FocalLaws laws;
        FocalLawStatus status;
        placeProbesAndComputeLaws(status, input.params, input.oneSide ? input.receive : input.transmit, input.receive,
                                  laws, input.allowKind1Probes);
        if (status.code != FocalLawStatus::Success || laws.isEmpty()) {
            std::fprintf(stderr, "the law seed %s does not compute: status %d (%d, %d), %d laws\n",
                         qPrintable(seed.name), status.code, status.index, status.value, laws.size());
            std::exit(1);
        }
        writeSeed(QStringLiteral("focal_law_computation"), seed.name + QStringLiteral(".bin"),
                  lawSetupInputBytes(input));
    }
}

// The bands of the beam top views, behind what is asked for: the group, the
// band's rows, the beam cap, the samples expected, a gate's window and
// threshold, and the flags (1 depth, 2 resampled, 4 gated, 0x40 placed by
// position).
QByteArray beamTopBandRequest(quint8 group, quint8 rows, qint16 cap, qint16 expected, qint16 start, qint16 end,
                              quint8 threshold, quint8 flags)
{
    QByteArray request(12, '\0');
    request[0] = char(group);
    request[1] = char(rows);
    const qint16 words[] = {cap, expected, start, end};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<qint16>(words[i], request.data() + 2 + 2 * i);
    request[10] = char(threshold);
    request[11] = char(flags);
    return request;
}

void writeBeamTopBandSeeds()
{
    const QString target = QStringLiteral("beam_top_band");
    writeSeed(target, QStringLiteral("a_row_a_beam"),
              beamTopBandRequest(0, 0, 4, 256, 0, 0, 0, 0) + echoGroups(1, 4, 64));
    writeSeed(target, QStringLiteral("resampled_depths"),
              beamTopBandRequest(0, 9, 4, 256, 0, 0, 0, 0x43) + echoGroups(1, 4, 64));
    writeSeed(target, QStringLiteral("gated_later_group"),
              beamTopBandRequest(2, 5, 2, 32, 3, 12, 4, 0x26) + echoGroups(3, 2, 16));
    writeSeed(target, QStringLiteral("cap_beyond_the_group"),
              beamTopBandRequest(0, 3, 64, 32767, 40, -5, 0, 0x4E) + echoGroups(1, 8, 32));
}

// The gate line stage behind what is asked for: one value a beam, a line
// resampled and reversed behind a sync gate, the fixed rows of a later
// group, and rows claimed beyond the group's samples.
QByteArray gateLineRequest(quint8 group, quint8 length, qint16 start, qint16 end, qint16 syncSpan, qint16 rows,
                           qint16 rowLength, quint8 threshold, quint8 flags)
{
    QByteArray request(16, '\0');
    request[0] = char(group);
    request[1] = char(length);
    const qint16 words[] = {start, end, syncSpan, rows, rowLength};
    for (int i = 0; i < 5; ++i)
        qToLittleEndian<qint16>(words[i], request.data() + 2 + 2 * i);
    request[12] = char(threshold);
    request[13] = char(flags);
    return request;
}

void writeGateLineSeeds()
{
    const QString target = QStringLiteral("gate_line");
    writeSeed(target, QStringLiteral("a_value_a_beam"),
              gateLineRequest(0, 0, 0, 63, 0, 0, 0, 1, 0x30) + echoGroups(1, 4, 64));
    writeSeed(target, QStringLiteral("resampled_reversed_behind_sync"),
              gateLineRequest(0, 9, 4, 40, 8, 0, 0, 2, 0x7B) + echoGroups(1, 4, 64));
    writeSeed(target, QStringLiteral("fixed_rows_of_a_later_group"),
              gateLineRequest(2, 0, 0, 15, 0, 2, 16, 0, 0x24) + echoGroups(3, 2, 16));
    writeSeed(target, QStringLiteral("rows_beyond_the_group"),
              gateLineRequest(0, 0, 0, 31, 0, 30000, 30000, 0, 0x24) + echoGroups(1, 8, 32));
}

void writeDocumentFileSeedsOf(const QString &target, const QString &folder);
void writeOlderDataFileSeeds(const QString &target, const QString &folder);
void writeOverlappingProbesSeed(const QString &target, const QString &folder);

// Configuration and data files as the file node saves and records them,
// behind the byte that chooses the kind.
void writeDocumentFileSeeds()
{
    const QString target = QStringLiteral("document_file");
    const QString folder = fuzzScratchFolder();
    const QString profiles = QDir(folder).filePath(QStringLiteral("profiles"));
    QDir().mkpath(profiles);
    setProductProfileFolder(profiles);
    QFile profile(productProfilePath(currentProductId()));
    if (profile.open(QIODevice::WriteOnly))
        profile.write("advanced=1\n");
    profile.close();
    createPreferences(ParamSys::rootNode(), StandardNames::prefs());
    // The local device whose instrument a data file records and whose folder
    // receives it.
    ParamSys::createDeviceList(ParamSys::rootNode(), QStringLiteral("dev"));
    {
        ParamLocker locker;
        DeviceRecord *device = ParamSys::localDevice();
        auto *instrument = static_cast<HardwareEntry *>(
            device->hardwareEntries()->createElement(QStringLiteral("SeedProfile"), QString()));
        instrument->entryKind().setValue(ThreeWayChoiceQ(1));
        instrument->groupA().apertureElements().setValue(64u);
        instrument->groupA().apertures().setValue(2u);
        instrument->layerVersion().setValue(hclVersion());
        static_cast<StringLeaf *>(device->folders()->createElement(DeviceRecord::folderEntryName(), QString()))
            ->setValue(folder);
        writeDocumentFileSeedsOf(target, folder);
    }
    ParamSys::destroyDeviceList();
    stopDeviceWorker();
    destroyPreferences();
}

void writeDocumentFileSeedsOf(const QString &target, const QString &folder)
{
    FileNode file(nullptr, QStringLiteral("seed"));
    file.setSessionLayout(QByteArray("layout"));
    const QString configPath = QDir(folder).filePath(QStringLiteral("seed.utcfg"));
    file.writePropertiesTo(configPath);
    file.openExportStore(QDir(folder).filePath(QStringLiteral("seed.utdata")));
    for (const qint64 key : {0, 1, 2})
        file.secondaryFrameStore()->writeFrame(key, QByteArray(32, char('a' + key)));
    file.writeExportStore();
    file.secondaryFrameStore()->flush();
    const auto seedOf = [](char kind, const QString &path) -> QByteArray {
        QFile input(path);
        input.open(QIODevice::ReadOnly);
        return QByteArray(1, kind) + input.readAll();
    };
    writeSeed(target, QStringLiteral("configuration.utcfg"), seedOf(0, configPath));
    // The configuration as the settings store keeps it for an open file.
    writeSeed(QStringLiteral("file_settings"), QStringLiteral("configuration.xml"),
              XmlSnapshot(file.configRoot(), XmlNormal).toByteArray(-1));
    writeSeed(target, QStringLiteral("recorded.utdata"), seedOf(1, file.secondaryFrameStore()->fileName()));

    // The configuration in both shapes of the XML limits.
    for (const bool deep : {true, false}) {
        const QString shapedPath = QDir(folder).filePath(QStringLiteral("shaped.utcfg"));
        QFile::remove(shapedPath);
        QFile::copy(configPath, shapedPath);
        {
            FrameStore store(shapedPath, FrameStore::OpenExisting);
            const QByteArray configuration = store.property(DocumentPropertyKeys::configuration()).toByteArray();
            store.setProperty(DocumentPropertyKeys::configuration(), withInnerShape(configuration, deep));
            store.flush();
        }
        QString name = deep ? deepSeedName() : wideSeedName();
        name.replace(QStringLiteral(".xml"), QStringLiteral(".utcfg"));
        writeSeed(target, name, seedOf(0, shapedPath));
    }

    // Probe lists that the open refuses: more probes than the list holds,
    // refused before one is built, and a fourth probe whose element states
    // cannot be read.
    const auto writeProbesSeed = [&](const QString &name, const std::function<void(QDomElement)> &edit) {
        const QString editedPath = QDir(folder).filePath(QStringLiteral("probes.utcfg"));
        QFile::remove(editedPath);
        QFile::copy(configPath, editedPath);
        {
            FrameStore store(editedPath, FrameStore::OpenExisting);
            QDomDocument document;
            document.setContent(store.property(DocumentPropertyKeys::configuration()).toByteArray());
            edit(document.documentElement().firstChildElement(QStringLiteral("probes")));
            store.setProperty(DocumentPropertyKeys::configuration(), document.toByteArray(-1));
            store.flush();
        }
        writeSeed(target, name, seedOf(0, editedPath));
    };
    writeProbesSeed(QStringLiteral("probes_5000_empty_refused.utcfg"), [](QDomElement probes) {
        while (probes.hasChildNodes())
            probes.removeChild(probes.firstChild());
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
            last = probes.appendChild(first.cloneNode(true)).toElement();
            last.setTagName(first.tagName() + QStringLiteral("_%1").arg(i));
        }
        QDomElement states = last.firstChildElement(QStringLiteral("elementStates"));
        while (states.hasChildNodes())
            states.removeChild(states.firstChild());
        states.appendChild(probes.ownerDocument().createTextNode(QStringLiteral("0120")));
    });

    // A recording whose instrument settings an older version wrote, read in
    // the relaxed scope of a data file.
    {
        const QString olderPath = QDir(folder).filePath(QStringLiteral("older_instrument.utdata"));
        file.openExportStore(olderPath);
        file.secondaryFrameStore()->writeFrame(0, QByteArray(16, 'z'));
        file.writeExportStore();
        auto *instrument = static_cast<HardwareEntry *>(file.configRoot()->inspection()->hardwareProfile()->target());
        QByteArray settings = XmlSnapshot(instrument, XmlIdentity).toByteArray(2);
        const QByteArray version = QByteArray("ver=\"") + QByteArray::number(instrument->version()) + '"';
        const int at = settings.indexOf(version);
        if (at >= 0)
            settings.replace(at, version.size(), QByteArray("ver=\"1\""));
        file.secondaryFrameStore()->setProperty(DocumentPropertyKeys::instrumentSettings(), settings);
        file.secondaryFrameStore()->flush();
        writeSeed(target, QStringLiteral("older_instrument.utdata"), seedOf(1, olderPath));
    }

    // List elements of other types than their lists' defaults, read back by
    // the type names saved with them.
    ConfigRoot *config = file.configRoot();
    auto *probe = static_cast<ProbeConfig *>(config->probes()->append(ProbeVariantBeta::typeName()));
    probe->wedgeList()->append(WedgeVariantAlpha::typeName());
    config->scans()->append(BeamScan::typeName());
    config->scans()->append(SettingsGroupBeta::typeName());
    addReferenceAScan(config->referenceAScans(), QStringLiteral("weld.csv"), {-3, 0, 7});
    const QString typedPath = QDir(folder).filePath(QStringLiteral("typed.utcfg"));
    file.writePropertiesTo(typedPath);
    writeSeed(target, QStringLiteral("typed_elements.utcfg"), seedOf(0, typedPath));

    // A beam scan whose angular sweep differs from its first values.
    auto *beams = static_cast<BeamScan *>(config->scans()->append(BeamScan::typeName()));
    beams->scanParameters()->startAngle()->setValue(35.0);
    beams->scanParameters()->stopAngleUser()->setValue(62.5);
    beams->scanParameters()->angularResolution()->setValue(1.5);
    const QString sweepPath = QDir(folder).filePath(QStringLiteral("sweep.utcfg"));
    file.writePropertiesTo(sweepPath);
    writeSeed(target, QStringLiteral("beam_sweep.utcfg"), seedOf(0, sweepPath));

    writeOlderDataFileSeeds(target, folder);
    writeOverlappingProbesSeed(target, folder);
}

// One group of one beam at the scan position (in micrometres).
QByteArray olderFrame(qint32 scanMicrometres, quint32 groupCount)
{
    const std::vector<qint16> samples{10, 20, 30, 40};
    GroupRecordWriter::Group group;
    group.scanPosition = scanMicrometres;
    group.beamCount = 1;
    group.samplesPerBeam = quint32(samples.size());
    QByteArray frame;
    GroupRecordWriter::append(frame, group, samples.data());
    putSeedWord(frame, 4, groupCount);
    return frame;
}

// Encoded recordings of format version 2, whose frames are keyed by their
// order and which loading keys anew by encoder grid cell and writes back:
// frames 2 mm apart, one of them with a group count no header allows (the
// keying is given up), two of them in one cell.
void writeOlderDataFileSeeds(const QString &target, const QString &folder)
{
    struct Recording
    {
        const char *name;
        qint32 positions[3];
        quint32 secondGroupCount;
    };
    const Recording recordings[] = {
        {"older_encoded.utdata", {0, 2000, 4000}, 1},
        {"older_encoded_bad_group_count.utdata", {0, 2000, 4000}, 9},
        {"older_encoded_one_cell_twice.utdata", {0, 2000, 2000}, 1},
    };
    FileNode file(nullptr, QStringLiteral("older"));
    file.configRoot()->encoders()->setup()->setValue(OneAxisEncoderSetup);
    if (!file.configRoot()->encoders()->isEncoded()) {
        std::fprintf(stderr, "The encoder set-up does not make the older recordings encoded\n");
        std::exit(1);
    }
    for (const Recording &recording : recordings) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(recording.name));
        file.openExportStore(path);
        for (qint64 key = 0; key < 3; ++key) {
            file.secondaryFrameStore()->writeFrame(
                key, olderFrame(recording.positions[key], key == 1 ? recording.secondGroupCount : 1));
        }
        file.writeExportStore();
        file.secondaryFrameStore()->setProperty(DocumentPropertyKeys::formatVersion(), qint64(2));
        file.secondaryFrameStore()->flush();
        QFile input(path);
        input.open(QIODevice::ReadOnly);
        writeSeed(target, QString::fromLatin1(recording.name), QByteArray(1, char(1)) + input.readAll());
    }
}

// Two phased-array probes of 32 elements sharing elements 16 to 31, which
// the file's checks judge on loading.
void writeOverlappingProbesSeed(const QString &target, const QString &folder)
{
    FileNode file(nullptr, QStringLiteral("probes"));
    ProbeList *probes = file.configRoot()->probes();
    while (probes->childCount() < 2)
        probes->append(ProbeVariantAlpha::typeName());
    for (int i : {0, 1}) {
        auto *probe = static_cast<ProbeConfig *>(probes->childAt(i));
        qobject_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(32u);
        qobject_cast<Leaf *>(probe->child(QStringLiteral("firstElement")))->setValueFromVariant(i * 16u);
        if (probe->isConventional() || probe->firstElement() != i * 16u || probe->elementTotal() != 32u) {
            std::fprintf(stderr, "The overlapping probes are not made as asked\n");
            std::exit(1);
        }
    }
    const QString path = QDir(folder).filePath(QStringLiteral("overlapping_probes.utcfg"));
    file.writePropertiesTo(path);
    QFile input(path);
    input.open(QIODevice::ReadOnly);
    writeSeed(target, QStringLiteral("overlapping_probes.utcfg"), QByteArray(1, char(0)) + input.readAll());
}

// A CIVA pair as the fuzz target takes it: the law file, a form feed, the
// companion file; each a signature line, two more header lines and data
// lines of the given fields.
QByteArray civaPairSeed(const QStringList &lawLines, const QStringList &companionLines)
{
    const QString separator = LawFilePair::separator();
    const auto file = [&](const QByteArray &signature, const QStringList &lines) {
        QByteArray text = signature + "\nVersion 2\nfields\n";
        for (const QString &line : lines)
            text += line.toLatin1().replace(';', separator.toLatin1()) + '\n';
        return text;
    };
    return file(LawFilePair::lawSignature(), lawLines) + '\f' + file(LawFilePair::companionSignature(), companionLines);
}

void writeCivaLawSeeds()
{
    const QStringList laws{QStringLiteral("0;0;0;0;1;0.10;1;0.20;1"), QStringLiteral("0;0;0;0;2;0.15;1;0.25;0"),
                           QStringLiteral("0;0;1;0;1;0.12;1;0.22;1"), QStringLiteral("0;1;0;0;3;0.30;1;0.30;1")};
    const QStringList points{QStringLiteral("0;0;0;p;1.0;0.0;5.0"), QStringLiteral("0;0;1;p;2.0;0.0;5.0"),
                             QStringLiteral("0;1;0;p;3.0;0.0;5.0")};
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("two_sequences.law"), civaPairSeed(laws, points));
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("header_only.law"), civaPairSeed({}, {}));
    QStringList truncated = laws;
    truncated.last().chop(6);
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("truncated_line.law"), civaPairSeed(truncated, points));
    QStringList elementZero = laws;
    elementZero[1] = QStringLiteral("0;0;0;0;0;0.15;1;0.25;0");
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("element_zero.law"), civaPairSeed(elementZero, points));
    QStringList lawSkipped = laws;
    lawSkipped[2] = QStringLiteral("0;0;3;0;1;0.12;1;0.22;1");
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("law_out_of_order.law"), civaPairSeed(lawSkipped, points));
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("missing_point.law"), civaPairSeed(laws, points.mid(0, 2)));
    QStringList lastSequence = laws;
    lastSequence.last() = QStringLiteral("0;2147483647;0;0;3;0.30;1;0.30;1");
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("last_sequence_max.law"), civaPairSeed(lastSequence, points));
    QStringList farDelay = laws;
    farDelay[0] = QStringLiteral("0;0;0;0;1;1e300;1;-1e300;1");
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("delay_out_of_range.law"), civaPairSeed(farDelay, points));
    QStringList farElement = laws;
    farElement[1] = QStringLiteral("0;0;0;0;200;0.15;1;0.25;1");
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("element_beyond_probe.law"), civaPairSeed(farElement, points));
}

// Messages as a further start sends them, up to the largest, and what the
// running instance refuses: a length over the limit, bytes that are not
// UTF-8, a frame cut short, bytes behind a frame.
void writeInstanceMessageSeeds()
{
    const QString target = QStringLiteral("instance_message");
    const auto frame = [](const QString &text) { return *InstanceMessage::encode(text); };
    writeSeed(target, QStringLiteral("data_file_path"),
              frame(QStringLiteral("C:/Users/inspector/My Quillon+ Files/weld 7.utdata")));
    writeSeed(target, QStringLiteral("empty"), frame(QString()));
    writeSeed(target, QStringLiteral("session_non_ascii"), frame(QStringLiteral("Prüfstück/焊缝 €.utsession")));
    const QByteArray largest = frame(QString(InstanceMessage::kMaxTextBytes, QLatin1Char('a')));
    writeSeed(target, QStringLiteral("largest"), largest);
    QByteArray overLimit = largest + 'a';
    qToBigEndian(quint32(InstanceMessage::kMaxTextBytes + 1), overLimit.data());
    writeSeed(target, QStringLiteral("over_limit"), overLimit);
    // The Latin-1 form of an accented letter where its UTF-8 form belongs.
    QByteArray notUtf8 = frame(QStringLiteral("scan_.utdata"));
    notUtf8[InstanceMessage::kHeaderBytes + 4] = '\xE9';
    writeSeed(target, QStringLiteral("not_utf8"), notUtf8);
    writeSeed(target, QStringLiteral("cut_short"), frame(QStringLiteral("weld.utcfg")).chopped(3));
    writeSeed(target, QStringLiteral("trailing_frame"), frame(QStringLiteral("a.utdata")) + frame(QStringLiteral("b")));
}

} // namespace

// Layout contexts as the layout XML writer writes them: one of one scan, one
// of several scans of one file and one of several files (also as a session
// file, in the file form), together using every element and attribute:
// split panes three deep, every item type, cursors and second layers with
// and without saved state, item contents, links. Beside them the shapes no
// layout has: markup nested past the depth limit and a split pane of more
// panes than a reader takes.
LayoutDocLayer layoutSeedLayer(int kind, int id, const QString &state)
{
    LayoutDocLayer layer;
    layer.kind = kind;
    layer.id = id;
    if (!state.isEmpty()) {
        layer.content = QDomDocument(QStringLiteral("Cursor"));
        layer.content.setContent(state);
    }
    return layer;
}

LayoutContext layoutSeedContext(int kind)
{
    LayoutContext context;
    context.kind = kind;
    context.layoutName = QStringLiteral("Weld");
    context.layoutDescription = QStringLiteral("Seed layout");
    context.path = QStringLiteral("/db/layouts/weld.xml");
    const bool multiFile = kind == LayoutContext::MultiFile;
    for (int file = 0; file < (multiFile ? 2 : 1); ++file) {
        LayoutDocNode node;
        node.fileKey = QStringLiteral("file-%1").arg(file);
        if (multiFile)
            node.filePath = QStringLiteral("/data/weld%1.utdata").arg(file);
        context.files.append(node);
    }
    const auto item = [](const LayoutDocSplit &leaf, const char *type, int subtype, int scan, const char *file) {
        LayoutDocItem record;
        record.nodeId = leaf.id;
        record.itemType = QLatin1String(type);
        record.subtype = subtype;
        record.scanId = scan;
        record.fileKey = QLatin1String(file);
        return record;
    };
    const int otherScan = kind == LayoutContext::SingleScan ? 0 : 1;
    HLayoutDoc sheet;
    sheet.name = QStringLiteral("Scans");
    LayoutDocSplit ascan, top, model, measurement, summary, row, stack;
    row.orientation = LayoutDocSplit::SideBySide;
    row.children = {LayoutDocSplitChild(model, 2), LayoutDocSplitChild(measurement, 1),
                    LayoutDocSplitChild(summary, 1)};
    stack.orientation = LayoutDocSplit::Stacked;
    stack.children = {LayoutDocSplitChild(top, 30), LayoutDocSplitChild(row, 70)};
    sheet.splitDescription.orientation = LayoutDocSplit::SideBySide;
    sheet.splitDescription.children = {LayoutDocSplitChild(ascan, 40), LayoutDocSplitChild(stack, 60)};
    LayoutDocItem ascanItem = item(ascan, "HViewFrame", 1, 0, "file-0");
    ascanItem.cursors = {layoutSeedLayer(1, 11, QStringLiteral("<state x=\"1.5\"/>")), layoutSeedLayer(5, 12, {})};
    ascanItem.secondLayers = {layoutSeedLayer(6, 13, QStringLiteral("<note text=\"crack\"/>"))};
    LayoutDocItem topItem = item(top, "HViewFrame", 9, otherScan, multiFile ? "file-1" : "file-0");
    topItem.noSource = false;
    topItem.sourceCursorId = 11;
    topItem.secondSourceCursorId = 12;
    topItem.content = QDomDocument(QStringLiteral("options"));
    topItem.content.setContent(QStringLiteral("<options zoom=\"2\"><grid on=\"1\"/></options>"));
    LayoutDocItem measurementItem = item(measurement, "LayoutItemMeasurement", -1, 0, "file-0");
    measurementItem.content = QDomDocument(QStringLiteral("options"));
    measurementItem.content.setContent(QStringLiteral("<options><measurements values=\"a;b\"/></options>"));
    sheet.items = {ascanItem, topItem, item(model, "LayoutItemModel3D", 2, 0, ""), measurementItem,
                   item(summary, "LayoutItemSummary", -1, 0, "file-0")};
    HLayoutDoc single;
    single.name = QStringLiteral("Default");
    single.items = {item(single.splitDescription, "LayoutItemDefault", -1, 0, "file-0")};
    context.sheets = {{sheet, single}};
    LayoutCursorLink link;
    link.ownerLayerId = 12;
    link.ownerIndex = 0;
    link.referencedLayerId = 11;
    link.referencedIndex = 1;
    link.code = 2;
    context.cursorLinks = {link};
    return context;
}

void writeLayoutXmlSeeds()
{
    const QString target = QStringLiteral("layout_xml");
    writeSeed(target, QStringLiteral("single_scan.xml"), layoutSeedContext(LayoutContext::SingleScan).toXmlText());
    writeSeed(target, QStringLiteral("single_file.xml"), layoutSeedContext(LayoutContext::SingleFile).toXmlText());
    writeSeed(target, QStringLiteral("multi_file.xml"), layoutSeedContext(LayoutContext::MultiFile).toXmlText());
    const QTemporaryDir dir;
    const QString session = dir.filePath(QStringLiteral("seed.utsession"));
    layoutSeedContext(LayoutContext::MultiFile).saveToFile(session);
    QFile file(session);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot read the seed %s\n", qPrintable(session));
        std::exit(1);
    }
    writeSeed(target, QStringLiteral("session.utsession"), file.readAll());
    QByteArray deep = "<QuillonLayout><SheetGroup><Sheet>";
    for (int level = 0; level < HXmlDoc::kMaxDepth; ++level)
        deep += "<Row columnExtent=\"1\">";
    deep += "<Item rowExtent=\"1\" type=\"LayoutItemDefault\"/>";
    for (int level = 0; level < HXmlDoc::kMaxDepth; ++level)
        deep += "</Row>";
    writeSeed(target, QStringLiteral("nested_too_deep.xml"), deep + "</Sheet></SheetGroup></QuillonLayout>");
    QByteArray wide = "<QuillonLayout><SheetGroup><Sheet><Column columnExtent=\"100\">";
    for (int pane = 0; pane < 2000; ++pane)
        wide += "<Item rowExtent=\"1\" type=\"LayoutItemDefault\"/>";
    writeSeed(target, QStringLiteral("split_too_wide.xml"), wide + "</Column></Sheet></SheetGroup></QuillonLayout>");
}

// A pane's record for the view frame, each in a layout of one pane: the saved
// options of a view and the saved settings of layers of an open file, taken
// from a view structure and layers of its first scan; a record that names
// existing layers, a scene view, a type and a scan no file has; and the
// options in the two shapes of the XML limits.
void writeLayoutItemFrameSeeds()
{
    const QString target = QStringLiteral("layout_item_frame");
    setUpOpenFileEnvironment();
    QDomDocument options;
    QList<QDomDocument> layerSettings;
    const int kinds[] = {1, 5, 6};
    {
        ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        auto *view = static_cast<DataViewParams *>(
            file->liveDataSource()->views()->createElement(QStringLiteral("view1"), DataViewParams::typeName()));
        view->setScan(file->configRoot()->scans()->childListOf().value(0));
        options = XmlSnapshot(view->options()).cloneNode(true).toDocument();
        ParamList *cursors = file->liveDataSource()->cursors();
        for (int kind : kinds) {
            cursors->takeSnapshot();
            auto *layer = new LayerProperties(cursors, QStringLiteral("layer%1").arg(kind), -1, kind, AxisPair(false),
                                              QStringLiteral("view1"));
            cursors->commitStructure();
            layer->pointCount()->resize(2);
            layer->blink()->setValue(true);
            layerSettings << XmlSnapshot(layer).cloneNode(true).toDocument();
        }
        fileList()->remove(file);
    }
    const auto layerRecord = [&layerSettings](int kind, int id, int settings) {
        LayoutDocLayer layer;
        layer.kind = kind;
        layer.id = id;
        if (settings >= 0)
            layer.content = layerSettings.at(settings).cloneNode(true).toDocument();
        return layer;
    };
    // The frame's record fills the first of two panes; the second owns the
    // cursors 11, 12 and 16 that a record may be extracted from.
    const auto pane = [&](int subtype, int scan, const std::function<void(LayoutDocItem &)> &fill) {
        LayoutContext context;
        HLayoutDoc sheet;
        sheet.name = QStringLiteral("Frame");
        LayoutDocSplit framePane, ownerPane;
        sheet.splitDescription.orientation = LayoutDocSplit::SideBySide;
        sheet.splitDescription.children = {LayoutDocSplitChild(framePane, 1), LayoutDocSplitChild(ownerPane, 1)};
        LayoutDocItem item;
        item.nodeId = framePane.id;
        item.itemType = QStringLiteral("HViewFrame");
        item.subtype = subtype;
        item.scanId = scan;
        item.fileKey = QStringLiteral("file-0");
        fill(item);
        LayoutDocItem owner;
        owner.nodeId = ownerPane.id;
        owner.itemType = QStringLiteral("HViewFrame");
        owner.subtype = 9;
        owner.scanId = 0;
        owner.fileKey = QStringLiteral("file-0");
        owner.cursors = {layerRecord(1, 11, -1), layerRecord(5, 12, -1), layerRecord(11, 16, -1)};
        sheet.items = {item, owner};
        context.sheets = {{sheet}};
        return context.toXmlText();
    };
    writeSeed(target, QStringLiteral("test_view.xml"), pane(9, 0, [&](LayoutDocItem &item) {
                  item.content = options.cloneNode(true).toDocument();
                  item.cursors = {layerRecord(1, 1, 0), layerRecord(5, 2, 1)};
                  item.secondLayers = {layerRecord(6, 3, 2), layerRecord(3, 4, 0), layerRecord(6, 6, -1)};
              }));
    writeSeed(target, QStringLiteral("existing_source.xml"), pane(3, 0, [&](LayoutDocItem &item) {
                  item.noSource = false;
                  item.sourceCursorId = 11;
                  item.secondSourceCursorId = 16;
                  item.secondLayers = {layerRecord(2, 13, 1)};
              }));
    writeSeed(target, QStringLiteral("scene_view.xml"), pane(0, 0, [&](LayoutDocItem &item) {
                  item.secondSourceCursorId = 12;
                  item.content = options.cloneNode(true).toDocument();
              }));
    writeSeed(target, QStringLiteral("unknown_type_and_scan.xml"),
              pane(33, 5, [](LayoutDocItem &item) { item.fileIndex = 0; }));
    writeShapeSeeds(target, QStringLiteral("test_view.xml"));
}

// Drags onto panes as the views tree, the view extraction and the dragged
// image of a pane write them, the parameter paths of a drag from the
// parameter tree, and the shapes no writer makes: a payload cut short, a
// content nested past the depth limit, a view of as many cursors as a view
// holds. The "drag_" seeds lead with the byte that puts the rest under
// the pane formats of its low three bits.
void writePanePayloadSeeds()
{
    const QString target = QStringLiteral("pane_payload");
    const auto document = [](const QString &text) {
        QDomDocument made;
        made.setContent(text);
        return made;
    };
    const auto layer = [&document](int kind, int id, const QString &state) {
        LayoutDocLayer made;
        made.kind = kind;
        made.id = id;
        made.content = document(state);
        return made;
    };
    StLayoutContext context;
    context.encoderSetup = 1;
    context.configOnly = false;
    context.fileId = QStringLiteral("file_1");
    context.scanName = QStringLiteral("Scan 1");

    LayoutDocItem view;
    view.nodeId = 3;
    view.fileIndex = 0;
    view.itemType = QStringLiteral("HViewFrame");
    view.subtype = 2;
    view.cursors = {layer(5, 12, QStringLiteral("<layer kind=\"5\"><start>1.5</start></layer>")),
                    layer(10, 13, QString())};
    view.secondLayers = {layer(6, 14, QStringLiteral("<layer kind=\"6\"><corner x=\"3\" y=\"-2\"/></layer>"))};
    view.content = document(QStringLiteral("<!DOCTYPE options><options zoom=\"2\"><ruler on=\"1\"/></options>"));
    const PanePayload extraction = PanePayload::extraction(QStringLiteral("file_1"), view, 12, context);
    writeSeed(target, QStringLiteral("item_extracted_view"), extraction.toBytes());

    PanePayload summary;
    summary.format = PanePayload::Format::NewItem;
    summary.sourceFileId = QStringLiteral("file_1");
    summary.itemTypeName = QStringLiteral("LayoutItemSummary");
    summary.context = context;
    summary.context.probeName = QStringLiteral("Sonde \u00e9");
    writeSeed(target, QStringLiteral("item_summary"), summary.toBytes());

    PanePayload layout;
    layout.format = PanePayload::Format::NewLayout;
    layout.sourceFileId = QStringLiteral("file_1");
    layout.layoutPath = QStringLiteral("C:/Users/inspector/My Quillon+ Files/db/layouts/Weld.xml");
    layout.context = context;
    writeSeed(target, QStringLiteral("layout_file"), layout.toBytes());
    layout.layoutPath.clear();
    writeSeed(target, QStringLiteral("layout_acquisition"), layout.toBytes());

    PanePayload content;
    content.format = PanePayload::Format::PaneContent;
    content.sourceFileId = QStringLiteral("file_1");
    writeSeed(target, QStringLiteral("pane_content"), content.toBytes());

    writeSeed(target, QStringLiteral("parameter_paths"),
              ParamPathPayload::toBytes({QStringLiteral("/files/file_1/config/part/thickness"),
                                         QStringLiteral("/files/file_1/config/scans/#0/gates/#1/start")}));
    writeSeed(target, QStringLiteral("drag_item_and_layout"), QByteArray(1, '\x05') + extraction.toBytes());
    writeSeed(target, QStringLiteral("drag_layout_only"), QByteArray(1, '\x04') + layout.toBytes());
    const QByteArray whole = extraction.toBytes();
    writeSeed(target, QStringLiteral("item_cut_short"), whole.left(whole.size() - 5));

    PanePayload deep = extraction;
    QString nested;
    for (int i = 0; i <= HXmlDoc::kMaxDepth; ++i)
        nested += QStringLiteral("<a>");
    for (int i = 0; i <= HXmlDoc::kMaxDepth; ++i)
        nested += QStringLiteral("</a>");
    deep.record.content = document(nested);
    writeSeed(target, QStringLiteral("item_content_too_deep"), deep.toBytes());

    PanePayload wide = extraction;
    wide.record.cursors.clear();
    for (int id = 1; id <= 61; ++id)
        wide.record.cursors.push_back(layer(id % 12, id, QStringLiteral("<layer kind=\"%1\"/>").arg(id % 12)));
    writeSeed(target, QStringLiteral("item_61_cursors"), wide.toBytes());
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    setUpFuzzEnvironment();
    g_corpus = QString::fromLocal8Bit(argv[1]);
    writeSubtreeSeeds();
    writeSnapshotSeeds();
    writeInspectionSeeds();
    writeHardwareEntrySeeds();
    writeLeafSetterSeeds();
    writeCurveSeeds();
    writePreferencesSeeds();
    writeProductProfileSeeds();
    writeDragDataSeeds();
    writeFrameStoreSeeds();
    writeFrameRecordSeeds();
    writeAScanFrameSamplesSeeds();
    writeBeamTopBandSeeds();
    writeGateLineSeeds();
    writeDocumentFileSeeds();
    writeCivaLawSeeds();
    writeInstanceMessageSeeds();
    writeLayerXmlSeeds();
    writeXmlDocSeeds();
    writePaletteFileSeeds(QDir(g_corpus).filePath(QStringLiteral("palette_file")));
    writeXmlShapeSeeds();
    writeLayoutXmlSeeds();
    writeLayoutItemFrameSeeds();
    writePanePayloadSeeds();
    writeAvailableMemorySeeds();
    writeFocalLawDelaysSeeds();
    writeTfmFrameSeeds();
    writeTfmResultRecordSeeds();
    writeTfmGainTableSeeds();
    writeLawSetupSeeds();
    return 0;
}
