// Paths through a wedge against the tests' own least-time search: legs
// that run almost straight down, a whole image grid below an inclined
// array, faces narrowed past the crossing, and the six wedge models with
// their mirror images and velocities.

#include "compute/tfm/delaymodelfactory.h"
#include "compute/tfm/delaytable.h"
#include "compute/tfm/tfmdelaymodel.h"
#include "compute/tfm/wedgecrossing.h"
#include "config/tfm/transmitreceivepairs.h"

#include "leasttimereference.h"
#include "tfmtestelements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using tfm_test::leastTimeCrossing;
using tfm_test::legTimeThrough;

// 1 ns, in µs.
constexpr double kTimeAgreement = 1e-3;
constexpr double kWedge = 2.33;
constexpr double kLongitudinal = 5.9;
constexpr double kTransverse = 3.24;

TEST(WedgeCrossingReferenceTest, legsAlmostStraightDownHaveTheQuickestPath)
{
    const double sideways[] = {1e-9, 3e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 5e-3, 0.01, 0.02, 0.025, 0.05};
    const double heights[] = {5.0, 8.0, 15.0, 30.0, 40.0};
    const double depths[] = {0.5, 10.0, 45.0};
    int legs = 0;
    for (double part : {kLongitudinal, kTransverse}) {
        for (double height : heights) {
            for (double depth : depths) {
                for (double dx : sideways) {
                    for (double side : {-1.0, 1.0}) {
                        const QPointF element(12.3, -height);
                        const QPointF target(12.3 + side * dx, depth);
                        const Optional<double> x = wedgeCrossing(element, target, part, kWedge, -100.0, 100.0);
                        ASSERT_TRUE(x) << "velocity " << part << " height " << height << " depth " << depth
                                       << " sideways " << side * dx;
                        const tfm_test::LeastTime reference = leastTimeCrossing(element, target, kWedge, part);
                        EXPECT_NEAR(legTimeThrough(element, *x, target, kWedge, part), reference.time, kTimeAgreement)
                            << "velocity " << part << " height " << height << " depth " << depth << " sideways "
                            << side * dx;
                        ++legs;
                    }
                }
            }
        }
    }
    EXPECT_EQ(legs, 2 * 5 * 3 * 13 * 2);
}

// 64 elements 0.6 mm apart on a 36-degree wedge face, from 8 to 30 mm above
// the part.
QVector<TfmElement> inclinedArray()
{
    QVector<TfmElement> elements;
    const double c = std::cos(36.0 * M_PI / 180.0);
    const double s = std::sin(36.0 * M_PI / 180.0);
    for (int i = 0; i < 64; ++i) {
        const QPointF position(0.6 * i * c, -8.0 - 0.6 * i * s);
        elements.append(TfmElement{position, position + QPointF(0.1, 0.0), i, i});
    }
    return elements;
}

// Where the quickest crossing lies against one end of the face, told by the
// convex time alone: beyond `edge` when the time still falls past it, short
// of it when the time falls toward the other side.
struct FaceSide
{
    bool inside;
    bool outside;
};

template <typename Time>
FaceSide sideOfEdge(const Time &time, double edge, double inward, bool spanInside)
{
    const double delta = 1e-6;
    if (spanInside)
        return {true, false};
    return {time(edge + inward * delta) < time(edge), time(edge - inward * delta) < time(edge)};
}

// Calls work(i) for i from 0 to count - 1 on a few threads, each its own run.
template <typename Work>
void onThreads(int count, const Work &work)
{
    const int threads = int(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int i = count * t / threads; i < count * (t + 1) / threads; ++i)
                work(i);
        });
    for (std::thread &thread : pool)
        thread.join();
}

struct GridLeg
{
    QPointF element;
    QPointF target;
    double part;
    double time;
};

// What one row of the grid shows.
struct GridRow
{
    int onFace = 0;
    int offFace = 0;
    int nearVertical = 0;
    std::vector<std::string> faults;
    std::vector<GridLeg> sample;
};

