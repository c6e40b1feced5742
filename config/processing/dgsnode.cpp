/*
 * Keeps the DGS curves in step with the settings they are computed from. The constructor watches
 * the settings and the velocity and notes the registration level; later a velocity change rebuilds
 * the cached curves at once, while a level change is noticed in update by comparison with the
 * noted level.
 */
#include "config/processing/dgsnode.h"

#include "config/processing/dgsconstants.h"
#include "config/processing/dgscurve.h"
#include "config/processing/dgscurvefactory.h"
#include "config/processing/dgsevaluator.h"
#include "config/processing/processingresultcache.h"
#include "config/scan/processingconfiggroup.h"

#include "param/core/paramlocker.h"

#include "support/fuzzycompare.h"

namespace dgsnode {

// The DGS settings' mode member is the settings parameter; without a parent
// the base refuses the node.
hmi::param::Param *modeMember(hmi::param::Param *parent)
{
    if (!parent)
        return nullptr;
    hmi::param::ParamLocker locker;
    return DgsEvaluator::groupOf(parent)->partDependence();
}

} // namespace dgsnode

using hmi::param::ParamLocker;

DgsNode::DgsNode(hmi::param::Param *parent, const QString &name)
    : ProcessingNodeWithResult(parent, name, dgsnode::modeMember(parent), QSharedPointer<DgsEvaluator>::create(parent),
                               QSharedPointer<DgsCurveFactory>::create())
{
    ParamLocker locker;
    ProcessingConfigGroup *group = DgsEvaluator::groupOf(requireParent());
    watch(group->subCurveCount());
    watch(group->commonElementValue());
    watch(group->linear());
    watch(group->split());
    m_velocity = scanMember(SampleAxis::Member::Velocity);
    watch(m_velocity);
    m_registrationLevel = group->commonElementValue()->value();
}

DgsNode::~DgsNode() = default;

QSharedPointer<DgsEvaluator> DgsNode::evaluator() const
{
    return qSharedPointerCast<DgsEvaluator>(source());
}

void DgsNode::update()
{
    ProcessingNodeWithResult::update();
    double level = 0.0;
    {
        ParamLocker locker;
        level = evaluator()->group()->commonElementValue()->value();
    }
    setRegistrationLevel(level);
}

void DgsNode::setRegistrationLevel(double level)
{
    // The comparison is with the level last accepted, which a skipped change leaves as it is, so
    // small steps add up until they exceed the tolerance.
    if (fuzzyEqual(level, m_registrationLevel, dgs::kTolerance))
        return;
    // Stored before the rebuild, so an update arriving during it finds the levels equal and does
    // not start another.
    m_registrationLevel = level;
    rebuildAllCurves();
}

void DgsNode::rebuildAllCurves()
{
    // The shared pointers keep the curves alive, and the second loop does not walk the cache while
    // it rebuilds, which happens outside this method's lock scope.
    QList<QSharedPointer<Curve>> snapshot;
    {
        ParamLocker locker;
        for (int index : cache()->keys())
            snapshot.append(cache()->resultData(index));
    }
    for (const QSharedPointer<Curve> &curve : snapshot) {
        if (auto *dgsCurve = dynamic_cast<DgsCurve *>(curve.data()))
            dgsCurve->rebuild();
    }
}

void DgsNode::onParameterChanged(hmi::param::Param *source)
{
    // The first test keeps a null source from matching a null velocity member.
    if (source && source == m_velocity)
        rebuildAllCurves();
    ProcessingNodeWithResult::onParameterChanged(source);
}
