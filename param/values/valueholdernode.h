#pragma once

#include "param/core/param.h"       // base class
#include "param/core/paramlocker.h" // the accessors lock
#include "param/core/paramsys.h"    // the setter's stamp
#include "param/core/typepath.h"    // the rows' type name and type path

#include "support/logging.h"    // the setter's warning
#include "support/stacktrace.h" // the setter's warning

#include <QStringList>

namespace hmi {
namespace param {

// The format version of every value-holder class.
constexpr unsigned kValueHolderVersion = 7;

// A plain node that holds one whole value (a map, a list, a record) instead
// of a leaf value with limits and an editor. It takes part in transactions
// like a leaf: the setter stamps and marks the change, the commit keeps the
// value, a reject restores the value of the last commit. Files mark its
// element with the version of the value-holder classes.
template <typename V>
class ValueHolderNode : public Param
{
public:
    using ValueType = V;

    using Param::Param;

    unsigned version() const override { return kValueHolderVersion; }

    V value() const
    {
        ParamLocker locker;
        return m_value;
    }

    // The value of the last commit, which a reject restores.
    V committedValue() const
    {
        ParamLocker locker;
        return m_savedValue;
    }

    // Under the lock; refused while another transaction holds the node,
    // nothing stored for an equal value. True when the value was stored. A
    // write to a node being destroyed is refused and logged with the call
    // stack.
    bool setValue(const V &value)
    {
        ParamLocker locker;
        if (isBeingDestroyed()) {
            logWarning(QStringLiteral("The value of %1 is written while it is being destroyed:\n%2")
                           .arg(path(), stackTrace(10).join(QStringLiteral("\n"))));
            return false;
        }
        if (isLockedByOtherTransaction() || value == m_value)
            return false;
        m_value = value;
        setStamp(ParamSys::nextStamp());
        markChanged(false);
        return true;
    }

    void commit() override
    {
        m_savedValue = m_value;
        deliverChangeSignals();
    }

    void reject() override
    {
        if (isChanged() && !(m_savedValue == m_value)) {
            m_value = m_savedValue;
            setStamp(ParamSys::nextStamp());
        }
        clearChanged();
    }

protected:
    V m_value = V();

private:
    V m_savedValue = V();
};

} // namespace param
} // namespace hmi
