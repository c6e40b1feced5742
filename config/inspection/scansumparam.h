#pragma once

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/core/typepath.h"

#include <QPointer>
#include <QString>
#include <QVariant>

// A figure of the inspection settings that sums one computed member of
// every scan of the configuration, each brought up to date first: the
// scans' frame data sizes, say, or their cycle times. It follows the scan
// list, and every scan's member from the computation that read it on.
// Row is the catalogue class of the figure, a computed double.
template <typename Row>
class ScanSumParam : public Row
{
    HMI_PARAM_TYPE(ScanSumParam, Row)

public:
    ScanSumParam(hmi::param::Param *parent, const QString &name, hmi::param::Param *scans, const QString &memberKey)
        : Row(parent, name, true)
        , m_scans(scans)
        , m_memberKey(memberKey)
    {
        hmi::param::ParamLocker locker;
        this->addDependency(scans);
    }

protected:
    bool recompute() override
    {
        double sum = 0.0;
        if (m_scans) {
            for (hmi::param::Param *scan : m_scans->children()) {
                if (!scan->hasChild(m_memberKey))
                    continue;
                hmi::param::Param *member = scan->child(m_memberKey);
                this->trigger()->watch(member);
                sum += member->variantValue().toDouble();
            }
        }
        this->setComputedValue(sum);
        return true;
    }

private:
    QPointer<hmi::param::Param> m_scans;
    QString m_memberKey;
};
