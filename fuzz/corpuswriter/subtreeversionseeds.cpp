// The tree as older versions stored it: the version numbers, names and
// places that the upgrades look at.
#include "subtreeseeds.h"

#include "seedwriting.h"

#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probelist.h"
#include "config/structurenodes/refcountedpairnode.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/wedge/wedgepositionparams.h"
#include "param/core/standardnames.h"
#include "param/core/xmlsnapshot.h"
#include "param/values/blobnode.h"
#include "tests/common/probewedge.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <cstdio>
#include <cstdlib>

using namespace hmi::param;

namespace corpuswriter {

// The view options as the older versions stored them: the version
// number is what their upgrades look at.
void writeViewOptionsVersionSeeds(const QByteArray &current)
{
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
}

// A 2D view's options as the first version stored them, showing the
// halved amplitude: the upgrade doubles the thresholds' bases, and the
// one without a value keeps what it holds.
void writeHalvedThresholdsSeed(const QByteArray &current)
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

// The probe's position as the first version stored it: its offsets
// under the keys of the computed coordinates.
void writeOlderWedgePositionSeed(const QByteArray &current)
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
void writeOlderScanSeeds(const QByteArray &current)
{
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
}

// The reference A-scans as version 1 stored them: the samples as
// compressed decimal text in an attribute.
void writeOlderReferenceAScanSeed(const QByteArray &current)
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

// Law data in both forms: compressed as written now, and plain base 64 in
// the value of the first version.
void writeLawBlobSeeds(hmi::param::Param *tree)
{
    const QByteArray laws("# law file\n1 0.0 12.5 25.0\n2 0.0 12.5 25.0\n");
    auto *blob = qobject_cast<BlobNode *>(tree->child(QStringLiteral("lawBlob")));
    blob->setData(laws);
    const QByteArray current = XmlSnapshot(tree, XmlNormal).bytes();
    blob->setData(QByteArray());
    writeTreeSeed(QStringLiteral("tree_law_blob.xml"), current);
    QDomDocument document;
    document.setContent(current);
    QDomElement element = document.documentElement().firstChildElement(QStringLiteral("lawBlob"));
    element.removeAttribute(QStringLiteral("ver"));
    while (element.hasChildNodes())
        element.removeChild(element.firstChild());
    element.setAttribute(QStringLiteral("value"), QString::fromLatin1(laws.toBase64()));
    writeTreeSeed(QStringLiteral("tree_law_blob_version_1.xml"), document.toByteArray());
}

// The scans' choices under names they no longer offer: an excluded and an
// older propagation mode, and the older name of the automatic sub-sampling.
void writeOlderChoiceSeeds(const QByteArray &current)
{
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
}

// The scans' filter selections, of which the tree's scans have no entry:
// their configuration designates no hardware profile whose channels have
// filter groups. Entries as they are written now, automatic with its
// effective filter, fixed, and of a group no profile has, in a document
// stamped as one whose invalid entries reset; then as the first version
// wrote them, under the older spelling, the older keyword and no value.
void writeFilterSelectionSeeds(const QByteArray &current)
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

// The probes as older versions stored them: the list under the older
// type names, the conventional probe's offsets, which its upgrade moves
// into the wedge's side distance.
void writeOlderProbeSeeds(Param *tree)
{
    auto *probes = dynamic_cast<ProbeList *>(tree->child(QStringLiteral("probes")));
    if (auto *conventional = probes ? dynamic_cast<ProbeConfig *>(probes->childAt(1)) : nullptr)
        setProbeWedgeClass(conventional, WedgeParams::typeName());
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

void writeWedgeListAndKeyedTableSeeds(Param *tree)
{
    auto *probes = dynamic_cast<ProbeList *>(tree->child(QStringLiteral("probes")));
    auto *probe = probes ? dynamic_cast<ProbeConfig *>(probes->childAt(0)) : nullptr;
    if (!probe)
        return;
    probe->dgsData()->setValue(keyedTableSeed());
    QDomDocument document;
    document.setContent(XmlSnapshot(tree, XmlIdentity).bytes());
    writeTreeSeed(QStringLiteral("tree_probe_keyed_table.xml"), document.toByteArray());
    // The later seeds keep the probe as it was.
    probe->dgsData()->reset();
    // Wedges stored under other keys, and more of them than a probe holds.
    QDomElement wedges = document.elementsByTagName(QStringLiteral("wedges")).at(0).toElement();
    const QDomElement wedge = wedges.firstChildElement();
    for (const char *key : {"WedgeVariantBeta_001", "second", "third"}) {
        QDomElement copy = wedge.cloneNode(true).toElement();
        copy.setTagName(QLatin1String(key));
        wedges.appendChild(copy);
    }
    wedges.removeChild(wedge);
    writeTreeSeed(QStringLiteral("tree_probe_wedges_under_other_keys.xml"), document.toByteArray());
    // The tree's older form: a contact probe without its wedge.
    while (!wedges.firstChildElement().isNull())
        wedges.removeChild(wedges.firstChildElement());
    writeTreeSeed(QStringLiteral("tree_probe_without_wedge.xml"), document.toByteArray());
}

} // namespace corpuswriter
