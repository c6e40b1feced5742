/*
 * Maps a path's inner point to its mirror images, one for each side of the path. makePathShape
 * looks up how the legs divide between the sides, and the shape it returns unfolds the point by
 * each side's own number of legs.
 */
#include "compute/tfm/pathshape.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

// At thickness 10 a depth v of 3 becomes 3, 17, 23 and 37 for one to four legs; u never changes.
// The default case serves four legs, the most the side table holds.
QPointF pathShapeUnfold(int legs, double u, double v, double thickness)
{
    switch (legs) {
    case 1:
        return QPointF(u, v);
    case 2:
        return QPointF(u, 2.0 * thickness - v);
    case 3:
        return QPointF(u, 2.0 * thickness + v);
    default:
        return QPointF(u, 4.0 * thickness - v);
    }
}

// The legs of the transmit and receive sides of the paths of 2 to 7 legs.
constexpr int kPathShapeSides[6][2] = {{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 3}, {4, 3}};

class SidedPathShape final : public PathShape
{
public:
    SidedPathShape(int transmitLegs, int receiveLegs, double thickness)
        : m_transmitLegs(transmitLegs)
        , m_receiveLegs(receiveLegs)
        , m_thickness(thickness)
    {
    }

    QPointF transmitPoint(double u, double v) const override
    {
        return pathShapeUnfold(m_transmitLegs, u, v, m_thickness);
    }
    QPointF receivePoint(double u, double v) const override
    {
        return pathShapeUnfold(m_receiveLegs, u, v, m_thickness);
    }
    double thickness() const override { return m_thickness; }

private:
    int m_transmitLegs;
    int m_receiveLegs;
    double m_thickness;
};

} // namespace

PathShape::~PathShape() = default;

std::unique_ptr<PathShape> makePathShape(int legCount, double thickness)
{
    if (legCount < 2 || legCount > 7)
        throw std::invalid_argument(QCoreApplication::translate("PathShape",
                                                                "A propagation path of %1 legs has "
                                                                "no shape")
                                        .arg(legCount)
                                        .toStdString());
    // The range check keeps the row within 0 to 5: five legs take row 3, which is 2 + 3.
    const int *sides = kPathShapeSides[legCount - 2];
    // Both sides of a two-leg path have one leg, whose unfolding does not read the thickness.
    return std::make_unique<SidedPathShape>(sides[0], sides[1], legCount == 2 ? 0.0 : thickness);
}
