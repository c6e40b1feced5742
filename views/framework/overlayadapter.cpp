/*
 * Looks up an index's pixel along one axis and a value's pixel across it, and leaves it to the
 * subclass's placed() to turn the two into x and y. Indexes and values are checked before their
 * lookup, while fractions are clamped into the index range. The buffers are read anew on each
 * call, so nothing computed here goes stale when their contents change.
 */
#include "views/framework/overlayadapter.h"

#include <cmath>

OverlayAdapter::OverlayAdapter(const QVector<qint32> *positions, const QVector<qint32> *values,
                               const OverlayLayout *layout)
    : m_ptrPositions(positions)
    , m_ptrValues(values)
    , m_ptrLayout(layout)
{
}

OverlayAdapter::~OverlayAdapter() = default;

QPolygonF OverlayAdapter::rect(double x1, double x2, double y1, double y2) const
{
    return QPolygonF({QPointF(x1, y1), QPointF(x2, y1), QPointF(x2, y2), QPointF(x1, y2)});
}

int OverlayAdapter::indexOf(double f) const
{
    // With 5 positions, f = 0.4 gives 1.6 and so index 2. Empty positions give 0, which is no
    // valid index, so ends() tests for emptiness before its lookup.
    const double index = std::round(double(m_ptrPositions->size() - 1) * f);
    return int(qBound(0.0, index, double(qMax(0, m_ptrPositions->size() - 1))));
}

void OverlayAdapter::point(QVector<QPoint> *points, int index, int v) const
{
    if (hasIndex(index))
        points->append(placed(position(index), v));
}

void OverlayAdapter::ends(int *x1, int *x2, int *y1, int *y2) const
{
    const OverlaySettings none;
    // Without settings the default fractions 0 and 1 apply, giving the first and the last
    // position.
    const OverlaySettings &settings = m_ptrLayout->settings ? *m_ptrLayout->settings : none;
    const bool any = !m_ptrPositions->isEmpty();
    const int first = any ? position(indexOf(settings.firstFraction)) : 0;
    const int second = any ? position(indexOf(settings.secondFraction)) : 0;
    // Through the object, so that a subclass may choose another half.
    const QPoint from = placed(first, halfStart());
    const QPoint to = placed(second, halfEnd());
    *x1 = from.x();
    *x2 = to.x();
    *y1 = from.y();
    *y2 = to.y();
}

void OverlayAdapter::addPoint(QVector<QPoint> *points, int v, int index) const
{
    if (v >= 0 && v < m_ptrValues->size())
        point(points, index, m_ptrValues->at(v));
}

bool OverlayAdapter::spanOf(int low, int high, int index, QLine *line) const
{
    if (!hasIndex(index) || low < 0 || high < 0 || low >= m_ptrValues->size() || high >= m_ptrValues->size())
        return false;
    const int at = position(index);
    *line = QLine(placed(at, m_ptrValues->at(low)), placed(at, m_ptrValues->at(high)));
    return true;
}
