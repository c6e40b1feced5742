#pragma once

// Small value leaves for exercising the tree's protocol: a writer compares
// before it stores, takes a stamp and marks the node; commit and reject move
// between the value and the committed value.

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/values/prevalidation.h"

#include <QVariant>

#include <cmath>

namespace testing_leaves {

using hmi::param::Param;
using hmi::param::ParamLocker;

template <typename T>
class TestLeaf : public hmi::param::Leaf
{
public:
    TestLeaf(Param *parent, const QString &name, T initial = T())
        : Leaf(parent, name)
        , m_value(initial)
        , m_committed(initial)
    {
    }

    T value() const
    {
        ParamLocker locker;
        return m_value;
    }
    T committedValue() const { return m_committed; }

    bool setValue(T value)
    {
        ParamLocker locker;
        if (isLockedByOtherTransaction() || equal(value, m_value))
            return false;
        m_value = value;
        setStamp(hmi::param::ParamSys::nextStamp());
        markChanged(false);
        return true;
    }

    // Values outside [minimum, maximum] make the leaf invalid.
    void setRange(T minimum, T maximum)
    {
        m_minimum = minimum;
        m_maximum = maximum;
        m_hasRange = true;
    }

    int preValidate(QString *message) override
    {
        if (!m_hasRange || (m_value >= m_minimum && m_value <= m_maximum))
            return hmi::param::PreValidation::Valid;
        if (message)
            *message += objectName() + QStringLiteral(" is out of range");
        return hmi::param::PreValidation::Invalid;
    }

    void commit() override
    {
        m_committed = m_value;
        deliverChangeSignals();
    }

    void reject() override
    {
        if (isChanged() && !equal(m_value, m_committed)) {
            m_value = m_committed;
            setStamp(hmi::param::ParamSys::nextStamp());
        }
        clearChanged();
    }

    QVariant variantValue() const override { return QVariant::fromValue(m_value); }
    bool setValueFromVariant(const QVariant &value) override { return setValue(value.value<T>()); }

private:
    static bool equal(T a, T b)
    {
        if constexpr (std::is_floating_point<T>::value)
            return std::abs(a - b) <= 1e-9;
        else
            return a == b;
    }

    T m_value;
    T m_committed;
    T m_minimum = T();
    T m_maximum = T();
    bool m_hasRange = false;
};

using IntLeaf = TestLeaf<int>;
using RealLeaf = TestLeaf<double>;
using TextLeaf = TestLeaf<QString>;

// An observer that counts the calls it gets and remembers the last source.
class CountingObserver : public Param
{
public:
    using Param::Param;
    void watchedParamChanged(Param *source) override
    {
        ++calls;
        lastSource = source;
    }
    int calls = 0;
    Param *lastSource = nullptr;
};

} // namespace testing_leaves
