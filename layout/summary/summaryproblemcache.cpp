#include "layout/summary/summaryproblemcache.h"

#include "param/core/param.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"

SummaryProblemCache::SummaryProblemCache(QObject *parent)
    : QObject(parent)
{
}

SummaryProblemCache::~SummaryProblemCache() = default;

QString SummaryProblemCache::problemLines(hmi::param::Param *config, bool ownTransaction,
                                          const std::function<QString()> &compose)
{
    hmi::param::Param *root = hmi::param::ParamSys::rootNode();
    hmi::param::Param *preferences = root ? root->childIfAny(hmi::param::StandardNames::prefs()) : nullptr;
    if (config != m_ptrConfig || preferences != m_ptrPreferences)
        follow(config, preferences);
    // A caller's transaction may hold changes that no commit told of yet.
    if (!ownTransaction)
        return compose();
    if (!m_kept && config) {
        m_lines = compose();
        m_kept = true;
    }
    return m_kept ? m_lines : compose();
}

void SummaryProblemCache::follow(hmi::param::Param *config, hmi::param::Param *preferences)
{
    drop();
    if (m_ptrConfig)
        disconnect(m_ptrConfig, nullptr, this, nullptr);
    if (m_ptrPreferences)
        disconnect(m_ptrPreferences, nullptr, this, nullptr);
    m_ptrConfig = config;
    m_ptrPreferences = preferences;
    // Direct: the commit that tells of a change runs before any later
    // composition can take the lock.
    for (hmi::param::Param *node : {config, preferences}) {
        if (node)
            connect(node, &hmi::param::Param::affected, this, &SummaryProblemCache::drop, Qt::DirectConnection);
    }
}

void SummaryProblemCache::drop()
{
    m_kept = false;
    m_lines.clear();
}
