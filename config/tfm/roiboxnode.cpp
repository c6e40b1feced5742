/*
 * Builds the box of the region from six lengths of the group and stores it. box() locks, computes
 * when needed and returns a copy; shiftedRoiBox() starts from that copy, so the stored box is
 * never shifted.
 */
#include "config/tfm/roiboxnode.h"

#include "config/tfm/probepositionrecord.h"

#include "param/core/paramlocker.h"

#include <QCoreApplication>

RoiBoxNode::RoiBoxNode(TfmConfig *group, const QString &name)
    : TfmBoxNode(group, name)
    , m_group(group)
    , m_box(0.0, TfmConfig::roiInitialBoxValue, 0.0, TfmConfig::roiInitialBoxValue, TfmConfig::roiInitialBoxValue,
            TfmConfig::roiInitialBoxValue)
    , m_initialBox(m_box)
{
    hmi::param::ParamLocker locker;
    // compute() reads these six; a further value read there needs an input here, or its change
    // would leave the box stale.
    addInput(group->roiMinIndex());
    addInput(group->roiMaxIndex());
    addInput(group->roiIndexResolution());
    addInput(group->roiMinDepth());
    addInput(group->roiMaxDepth());
    addInput(group->roiDepthResolution());
}

RoiBoxNode::~RoiBoxNode() = default;

bool RoiBoxNode::compute()
{
    const double xMin = m_group->roiMinIndex()->value();
    const double xMax = m_group->roiMaxIndex()->value();
    const double zMin = m_group->roiMinDepth()->value();
    const double zMax = m_group->roiMaxDepth()->value();
    // Negated so that a NaN bound is refused too; equal bounds pass. On refusal m_box keeps the
    // last good box.
    if (!(xMin <= xMax) || !(zMin <= zMax)) {
        m_errorText =
            QCoreApplication::translate("TfmConfig", "%1: the region of interest ends before it starts").arg(path());
        return false;
    }
    m_box =
        TfmBox(xMin, xMax, zMin, zMax, m_group->roiIndexResolution()->value(), m_group->roiDepthResolution()->value());
    return true;
}

TfmBox RoiBoxNode::box()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return m_box;
}

TfmBox RoiBoxNode::shiftedRoiBox(const ProbePositionRecord &record)
{
    // A selector of exactly 0.5 still takes the contact offset.
    return box().shiftedAlongX(record.selector > shiftThreshold ? record.wedgeOffset : record.contactOffset);
}
