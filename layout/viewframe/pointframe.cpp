/*
 * Builds the translation matrix of a fixed point and maps a probe's origin into the part, first
 * through the probe's wedge frames and then through the position's frame.
 */
#include "layout/viewframe/pointframe.h"

#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"

#include "param/core/paramlocker.h"

PointFrame::PointFrame(double x, double y)
    : CoordinateFrame(nullptr, typeName())
    , m_x(x)
    , m_y(y)
{
}

PointFrame::~PointFrame() = default;

bool PointFrame::compute()
{
    // Starting from identity keeps a repeated compute from adding up: (3, 4) always maps the
    // origin to (3, 4, 0).
    m_matrix.setToIdentity();
    m_matrix.translate(float(m_x), float(m_y), 0.0f);
    return true;
}

QVector3D PointFrame::probeOriginAt(hmi::param::CoordinateFrame *position, const ProbeConfig &probe)
{
    hmi::param::ParamLocker locker;
    const QVector3D inPart = mapThroughChain(probeChain(probe, position), QVector3D());
    return mapVector(position, inPart);
}

hmi::param::FrameChain PointFrame::probeChain(const ProbeConfig &probe, void *context)
{
    hmi::param::ParamLocker locker;
    if (!probe.hasWedge())
        return hmi::param::FrameChain();
    return probe.wedgeFrameChain(context);
}
