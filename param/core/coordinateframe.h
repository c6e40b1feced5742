#pragma once

#include "param/core/computedparam.h"
#include "param/core/framechain.h"

#include <QMatrix4x4> // held by value
#include <QVector3D>  // passed by value

#include "support/pointtypes.h" // Point3D, held by value

namespace hmi {
namespace param {

// A node that holds the transformation from its own coordinates to those of
// its parent frame, computed lazily from its inputs. Subclasses build
// m_matrix in compute() and name their parent frame, which may depend on the
// chain's context. The mapping functions refresh every frame they pass
// through; callers hold the global lock. The parent relation must be free of
// cycles: the chain walks have no bound of their own.
class CoordinateFrame : public ComputedParam
{
    Q_OBJECT

public:
    // x, y, z; reduced to single precision by the mapping.
    using DoublePoint = Point3D;

    CoordinateFrame(Param *parent, const QString &name);

    // The identity.
    bool compute() override;
    // Null: the frame ends its chain.
    virtual CoordinateFrame *parentFrame(void *context) const;

    const QMatrix4x4 &matrix() const { return m_matrix; }

    // From the innermost frame's coordinates to the outermost's.
    static QVector3D mapThroughChain(const FrameChain &chain, const QVector3D &point);
    // From the outermost frame's coordinates into the chain's first frame.
    static QVector3D unmapThroughChain(const FrameChain &chain, const QVector3D &point);
    // From the outermost frame's coordinates into the given frame (none:
    // the point unchanged). A matrix that cannot be inverted un-maps points
    // unchanged.
    static QVector3D mapThroughInverseChain(const FrameChain &chain, CoordinateFrame *frame, const QVector3D &point);
    static DoublePoint mapPoint(const FrameChain &chain, const DoublePoint &point);
    static DoublePoint unmapPoint(const FrameChain &chain, const DoublePoint &point);
    // By the one frame's matrix, without its parents (no frame: unchanged).
    static DoublePoint mapPointDouble(CoordinateFrame *frame, const DoublePoint &point);
    static QVector3D mapVector(CoordinateFrame *frame, const QVector3D &point);

    // The observer watches every frame of the chain.
    static void watchChain(const FrameChain &chain, Param *observer);
    // Queued, unique connections of the slot to every frame's change signal.
    static void connectChain(const FrameChain &chain, QObject *receiver, const char *slot);

protected:
    QMatrix4x4 m_matrix;
    // Free for subclasses; the mapping ignores it.
    QMatrix4x4 m_auxMatrix;
};

} // namespace param
} // namespace hmi
