/*
 * Builds the parameter sections that a snapshot document can be restored into, and takes them down
 * again. Both public constructors delegate to the private one, which creates everything under the
 * lock; the document only decides which tree sections are made and whether there is a
 * configuration. The file list and the preferences are made in either case, before the sections
 * that follow them.
 */
#include "snapshotroot.h"

#include "mixedtree.h"

#include "config/encoders/encodersconfig.h"
#include "config/inspection/inspectionconfig.h"
#include "config/preferences.h"
#include "config/probe/probelist.h"
#include "config/scan/scanlist.h"
#include "document/filelist.h"
#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/core/xmlsnapshot.h"

#include <QDomElement>
#include <QStringList>

using namespace hmi::param;

namespace snapshotroot {

bool hasChild(const XmlSnapshot &document, const QString &tag)
{
    return !document.documentElement().firstChildElement(tag).isNull();
}

// The tags under the document's "tree".
QStringList treeTags(const XmlSnapshot &document)
{
    // Tags keep document order and repeats. Without a "tree" element the null element has no
    // children, so the list is empty.
    QStringList tags;
    const QDomElement tree = document.documentElement().firstChildElement(QStringLiteral("tree"));
    for (QDomElement e = tree.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        tags << e.tagName();
    return tags;
}

} // namespace snapshotroot

SnapshotRoot::SnapshotRoot()
    : SnapshotRoot(true, QStringList(), true)
{
}

SnapshotRoot::SnapshotRoot(const XmlSnapshot &document)
    : SnapshotRoot(false, snapshotroot::treeTags(document), snapshotroot::hasChild(document, QStringLiteral("config")))
{
}

SnapshotRoot::SnapshotRoot(bool wholeTree, const QStringList &treeTags, bool withConfig)
    : m_root(ParamSys::rootNode())
{
    ParamLocker locker;
    createFileList(m_root, StandardNames::files());
    createPreferences(m_root, StandardNames::prefs());
    m_tree = wholeTree ? makeMixedTree(m_root, QStringLiteral("tree"))
                       : makeMixedTree(m_root, QStringLiteral("tree"), treeTags);
    // m_config then keeps its null initial value, which the destructor's delete accepts.
    if (!withConfig)
        return;
    // The inspection settings need the unit system of the preferences and
    // the encoders and the lists of their configuration.
    m_config = new Param(m_root, QStringLiteral("config"));
    new EncodersConfig(m_config, QStringLiteral("encoders"));
    auto *probes = new ProbeList(m_config, QStringLiteral("probes"));
    probes->append(ProbeConfig::typeName());
    new ScanList(m_config, QStringLiteral("scans"));
    new InspectionConfig(m_config, QStringLiteral("inspection"));
}

SnapshotRoot::~SnapshotRoot()
{
    // The lock is held through the whole teardown. The configuration goes before the preferences
    // because its inspection settings rely on their unit system. The root itself comes from
    // ParamSys and is not deleted here.
    ParamLocker locker;
    delete m_config;
    delete m_tree;
    destroyPreferences();
    destroyFileList();
}
