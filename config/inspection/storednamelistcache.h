#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

class ProductProfileNode;

// A list of names that a configuration's product profile keeps under one
// key, either as a text list or as one text of comma-separated names (blanks
// around a name dropped), cached for the reference that owns the record. The
// list is read again only after the profile changed; an equal list read
// again leaves the cached one, and what shares it, untouched.
class StoredNameListCache
{
public:
    // Without a profile the list is empty.
    StoredNameListCache(ProductProfileNode *source, const QString &key);

    // Brings the list up to date with the profile, under the lock; returns
    // the record itself.
    StoredNameListCache &refreshCachedList();

    const QStringList &list() const { return m_list; }

private:
    QPointer<ProductProfileNode> m_source;
    QString m_key;
    QStringList m_list;
    // The profile's stamp when the list was last read; 0 before the first.
    quint64 m_stamp = 0;
};
