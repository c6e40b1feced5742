#include "config/layers/derivedreadingleaf.h"

#include <QVariant>

DerivedReadingLeaf::DerivedReadingLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Param *source,
                                       const QString &label)
    : ComputedLeaf(parent, name)
    , m_ptrSource(source)
    , m_label(label)
{
    hmi::param::ParamLocker locker;
    watch(source);
}

DerivedReadingLeaf::~DerivedReadingLeaf() = default;

void DerivedReadingLeaf::watchedParamChanged(hmi::param::Param *source)
{
    if (source && source == m_ptrSource && source->isSuspended()) {
        auto *list = dynamic_cast<hmi::param::ParamList *>(parentParam());
        if (list && !isSuspended())
            list->remove(this);
        return;
    }
    ComputedLeaf::watchedParamChanged(source);
}

bool DerivedReadingLeaf::recompute()
{
    setComputedValue(m_ptrSource ? m_ptrSource->variantValue().toDouble() : 0.0);
    return true;
}
