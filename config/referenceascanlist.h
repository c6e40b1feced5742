#pragma once

#include "config/referenceascan.h" // element class

#include "param/core/typedparamlist.h" // base class
#include "param/core/typepath.h"

// The reference A-scans of a configuration, in the order they were added.
// The callers that add look at the maximum first, reading refuses a stored
// list of more, and the count check reports a list that holds more.
class ReferenceAScanList : public hmi::param::TypedParamList<ReferenceAScan>
{
    HMI_PARAM_TYPE(ReferenceAScanList, hmi::param::TypedParamList<ReferenceAScan>)

public:
    static constexpr quint32 kMaximumCount = 100;

    ReferenceAScanList(hmi::param::Param *parent, const QString &name);
    ~ReferenceAScanList() override;

    QString elementTypeName() const override { return typeName(); }
};

// A new reference under a name the list gives it, with the label and the
// samples; its object name, which views designate it by.
QString addReferenceAScan(ReferenceAScanList *list, const QString &label, const ReferenceAScan::Samples &samples);
// The same under the first numbered label that no reference of the list has.
QString addReferenceAScanAutoLabel(ReferenceAScanList *list, const ReferenceAScan::Samples &samples);
