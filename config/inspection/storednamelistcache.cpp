#include "config/inspection/storednamelistcache.h"

#include "config/productprofilenode.h"

#include "param/core/paramlocker.h"

#include <QVariant>

StoredNameListCache::StoredNameListCache(ProductProfileNode *source, const QString &key)
    : m_source(source)
    , m_key(key)
{
}

StoredNameListCache &StoredNameListCache::refreshCachedList()
{
    hmi::param::ParamLocker locker;
    if (!m_source) {
        m_list.clear();
        return *this;
    }
    // Brought up to date first: a profile that is to be computed again has
    // not moved its stamp yet.
    const QVariant stored = m_source->settings().value(m_key);
    const quint64 stamp = m_source->modificationStamp();
    if (m_stamp != 0 && stamp <= m_stamp)
        return *this;
    m_stamp = stamp;
    QStringList names = stored.type() == QVariant::StringList
        ? stored.toStringList()
        : stored.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &name : names)
        name = name.trimmed();
    if (names != m_list)
        m_list = names;
    return *this;
}