TEST(WedgeCrossingReferenceTest, everyLegOfAnImageGridThatCrossesOnTheFaceHasItsPath)
{
    // 256 x 256 points from 5 mm left of the array to beyond its end, the
    // face narrowed so that the far left points cross off it: transmit legs
    // longitudinal, receive legs transverse.
    const double faceMin = -2.0;
    const double faceMax = 40.0;
    const int side = 256;
    const TfmElementSet elements(inclinedArray(), tfm_test::allActive());
    const auto model =
        makeDelayModel(true, PathLegs({kLongitudinal, kTransverse}, kWedge), 0.0, faceMin, faceMax, 1.0, &elements);
    std::vector<GridRow> rows(side);
    onThreads(side, [&](int row) {
        GridRow &found = rows[std::size_t(row)];
        for (int column = 0; column < side; ++column) {
            const QPointF point(-5.0 + column * 50.0 / (side - 1), 1.0 + row * 49.0 / (side - 1));
            const QVector<ElementTimes> times = model->elementTravelTimes(point);
            for (int e = 0; e < elements.size(); ++e) {
                const QPointF element = elements.elements().at(e).position;
                for (const bool transmit : {true, false}) {
                    const double part = transmit ? kLongitudinal : kTransverse;
                    const double time = transmit ? times.at(e).transmit : times.at(e).receive;
                    const auto legTime = [&](double x) { return legTimeThrough(element, x, point, kWedge, part); };
                    const FaceSide low = sideOfEdge(legTime, faceMin, 1.0, std::min(element.x(), point.x()) >= faceMin);
                    const FaceSide high =
                        sideOfEdge(legTime, faceMax, -1.0, std::max(element.x(), point.x()) <= faceMax);
                    const double sideways = std::abs(element.x() - point.x());
                    const auto where = [&] {
                        return "element " + std::to_string(e) + " point (" + std::to_string(point.x()) + ", "
                            + std::to_string(point.y()) + ") velocity " + std::to_string(part);
                    };
                    if (low.inside && high.inside) {
                        ++found.onFace;
                        if (time < 0.0)
                            found.faults.push_back("no path on the face: " + where());
                        // Every leg almost straight down, and a spread of the others.
                        const int leg = ((row * side + column) * elements.size() + e) * 2 + (transmit ? 0 : 1);
                        if (sideways < 0.025)
                            ++found.nearVertical;
                        if (sideways < 0.025 || leg % 1009 == 0)
                            found.sample.push_back({element, point, part, time});
                    } else if ((low.outside || high.outside) && sideways > TfmDelayModel::straightTolerance) {
                        ++found.offFace;
                        if (time != TfmDelayModel::noPathTime)
                            found.faults.push_back("a path off the face: " + where());
                    }
                }
            }
        }
    });
    int onFace = 0;
    int offFace = 0;
    int nearVertical = 0;
    std::vector<GridLeg> sample;
    for (const GridRow &row : rows) {
        onFace += row.onFace;
        offFace += row.offFace;
        nearVertical += row.nearVertical;
        sample.insert(sample.end(), row.sample.begin(), row.sample.end());
        for (const std::string &fault : row.faults)
            ADD_FAILURE() << fault;
    }
    // Next to none lies too near an end of the face to tell.
    EXPECT_GT(onFace + offFace, side * side * 64 * 2 - 100);
    EXPECT_GT(offFace, 0);
    EXPECT_GT(nearVertical, 1000) << "the grid must hold legs almost straight down";
    ASSERT_GE(sample.size(), 10000u);
    std::vector<double> reference(sample.size());
    onThreads(int(sample.size()), [&](int i) {
        const GridLeg &l = sample[std::size_t(i)];
        reference[std::size_t(i)] = leastTimeCrossing(l.element, l.target, kWedge, l.part).time;
    });
    for (std::size_t i = 0; i < sample.size(); ++i) {
        const GridLeg &l = sample[i];
        EXPECT_NEAR(l.time, reference[i], kTimeAgreement)
            << "element (" << l.element.x() << ", " << l.element.y() << ") point (" << l.target.x() << ", "
            << l.target.y() << ") velocity " << l.part;
    }
}

