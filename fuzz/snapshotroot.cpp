#include "snapshotroot.h"

#include "mixedtree.h"

#include "config/preferences.h"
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
}

SnapshotRoot::~SnapshotRoot()
{
    ParamLocker locker;
    delete m_tree;
    destroyPreferences();
    destroyFileList();
}
