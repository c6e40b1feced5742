#pragma once

#include "config/scan/scancomputednode.h" // base class

#include "support/pointtypes.h" // the points are held by value

#include <QPointer>
#include <QVector>

class ProbeDependentArrayParam;

namespace hmi {
namespace param {
class Leaf;
}
} // namespace hmi

// Where the samples of a scan's beams lie (its recordSamplePoints): for
// each segment of the beam geometry table, in beam order, the scan's count
// of samples per beam spread evenly along the axis from the near to the far
// point, both ends included; one sample lies at the near point, none gives
// no point. A count above kMostSamples is refused: the computation fails,
// holds no point, and the node is invalid until a count within the limit
// is computed.
class ProfileSamplePoints : public ScanComputedNode
{
    HMI_PARAM_TYPE(ProfileSamplePoints, ScanComputedNode)

public:
    // The most samples per beam the points are made for.
    static constexpr unsigned kMostSamples = 65536;

    // Follows the table and the count; both outlive the node.
    ProfileSamplePoints(hmi::param::Param *parent, const QString &name, ProbeDependentArrayParam *table,
                        hmi::param::Leaf *count);
    ~ProfileSamplePoints() override;

    QString elementTypeName() const override { return typeName(); }
    // Fails, with the reason, while the table cannot be computed or the
    // count is beyond the limit.
    bool compute() override;
    // Valid as the table is, unless the last computation refused the count.
    bool isValid(QString *message = nullptr) override;
    // The points of the last computation, beam after beam; the caller brings
    // the node up to date first.
    const QVector<Point2D> &points() const { return m_points; }

    // Appends the count's points of the segment from near to far, in (x, z).
    static void appendPoints(const Point2D &nearPoint, const Point2D &farPoint, unsigned count,
                             QVector<Point2D> &points);

private:
    // The count, or false with the reason added to the message.
    bool countWithinLimit(qlonglong &count, QString *message) const;

    // Guarded: the scan deletes its table before the rest of its members.
    QPointer<ProbeDependentArrayParam> m_table;
    hmi::param::Leaf *m_count;
    QVector<Point2D> m_points;
    bool m_countRefused = false;
};
