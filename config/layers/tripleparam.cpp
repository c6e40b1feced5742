#include "config/layers/tripleparam.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/linkableleaf.h"

#include "param/catalogue/crossreference.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <typeinfo>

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

LinkableLeaf &TripleParam::linkableAt(int index) const
{
    auto *linkable = dynamic_cast<LinkableLeaf *>(m_readings[index].data());
    if (!linkable)
        throw std::bad_cast();
    return *linkable;
}

void TripleParam::applyToChildren(QList<CrossReference> &list) const
{
    if (!m_enabled)
        return;
    // All three are checked before the list is touched.
    const LinkableLeaf *readings[] = {&firstChild(), &secondChild(), &thirdChild()};
    for (int index = 0; index < 3; ++index) {
        const LinkableLeaf *leader = readings[index]->previousInChain();
        appendCrossReference(*readings[index]->node(), leader ? leader->node() : nullptr, index, list);
    }
}

bool TripleParam::setFirstUnlessUnset(double value) const
{
    if (value == CursorPointRecord::unsetValue)
        return false;
    hmi::param::ParamLocker locker;
    auto *leaf = qobject_cast<hmi::param::Leaf *>(first());
    return leaf && leaf->setVariant(value);
}
