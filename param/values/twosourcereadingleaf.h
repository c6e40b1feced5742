#pragma once

#include "param/values/linkablecomputedleaf.h" // base class
#include "param/values/realvalueleaves.h"      // the signed length it computes
#include "param/values/unitsystemconversion.h" // the base's conversion

#include <QPointer> // either source may go first
#include <QString>

// A published signed length measured from one reading to another: the first
// source's value less the second's, computed when read after either
// changed (a gate's crossing measured from the front of its wedge). It lives
// in a list of its file and leaves it when either source is destroyed.
// While a source is gone or shows no number the last value stays. Its value
// is neither source's, so it is no linked leaf: it takes neither's limits or
// description and refuses writes. Construct and delete under the global lock.
class TwoSourceReadingLeaf : public hmi::param::LinkableComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindS>,
                                                                     hmi::param::KeptLengthUnitConversion>
{
    HMI_PARAM_TYPE(TwoSourceReadingLeaf, hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindS>>)

public:
    TwoSourceReadingLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Param *firstSource,
                         hmi::param::Param *secondSource, const QString &displayText);
    ~TwoSourceReadingLeaf() override;

    hmi::param::Param *firstSource() const { return m_firstSource; }
    hmi::param::Param *secondSource() const { return m_secondSource; }
    QString labelText() const override { return m_displayText; }

    void watchedParamChanged(hmi::param::Param *changed) override;

protected:
    bool recompute() override;

private:
    QPointer<hmi::param::Param> m_firstSource;
    QPointer<hmi::param::Param> m_secondSource;
    const QString m_displayText;
};
