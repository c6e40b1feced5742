#include "corpusseeds.h"

#include "seedwriting.h"

#include "mixedtree.h"
#include "snapshotroot.h"

#include "config/probe/probeconfig.h"
#include "config/structurenodes/refcountedpairnode.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "support/doublelistvaluemap.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QSet>
#include <QString>

#include <functional>

using namespace hmi::param;

namespace corpuswriter {

namespace {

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

} // namespace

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

// The configuration's probe with its own DGS diagram (keys on both sides
// of 0, and 0 itself), then with its wedge stored under other keys and more
// than once, then in the older form without a wedge.
void writeSnapshotProbeSeeds()
{
    const SnapshotRoot tree;
    ParamLocker locker;
    Param *probes = tree.root()->child(QStringLiteral("config"))->child(QStringLiteral("probes"));
    auto *probe = dynamic_cast<ProbeConfig *>(probes->childAt(0));
    if (!probe)
        return;
    probe->dgsData()->setValue(keyedTableSeed());
    // The configuration alone: the tree's sections hold probes of their own.
    QDomDocument document;
    document.setContent(XmlSnapshot(tree.root(), XmlNormal).bytes());
    QDomElement top = document.documentElement();
    top.removeChild(top.firstChildElement(QStringLiteral("tree")));
    writeRootSeed(QStringLiteral("root_probe_keyed_table.xml"), document.toByteArray());
    QDomElement wedges =
        top.firstChildElement(QStringLiteral("config")).elementsByTagName(QStringLiteral("wedges")).at(0).toElement();
    const QDomElement wedge = wedges.firstChildElement();
    for (const char *key : {"WedgeVariantBeta_001", "second", "third"}) {
        QDomElement copy = wedge.cloneNode(true).toElement();
        copy.setTagName(QLatin1String(key));
        wedges.appendChild(copy);
    }
    wedges.removeChild(wedge);
    writeRootSeed(QStringLiteral("root_probe_wedges_under_other_keys.xml"), document.toByteArray());
    while (!wedges.firstChildElement().isNull())
        wedges.removeChild(wedges.firstChildElement());
    writeRootSeed(QStringLiteral("root_probe_without_wedge.xml"), document.toByteArray());
}

} // namespace corpuswriter
