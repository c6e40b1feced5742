#pragma once

#include "param/core/computedparam.h" // base class
#include "param/core/typepath.h"

#include <QVector>

// A list of corrections, one per beam, that a calibration of an extended
// scan derives from its peaks. Readers bring it up to date first; it is not
// stored.
class CorrectionList : public hmi::param::ComputedParam
{
    Q_OBJECT
    HMI_PARAM_TYPE(CorrectionList, hmi::param::ComputedParam)

public:
    using ComputedParam::ComputedParam;
    ~CorrectionList() override;

    QString elementTypeName() const override { return typeName(); }
    // Brought up to date first; the caller holds the lock.
    QVector<double> values();

protected:
    QVector<double> m_values;
};