TEST(WedgeCrossingReferenceTest, aFaceNarrowedPastTheCrossingLeavesTheLegAndItsPairsWithoutPath)
{
    // The first element lies 1 µm beside the point; the face ends 10 nm
    // short of that leg's crossing, or 10 nm past it. The second element's
    // legs cross far left of it.
    const QPointF point(3.0, 12.0);
    const QPointF first(3.0 - 1e-3, -10.0);
    const QPointF second(-4.0, -12.0);
    const double crossing = leastTimeCrossing(first, point, kWedge, kLongitudinal).x;
    const TfmElementSet elements = tfm_test::fullSet({first, second});
    const struct
    {
        const char *what;
        double faceMin;
        double faceMax;
        bool firstCrosses;
    } cases[] = {
        {"face ends short of the crossing", -20.0, crossing - 1e-5, false},
        {"face ends just past it", -20.0, crossing + 1e-5, true},
        {"face starts past the crossing", crossing + 1e-5, 20.0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto model = makeDelayModel(true, PathLegs({kLongitudinal, kLongitudinal}, kWedge), 0.0, c.faceMin,
                                          c.faceMax, 10.0, &elements);
        const QVector<ElementTimes> times = model->elementTravelTimes(point);
        EXPECT_EQ(times.at(0).transmit >= 0.0, c.firstCrosses);
        EXPECT_EQ(times.at(0).receive >= 0.0, c.firstCrosses);
        const bool secondCrosses = c.faceMin < -4.0;
        EXPECT_EQ(times.at(1).transmit >= 0.0, secondCrosses);
        // Pairs (0,0), (0,1), (1,0), (1,1).
        const auto table = model->computeDelays({TfmGridPoint{0, 0, point, 1}}, nullptr, true);
        ASSERT_EQ(table->cols(), 4);
        for (const TfmPairGroup &group : buildTransmitReceivePairs(elements)) {
            for (const TfmPairRecord &pair : group) {
                const bool reached = (pair.transmitter.index == 0 ? c.firstCrosses : secondCrosses)
                    && (pair.receiver.index == 0 ? c.firstCrosses : secondCrosses);
                EXPECT_EQ((*table)(0, pair.pairIndex) == -1, !reached) << "pair " << pair.pairIndex;
            }
        }
    }
}

// One leg of a model as its table says: the crossing toward the target
// found with the refraction velocity, the part timed at the part velocity;
// with a back wall, the way toward the image turns there to the point.
double modelLegTime(const QPointF &element, const QPointF &target, double refraction, double part)
{
    const double x = leastTimeCrossing(element, target, kWedge, refraction).x;
    return legTimeThrough(element, x, target, kWedge, part);
}

double backWallLegTime(const QPointF &element, const QPointF &point, double thickness, double first, double second)
{
    const QPointF image(point.x(), 2.0 * thickness - point.y());
    const double x = leastTimeCrossing(element, image, kWedge, first).x;
    const QPointF wall(x + (image.x() - x) * thickness / image.y(), thickness);
    return tfm_test::referenceDistance(element, QPointF(x, 0.0)) / kWedge
        + tfm_test::referenceDistance(QPointF(x, 0.0), wall) / first
        + tfm_test::referenceDistance(wall, point) / second;
}

TEST(WedgeCrossingReferenceTest, theSixModelsTimeTheirLegsTowardTheirImages)
{
    const double T = 25.0;
    const std::vector<double> v = {kLongitudinal, kTransverse, 6.3, 3.1, 5.6, 2.9, 6.1};
    const auto p1 = [&](const QPointF &p) { return QPointF(p.x(), 2.0 * T - p.y()); };
    const auto p2 = [&](const QPointF &p) { return QPointF(p.x(), 2.0 * T + p.y()); };
    const auto p3 = [&](const QPointF &p) { return QPointF(p.x(), 4.0 * T - p.y()); };
    // The last element lies 2 µm beside the second point: almost straight
    // down to it and to all its images.
    const std::initializer_list<QPointF> positions = {{-6.0, -9.0}, {4.0, -21.0}, {7.0 + 2e-3, -14.0}};
    const TfmElementSet elements = tfm_test::fullSet(positions);
    const QPointF points[] = {{10.0, 6.0}, {7.0, 18.0}, {-12.0, 2.5}};
    for (int legs = 2; legs <= 7; ++legs) {
        SCOPED_TRACE(legs);
        const std::vector<double> velocities(v.begin(), v.begin() + legs);
        const auto model = makeDelayModel(true, PathLegs(velocities, kWedge), T, -100.0, 100.0, 1.0, &elements);
        const double last = velocities.back();
        for (const QPointF &p : points) {
            const QVector<ElementTimes> times = model->elementTravelTimes(p);
            int e = 0;
            for (const QPointF &element : positions) {
                SCOPED_TRACE(testing::Message() << "element " << e << " point (" << p.x() << ", " << p.y() << ")");
                ElementTimes expected;
                switch (legs) {
                case 2:
                    expected = {modelLegTime(element, p, v[0], v[0]), modelLegTime(element, p, last, last)};
                    break;
                case 3:
                    expected = {backWallLegTime(element, p, T, v[0], v[1]), modelLegTime(element, p, last, v[2])};
                    break;
                case 4:
                    expected = {modelLegTime(element, p1(p), v[0], v[0]), modelLegTime(element, p1(p), v[0], v[0])};
                    break;
                case 5:
                    expected = {modelLegTime(element, p1(p), v[0], v[1]), modelLegTime(element, p2(p), v[0], v[1])};
                    break;
                case 6:
                    expected = {modelLegTime(element, p2(p), v[0], v[0]), modelLegTime(element, p2(p), v[0], v[0])};
                    break;
                default:
                    expected = {modelLegTime(element, p3(p), v[0], v[1]), modelLegTime(element, p2(p), v[0], v[1])};
                    break;
                }
                const ElementTimes &found = times.at(e);
                EXPECT_NEAR(found.transmit, expected.transmit, kTimeAgreement);
                EXPECT_NEAR(found.receive, expected.receive, kTimeAgreement);
                if (legs == 4 || legs == 6) {
                    EXPECT_EQ(found.transmit, found.receive);
                }
                ++e;
            }
        }
    }
}

} // namespace
