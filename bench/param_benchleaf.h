#pragma once

// An integer leaf for the benchmarks, following the writers' protocol: it
// compares before it stores, takes a stamp, marks itself changed, and moves
// between its value and its committed value on commit and reject.

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <QString>
#include <QVariant>

class BenchLeaf : public hmi::param::Leaf
{
public:
    BenchLeaf(hmi::param::Param *parent, const QString &name, int value)
        : Leaf(parent, name)
        , m_value(value)
        , m_committed(value)
    {
    }

    int value() const { return m_value; }

    bool setValue(int value)
    {
        hmi::param::ParamLocker locker;
        if (value == m_value)
            return false;
        m_value = value;
        setStamp(hmi::param::ParamSys::nextStamp());
        markChanged(false);
        return true;
    }

    bool setValueText(const QString &text) override
    {
        bool ok = false;
        const int value = text.toInt(&ok);
        return ok && setValue(value);
    }

    QString valueText() const override { return QString::number(m_value); }
    QVariant variantValue() const override { return m_value; }

    void commit() override
    {
        m_committed = m_value;
        deliverChangeSignals();
    }

    void reject() override
    {
        if (m_value != m_committed) {
            m_value = m_committed;
            setStamp(hmi::param::ParamSys::nextStamp());
        }
        clearChanged();
    }

private:
    int m_value;
    int m_committed;
};
