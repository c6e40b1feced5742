/*
 * Ties fitted curves to the settings of a scan's DAC group. The constructor passes the group's
 * mode member to the base class, watches four more members and records the straight-line rule.
 * Each update lets the base class work first and then has the curves fit again if the rule has
 * changed. A transfer copies the curves to the second node of this type under the scan and then
 * empties this one.
 */
#include "config/processing/processingnodea.h"

#include "config/processing/curve.h"
#include "config/processing/daccurvefactory.h"
#include "config/processing/dacsource.h"
#include "config/processing/processingresultcache.h"
#include "config/scantypes/scanconfigmemberalpha.h"

#include "config/part/partdependentparam.h"

#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/valueleaf.h"

namespace processingnodea {

// The DAC group's mode member is the settings parameter; without a parent
// the base refuses the node.
hmi::param::Param *modeMember(hmi::param::Param *parent)
{
    if (!parent)
        return nullptr;
    hmi::param::ParamLocker locker;
    return DacSource::dacGroup(parent)->partDependent();
}

} // namespace processingnodea

ProcessingNodeA::ProcessingNodeA(hmi::param::Param *parent, const QString &name)
    : ProcessingNodeWithResult(parent, name, processingnodea::modeMember(parent),
                               QSharedPointer<DacSource>::create(parent), QSharedPointer<DacCurveFactory>::create())
{
    hmi::param::ParamLocker locker;
    ScanConfigMemberAlpha *group = DacSource::dacGroup(requireParent());
    watch(group->subCurveCount());
    watch(group->linear());
    watch(group->autoRefresh());
    watch(group->split());
    // Recorded at construction, so the first update fits again only if the rule has changed since.
    m_linear = group->linear()->value();
}

ProcessingNodeA::~ProcessingNodeA() = default;

void ProcessingNodeA::update()
{
    ProcessingNodeWithResult::update();
    setLinear(source()->linearFit());
}

void ProcessingNodeA::setLinear(bool linear)
{
    if (linear == m_linear)
        return;
    // Stored before the curves are told, so a repeated call with the same rule stops at the test
    // above.
    m_linear = linear;
    for (int index : cache()->keys())
        cache()->resultData(index)->postChange();
}

void ProcessingNodeA::transferResults()
{
    hmi::param::Param *scan = requireParent();
    if (!isEmpty()) {
        ProcessingNodeA *second = nullptr;
        int found = 0;
        for (hmi::param::Param *child : scan->children()) {
            if (auto *node = dynamic_cast<ProcessingNodeA *>(child)) {
                // This node is counted too, so the order of the scan's children decides which node
                // is the second.
                if (++found == 2) {
                    second = node;
                    break;
                }
            }
        }
        if (second && second != this)
            copyResults(this, second);
    }
    // Comes after the copy, which still needs the curves. It also runs when there is no other node
    // to copy to.
    clearResults();
}

hmi::param::Param *ProcessingNodeA::toleranceValueNode(int channel) const
{
    return DacSource::toleranceNode(requireParent(), channel);
}
