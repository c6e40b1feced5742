#pragma once

#include "param/core/param.h" // base class
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h" // writes take stamps
#include "param/core/typepath.h"
#include "support/logging.h"

#include <QList> // held by value, implicitly shared

// A node (not a leaf) whose value is a list of records, kept as two
// implicitly shared lists: the committed one and the current one. Every
// write notifies, even of an equal list: the records have no comparison
// that the node could rely on. Under the global lock.
template <typename Record>
class SharedListParam : public hmi::param::Param
{
    HMI_PARAM_TYPE(SharedListParam, hmi::param::Param)

public:
    using List = QList<Record>;

    using Param::Param;

    List value() const
    {
        hmi::param::ParamLocker locker;
        return m_current;
    }
    List committedValue() const
    {
        hmi::param::ParamLocker locker;
        return m_committed;
    }

    bool setValue(const List &list)
    {
        hmi::param::ParamLocker locker;
        if (isBeingDestroyed())
            logWarning(path() + QStringLiteral(": a list is set while the node is being destroyed"));
        // The first write of a transaction keeps what a rejection restores.
        if (!isChanged() && !m_current.isSharedWith(m_committed))
            m_committed = m_current;
        m_current = list;
        setStamp(hmi::param::ParamSys::nextStamp());
        markChanged(false);
        return true;
    }

    void commit() override
    {
        m_committed = m_current;
        deliverChangeSignals();
    }

    void reject() override
    {
        if (isChanged()) {
            m_current = m_committed;
            setStamp(hmi::param::ParamSys::nextStamp());
        }
        clearChanged();
    }

private:
    List m_committed;
    List m_current;
};
