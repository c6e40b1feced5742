#pragma once

#include "param/core/paramlist.h"
#include "param/values/computedleaf.h"    // base template
#include "param/values/realvalueleaves.h" // the double base
#include "param/values/valueleaf.h"       // the int base

#include <QPointer> // the sources may go first
#include <QString>
#include <QVariant>

// A published distance between two readings of two cursors: the absolute
// difference of their values, computed when read after either changed. The
// leaf lives in a list of its file and leaves it when either source is
// destroyed. X is double for the readings and int for the focal-law index,
// whose difference is truncated.
template <typename X>
class AbsDifferenceLeaf : public hmi::param::ComputedLeaf<X>
{
public:
    using Base = hmi::param::ComputedLeaf<X>;

    AbsDifferenceLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Param *first,
                      hmi::param::Param *second, const QString &label)
        : Base(parent, name)
        , m_ptrFirst(first)
        , m_ptrSecond(second)
        , m_label(label)
    {
        hmi::param::ParamLocker locker;
        this->watch(first);
        this->watch(second);
    }

    QString labelText() const override { return m_label; }
    hmi::param::Param *firstSource() const { return m_ptrFirst; }
    hmi::param::Param *secondSource() const { return m_ptrSecond; }

    void watchedParamChanged(hmi::param::Param *source) override
    {
        const bool ownSource = source && (source == m_ptrFirst || source == m_ptrSecond);
        if (ownSource && source->isSuspended()) {
            auto *list = dynamic_cast<hmi::param::ParamList *>(this->parentParam());
            if (list && !this->isSuspended())
                list->remove(this);
            return;
        }
        Base::watchedParamChanged(source);
    }

protected:
    bool recompute() override
    {
        const double a = m_ptrFirst ? m_ptrFirst->variantValue().toDouble() : 0.0;
        const double b = m_ptrSecond ? m_ptrSecond->variantValue().toDouble() : 0.0;
        const double d = a - b;
        this->setComputedValue(static_cast<typename Base::Value>(d >= 0.0 ? d : -d));
        return true;
    }

private:
    QPointer<hmi::param::Param> m_ptrFirst;
    QPointer<hmi::param::Param> m_ptrSecond;
    const QString m_label;
};

// The four published distances: along an axis (and the depth fold), along
// the ultrasound path, between amplitudes, and between focal laws.
#define QUILLON_ABS_DIFFERENCE(Class, Value)                                                                           \
    class Class : public AbsDifferenceLeaf<Value>                                                                      \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Class, AbsDifferenceLeaf<Value>)                                                                \
                                                                                                                       \
    public:                                                                                                            \
        using AbsDifferenceLeaf::AbsDifferenceLeaf;                                                                    \
        ~Class() override;                                                                                             \
    };

QUILLON_ABS_DIFFERENCE(AxisDifferenceReading, double)
QUILLON_ABS_DIFFERENCE(PathDifferenceReading, double)
QUILLON_ABS_DIFFERENCE(AmplitudeDifferenceReading, double)
QUILLON_ABS_DIFFERENCE(FocalLawDifferenceReading, int)

#undef QUILLON_ABS_DIFFERENCE
