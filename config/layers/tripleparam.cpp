#include "config/layers/tripleparam.h"

#include "config/layers/cursormeasurements.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

CoordinateReadingFactory::~CoordinateReadingFactory() = default;

TripleParam::TripleParam(CursorMeasurements *point, const QString &name, const CoordinateReadingFactory &factory,
                         bool enabled)
    : Param(point, name)
    , m_enabled(enabled)
{
    hmi::param::ParamLocker locker;
    for (int index = 0; index < 3; ++index)
        m_readings[index] = factory.create(point, index);
    for (const QPointer<hmi::param::Param> &reading : m_readings)
        reading->watch(this);
}

TripleParam::~TripleParam()
{
    hmi::param::ParamLocker locker;
    // The point deletes its children from the last: the readings, made
    // after the triple, are gone first then.
    for (int index = 2; index >= 0; --index)
        delete m_readings[index].data();
}

hmi::param::Param *TripleParam::reading(int index) const
{
    return index >= 0 && index < 3 ? m_readings[index] : nullptr;
}

double TripleParam::valueOf(int index) const
{
    const auto *leaf = qobject_cast<const hmi::param::Leaf *>(reading(index));
    return leaf ? leaf->variantValue().toDouble() : 0.0;
}
