#include "snapshotroot.h"

#include "mixedtree.h"

#include "config/encoders/encodersconfig.h"
#include "config/inspection/inspectionconfig.h"
#include "config/preferences.h"
#include "config/probelist.h"
#include "config/scanlist.h"
#include "document/filelist.h"
#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"

using namespace hmi::param;

SnapshotRoot::SnapshotRoot()
    : m_root(ParamSys::rootNode())
{
    ParamLocker locker;
    createFileList(m_root, StandardNames::files());
    createPreferences(m_root, StandardNames::prefs());
    m_tree = makeMixedTree(m_root, QStringLiteral("tree"));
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
    ParamLocker locker;
    delete m_config;
    delete m_tree;
    destroyPreferences();
    destroyFileList();
}
