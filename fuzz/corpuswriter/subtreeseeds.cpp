/*
 * Builds one mixed tree, snapshots it as XML and turns the snapshots into seeds, one file per
 * section of the document. Writers that take the byte array edit a copy of the same first
 * snapshot, while those that take the tree change its nodes and snapshot it again. Both kinds end
 * in writeTreeSeed, whose set of sections already written lasts for the whole run, so the order of
 * the calls decides which seed gets a section that several share.
 */
#include "corpusseeds.h"

#include "subtreeseeds.h"

#include "seedwriting.h"
#include "writerpreferences.h"

#include "mixedtree.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"
#include "param/units/unitsystem.h"
#include "param/units/unitsystemleaf.h"

#include <QDomDocument>
#include <QDomElement>
#include <QSet>

#include <cstdio>
#include <cstdlib>

using namespace hmi::param;

namespace corpuswriter {

namespace {

// Takes its own lock although writeSubtreeSeeds already holds one, so the locker must allow
// nesting. A leaf without an observer set counts as 0.
int unitSystemObservers()
{
    ParamLocker locker;
    const NodeSet *observers = unitSystemLeaf()->observers();
    return observers ? observers->size() : 0;
}

} // namespace

void writeTreeSeed(const QString &name, const QByteArray &bytes, TreeSeedReading reading)
{
    static QSet<QByteArray> written;
    for (const QStringList &tags : mixedTreeSections()) {
        // Parsed again for each section, because keepOnlySection cuts the document down.
        QDomDocument document;
        document.setContent(bytes);
        QDomElement root = document.documentElement();
        const bool holdsSection = keepOnlySection(root, tags);
        QByteArray section = document.toByteArray(1);
        if (!holdsSection || written.contains(section))
            continue;
        // A newline after the root element leaves the XML content as it was: 101 bytes become 102.
        if (reading == Committed && section.size() % 2 == 1)
            section.append('\n');
        written.insert(section);
        QString file = name;
        // With "scans" as first tag, tree_x.xml becomes tree_x_scans.xml.
        file.insert(file.lastIndexOf(QLatin1Char('.')), QLatin1Char('_') + tags.first());
        writeSeed(QStringLiteral("subtree_xml"), file, section);
    }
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
    // Taken before any writer touches the tree, so later changes to its nodes do not reach the
    // seeds edited from these bytes.
    const QByteArray current = XmlSnapshot(tree, XmlNormal).bytes();
    // The seeds' names find the nodes in every input only while every tree
    // made names its nodes alike.
    // Nor may a tree leave anything behind in the preferences that every
    // input's tree shares.
    {
        // Counted while the first tree is alive, so that only what the second one leaves behind
        // shows as a difference.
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
    // In this order: a section that an earlier seed holds as it stands is
    // not written again, and the writers given the tree change it.
    writeViewOptionsVersionSeeds(current);
    writeHalvedThresholdsSeed(current);
    writeBeamIndexPastScanSeed(tree, current);
    writeOlderWedgePositionSeed(current);
    writeOlderScanSeeds(current);
    writeGrownListsSeed(current);
    writeOlderReferenceAScanSeed(current);
    writeLawBlobSeeds(tree);
    writeMovedReferencesSeed(current);
    writeAutomaticReferencesSeed(current);
    writeNoElementOnSeed(current);
    writeCutShortSeed(current);
    // The peaks stay in the tree, so the snapshots of the tree writers below contain them too.
    writeCalibrationPeaksSeed(tree);
    writeProbeElementStateSeeds(tree);
    writeOlderChoiceSeeds(current);
    writeProcessingCurvesSeed(current);
    writeFilterSelectionSeeds(current);
    writeLayerPointSeeds(current);
    writeWedgeListAndKeyedTableSeeds(tree);
    writeOlderProbeSeeds(tree);
    writeToleranceListAndProbeModesSeed(current);
    delete tree;
}

} // namespace corpuswriter
