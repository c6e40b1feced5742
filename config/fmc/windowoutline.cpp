/*
 * Turns a scan's window into a closed rectangle in wedge coordinates. The constructor ties the
 * node to the window, region and probe reference parameters, and to paths below the referenced
 * probes, so that it follows changes in them. compute() then stores either the corner points or
 * nothing, and points() hands out the result. The scan is held by a plain pointer and used until
 * destruction, so it must outlive the outline.
 */
#include "config/fmc/windowoutline.h"

#include "config/fmc/fmcscanparams.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/probeparamref.h"
#include "config/tfm/tfmconfig.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/coordinateframe.h"
#include "param/core/paramlocker.h"

#include <algorithm>
#include <exception>

WindowOutline::WindowOutline(hmi::param::Param *parent, const QString &name, FmcScanParams *scan)
    : GroupNodeTypeK(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    TfmConfig *tfm = scan->tfm();
    for (hmi::param::Param *input :
         {static_cast<hmi::param::Param *>(scan->depthWindowStart()),
          static_cast<hmi::param::Param *>(scan->depthWindowExtent()),
          static_cast<hmi::param::Param *>(scan->indexWindowExtent()),
          static_cast<hmi::param::Param *>(scan->indexWindowStart()),
          static_cast<hmi::param::Param *>(tfm->roiMaxIndex()), static_cast<hmi::param::Param *>(tfm->roiMaxDepth()),
          static_cast<hmi::param::Param *>(scan->probeNameTx())})
        addInput(input);
    // The wedge and its position belong to whichever probe is referenced, so they are watched by
    // path through the references instead of being added as fixed inputs.
    scan->registerPathWatchesOnProbeRefs(trigger(), probePaths());
}

WindowOutline::~WindowOutline()
{
    hmi::param::ParamLocker locker;
    // The registration names this node's trigger, so it is withdrawn before the trigger goes away
    // with the node.
    m_scan->unregisterPathWatchOnProbeRefs(trigger());
}

const QList<QStringList> &WindowOutline::probePaths()
{
    static const QList<QStringList> paths = {
        {QStringLiteral("wedgePos"), QString::fromLatin1(WedgePositionParams::translationKey)},
        {QStringLiteral("wedgePos"), QString::fromLatin1(WedgePositionParams::rotationFrameKey)},
        {QStringLiteral("wedges")},
    };
    return paths;
}

bool WindowOutline::compute()
{
    hmi::param::ParamLocker locker;
    // Clearing first means that the early return below leaves an empty outline, not the points of
    // an earlier probe.
    m_value.clear();
    WedgePositionParams *position = nullptr;
    WedgeParams *wedge = nullptr;
    try {
        auto *probe = dynamic_cast<ProbeConfig *>(m_scan->probeNameTx()->target());
        position = probe ? dynamic_cast<WedgePositionParams *>(probe->findChild(QStringLiteral("wedgePos"))) : nullptr;
        wedge = probe && probe->hasWedge() ? probe->wedge() : nullptr;
    } catch (const std::exception &) {
        // A reference that designates no probe: nothing to outline.
    }
    if (!position || !wedge)
        return true;
    const hmi::param::FrameChain wedgeChain = wedge->frameChain();
    const hmi::param::FrameChain probeChain = position->frameChain();
    const auto inWedge = [&](double index) {
        // The index is taken as an x on the probe's own axis, carried onto the part and from there
        // back into the wedge's frame. Only the resulting x is kept.
        const Point3D onPart = hmi::param::CoordinateFrame::mapPoint(probeChain, Point3D(index, 0.0, 0.0));
        return hmi::param::CoordinateFrame::unmapPoint(wedgeChain, onPart).x();
    };
    TfmConfig *tfm = m_scan->tfm();
    const double indexStart = m_scan->indexWindowStart()->value();
    const double depthStart = m_scan->depthWindowStart()->value();
    const double x1 = inWedge(indexStart);
    // The cut is made before the mapping, while the window's end and the region's limit are both
    // still plain index values: start 10, extent 50 and limit 40 give min(60, 40) = 40, which is
    // then mapped.
    const double x2 = inWedge(std::min(indexStart + m_scan->indexWindowExtent()->value(), tfm->roiMaxIndex()->value()));
    const double y1 = depthStart;
    const double y2 = std::min(depthStart + m_scan->depthWindowExtent()->value(), tfm->roiMaxDepth()->value());
    m_value = {Point2D(x1, y1), Point2D(x2, y1), Point2D(x2, y2), Point2D(x1, y2), Point2D(x1, y1)};
    return true;
}

bool WindowOutline::isValid(QString *)
{
    return true;
}

QVector<Point2D> WindowOutline::points()
{
    hmi::param::ParamLocker locker;
    return value();
}
