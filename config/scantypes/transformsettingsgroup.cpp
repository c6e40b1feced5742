/*
 * Creates one integer leaf, keyed transformSettings, on the scan element once the base constructor
 * has run, and deletes it again. Both happen under the parameter lock.
 */
#include "config/scantypes/transformsettingsgroup.h"

#include "config/scan/kindtaggednode.h"

#include "param/core/paramlocker.h"
#include "param/values/valueleaf.h"

TransformSettingsGroup::TransformSettingsGroup(KindTaggedNode *element)
    : BoundedCountScanConfig(element)
    , m_secondaryBaseMember(nullptr)
{
    hmi::param::ParamLocker locker;
    m_secondaryBaseMember = new TransformLeaf(element, QStringLiteral("transformSettings"), 0);
}

TransformSettingsGroup::~TransformSettingsGroup()
{
    hmi::param::ParamLocker locker;
    delete m_secondaryBaseMember;
}
