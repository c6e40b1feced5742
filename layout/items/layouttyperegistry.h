#pragma once

#include "support/hexception.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <memory>

// The table behind each of the two layout factories: type names (compared
// with their letter case) to plain creator functions that make a new,
// parentless object for the caller to own. Absent until init and after
// release; the lock is held for one lookup or insertion only, the creator
// runs outside it.
template <class Product>
class LayoutTypeRegistry
{
public:
    using Creator = Product *(*)();

    // The registry's own name in its messages ("layout item"), and the
    // prefix of its message for a name registered twice.
    LayoutTypeRegistry(const char *name, const char *duplicatePrefix)
        : m_name(name)
        , m_duplicatePrefix(duplicatePrefix)
    {
    }

    // HException Internal, and nothing changes, while the table exists.
    void init()
    {
        if (m_lock || m_table)
            throw HException(tr("The layout type registry is initialised already."), HException::Internal);
        m_lock = std::make_unique<QMutex>();
        m_table = std::make_unique<QHash<QString, Creator>>();
    }

    void release()
    {
        m_table.reset();
        m_lock.reset();
    }

    // HException MissingElement for a name that is taken (the first creator
    // stays), Internal outside init and release.
    void registerCreator(const QString &typeName, Creator creator)
    {
        requireTable(typeName);
        QMutexLocker locker(m_lock.get());
        if (m_table->contains(typeName)) {
            throw HException(tr(m_duplicatePrefix) + typeName + tr(" is registered already."),
                             HException::MissingElement);
        }
        m_table->insert(typeName, creator);
    }

    // False outside init and release.
    bool contains(const QString &typeName) const
    {
        if (!m_lock || !m_table)
            return false;
        QMutexLocker locker(m_lock.get());
        return m_table->contains(typeName);
    }

    // HException Internal for a name that is not registered, and outside
    // init and release.
    Product *create(const QString &typeName) const
    {
        requireTable(typeName);
        Creator creator = nullptr;
        {
            QMutexLocker locker(m_lock.get());
            creator = m_table->value(typeName);
        }
        if (!creator) {
            throw HException(tr("No layout item or container type is registered under the name \"%1\".").arg(typeName),
                             HException::Internal);
        }
        return creator();
    }

private:
    static QString tr(const char *text) { return QCoreApplication::translate("LayoutTypeRegistry", text); }

    void requireTable(const QString &typeName) const
    {
        if (!m_lock || !m_table) {
            throw HException(
                tr("The %1 registry is not initialised: type \"%2\" cannot be used.").arg(tr(m_name), typeName),
                HException::Internal);
        }
    }

    const char *m_name;
    const char *m_duplicatePrefix;
    std::unique_ptr<QMutex> m_lock;
    std::unique_ptr<QHash<QString, Creator>> m_table;
};
