#pragma once

#include "param/core/coordinateframe.h" // base class
#include "param/core/typepath.h"        // HMI_PARAM_TYPE

#include <QVector3D>

class ProbeConfig;

// One fixed 2-D point (x, y) of a file's configuration as a coordinate
// frame: it moves what it maps by (x, y). A view frame makes one for each
// position it converts into the receiving probe's place and deletes it
// after use; it has no parent. The caller holds the lock.
class PointFrame : public hmi::param::CoordinateFrame
{
    HMI_PARAM_TYPE(PointFrame, hmi::param::CoordinateFrame)

public:
    PointFrame(double x, double y);
    ~PointFrame() override;

    bool compute() override;

    double x() const { return m_x; }
    double y() const { return m_y; }

    // Where the origin of the probe stands in the part while the probe is
    // at the position: through the probe's frames, then the position's
    // frame as the outermost of the chain. A probe's frames end at its
    // wedge's place in the part and do not follow a position of their own.
    static QVector3D probeOriginAt(hmi::param::CoordinateFrame *position, const ProbeConfig &probe);
    // The frames of the probe in the context; none for a probe without a
    // wedge, which stands at the part's origin.
    static hmi::param::FrameChain probeChain(const ProbeConfig &probe, void *context);

private:
    double m_x;
    double m_y;
};
