/*
 * Registers ViewAuxParams by type name when the program loads and builds its two children.
 */
#include "config/views/viewauxparams.h"

#include "param/core/creatorregistration.h"
#include "param/core/paramlocker.h"

namespace {

hmi::param::ParamFactory *const g_viewAuxParamsRegistration = new hmi::param::CreatorRegistration<ViewAuxParams>;

} // namespace

// Returns null if another file's static initialiser calls it before the pointer above is set.
hmi::param::ParamFactory *viewAuxParamsRegistration()
{
    return g_viewAuxParamsRegistration;
}

ViewAuxParams::DataSource::~DataSource() = default;

ViewAuxParams::ViewAuxParams(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    // The children attach to this node under the lock.
    hmi::param::ParamLocker locker;
    m_dataSource = new DataSource(this, QStringLiteral("data"));
    m_followsMaster = new Parameter::EntryA038(this, QStringLiteral("follows"));
}

ViewAuxParams::~ViewAuxParams() = default;
