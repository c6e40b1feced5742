/*
 * Maps points along a chain of frames, from the first one through parentFrame() until that gives
 * null, and back again. The way out is a loop that applies one matrix after the other; the way in
 * recurses to the outermost frame and applies the inverse matrices as it returns. Each frame is
 * brought up to date just before its matrix is read. Points in double precision take the same way,
 * converted to float and back.
 */
#include "param/core/coordinateframe.h"

namespace hmi {
namespace param {

namespace {

// A float holds about seven significant digits: 16777217.0 comes out as 16777216.0.
QVector3D toSingle(const CoordinateFrame::DoublePoint &point)
{
    return QVector3D(float(point[0]), float(point[1]), float(point[2]));
}

CoordinateFrame::DoublePoint toDouble(const QVector3D &point)
{
    return CoordinateFrame::DoublePoint(double(point.x()), double(point.y()), double(point.z()));
}

} // namespace

CoordinateFrame::CoordinateFrame(Param *parent, const QString &name)
    : ComputedParam(parent, name)
{
}

bool CoordinateFrame::compute()
{
    m_matrix.setToIdentity();
    return true;
}

CoordinateFrame *CoordinateFrame::parentFrame(void *) const
{
    return nullptr;
}

QVector3D CoordinateFrame::mapThroughChain(const FrameChain &chain, const QVector3D &point)
{
    QVector3D result = point;
    // If the first frame moves by (1, 0, 0) and its parent by (0, 2, 0), the origin becomes (1, 0,
    // 0) and then (1, 2, 0).
    for (CoordinateFrame *frame = chain.first; frame; frame = frame->parentFrame(chain.context)) {
        frame->updateIfNeeded();
        result = frame->m_matrix.map(result);
    }
    return result;
}

QVector3D CoordinateFrame::unmapThroughChain(const FrameChain &chain, const QVector3D &point)
{
    return mapThroughInverseChain(chain, chain.first, point);
}

// Undoes mapThroughChain() in reverse order: with the moves (1, 0, 0) and then (0, 2, 0), the
// point (1, 2, 0) first becomes (1, 0, 0), then the origin. The recursion is as deep as the chain
// is long.
QVector3D CoordinateFrame::mapThroughInverseChain(const FrameChain &chain, CoordinateFrame *frame,
                                                  const QVector3D &point)
{
    if (!frame)
        return point;
    // Outermost first: bring the point down to the parent's coordinates.
    const QVector3D inParent = mapThroughInverseChain(chain, frame->parentFrame(chain.context), point);
    frame->updateIfNeeded();
    // Qt inverts a singular matrix to the identity.
    return frame->m_matrix.inverted().map(inParent);
}

CoordinateFrame::DoublePoint CoordinateFrame::mapPoint(const FrameChain &chain, const DoublePoint &point)
{
    return toDouble(mapThroughChain(chain, toSingle(point)));
}

CoordinateFrame::DoublePoint CoordinateFrame::unmapPoint(const FrameChain &chain, const DoublePoint &point)
{
    return toDouble(unmapThroughChain(chain, toSingle(point)));
}

CoordinateFrame::DoublePoint CoordinateFrame::mapPointDouble(CoordinateFrame *frame, const DoublePoint &point)
{
    return toDouble(mapVector(frame, toSingle(point)));
}

QVector3D CoordinateFrame::mapVector(CoordinateFrame *frame, const QVector3D &point)
{
    if (!frame)
        return point;
    frame->updateIfNeeded();
    return frame->m_matrix.map(point);
}

void CoordinateFrame::watchChain(const FrameChain &chain, Param *observer)
{
    // Links the frames that the walk meets now; a parent that changes later is not followed.
    for (CoordinateFrame *frame = chain.first; frame; frame = frame->parentFrame(chain.context))
        observer->watch(frame);
}

void CoordinateFrame::connectChain(const FrameChain &chain, QObject *receiver, const char *slot)
{
    for (CoordinateFrame *frame = chain.first; frame; frame = frame->parentFrame(chain.context))
        frame->connectAffected(receiver, slot);
}

} // namespace param
} // namespace hmi
