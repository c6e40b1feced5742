#pragma once

#include "param/core/paramlist.h"
#include "param/values/computedleaf.h"    // base class
#include "param/values/realvalueleaves.h" // the double base

#include <QPointer> // the source may go first
#include <QString>

// A reading of a cursor published under a name of its own in a list of its
// file: its value is the source's, computed when read after the source
// changed, and it leaves its list when the source is destroyed.
class DerivedReadingLeaf : public hmi::param::ComputedLeaf<double>
{
    HMI_PARAM_TYPE(DerivedReadingLeaf, hmi::param::ComputedLeaf<double>)

public:
    DerivedReadingLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Param *source, const QString &label);
    ~DerivedReadingLeaf() override;

    QString labelText() const override { return m_label; }
    hmi::param::Param *source() const { return m_ptrSource; }
    void watchedParamChanged(hmi::param::Param *source) override;

protected:
    bool recompute() override;

private:
    QPointer<hmi::param::Param> m_ptrSource;
    const QString m_label;
};
