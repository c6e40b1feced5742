/*
 * Maps points through chains of coordinate frames and back, comparing the results with matrices
 * and with values worked out by hand. A test frame computes its matrix from leaves, or takes a
 * fixed one, and names its parent; a chain starts at one frame and follows the parents, as a rule
 * up to the world frame. Mapping refreshes dirty frames on the way, so the tests can change leaves
 * and map at once under the same lock. The fixture creates the world frame before any test frame,
 * because each test frame picks it up as its parent when constructed.
 */
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/coordinateframe.h"
#include "param/core/worldframe.h"

#include <QCoreApplication>
#include <QMatrix4x4>
#include <QVector3D>

#include <optional>
#include <ostream>

// Readable failures; QVector3D lives in the global namespace, where the
// printer must be for gtest to find it.
static void PrintTo(const QVector3D &v, std::ostream *os)
{
    *os << '(' << v.x() << ", " << v.y() << ", " << v.z() << ')';
}

using namespace hmi::param;
using testing_leaves::CountingObserver;
using testing_leaves::RealLeaf;

namespace {

// A frame built from its own leaves: translate, then rotate about an axis,
// then scale uniformly; or a fixed matrix when one is set. Its parent frame
// is set by the test, and is the world frame by default.
class TestFrame : public CoordinateFrame
{
public:
    // The two arrays run in parallel, so a name and its member must stand at the same place in
    // both. Each leaf is also an input, which makes the frame dirty when the leaf changes.
    TestFrame(Param *parent, const QString &name)
        : CoordinateFrame(parent, name)
    {
        const char *names[] = {"tx", "ty", "tz", "angle", "ax", "ay", "az", "scale"};
        RealLeaf **leaves[] = {&tx, &ty, &tz, &angle, &ax, &ay, &az, &scale};
        for (int i = 0; i < 8; ++i) {
            *leaves[i] = new RealLeaf(this, QLatin1String(names[i]));
            addInput(*leaves[i]);
        }
        // Gives the rotation a usable axis and the scale a factor that keeps sizes, so that a test
        // can set a single leaf and get a plain translation.
        az->setValue(1.0);
        scale->setValue(1.0);
    }

    // Sets all eight leaves, so nothing of an earlier placement remains.
    void place(const QVector3D &translation, double degrees, const QVector3D &axis, double factor)
    {
        tx->setValue(translation.x());
        ty->setValue(translation.y());
        tz->setValue(translation.z());
        angle->setValue(degrees);
        ax->setValue(axis.x());
        ay->setValue(axis.y());
        az->setValue(axis.z());
        scale->setValue(factor);
    }

    void setFixedMatrix(const std::optional<QMatrix4x4> &matrix)
    {
        fixed = matrix;
        // The fixed matrix is no input, so storing it does not notify the frame. Without the flag
        // the next mapping would go on using the old matrix. Passing no matrix returns to the
        // leaves in the same way.
        m_dirty = true;
    }

    bool compute() override
    {
        ++computeCalls;
        if (fixed) {
            m_matrix = *fixed;
            return true;
        }
        // The calls below multiply onto the present matrix, so it must start as the identity. Each
        // one multiplies from the right, and a point therefore meets them in reverse: with tx = 1
        // and scale = 2, x = 1 is first scaled to 2 and then moved to 3.
        m_matrix.setToIdentity();
        m_matrix.translate(float(tx->value()), float(ty->value()), float(tz->value()));
        m_matrix.rotate(float(angle->value()), float(ax->value()), float(ay->value()), float(az->value()));
        m_matrix.scale(float(scale->value()));
        return true;
    }

    // Ignores the context; the parent is the same for every chain.
    CoordinateFrame *parentFrame(void *) const override { return outer; }

    RealLeaf *tx, *ty, *tz, *angle, *ax, *ay, *az, *scale;
    // Read once, at construction: a frame made before the world frame exists would get a null
    // parent.
    CoordinateFrame *outer = ParamSys::worldFrame();
    int computeCalls = 0;

private:
    std::optional<QMatrix4x4> fixed;
};

// The chain's context names this frame's parent.
class ContextFrame : public TestFrame
{
public:
    using TestFrame::TestFrame;
    // The context must point to a CoordinateFrame or be null, as the cast checks nothing. A null
    // context ends the chain at this frame.
    CoordinateFrame *parentFrame(void *context) const override { return static_cast<CoordinateFrame *>(context); }
};

void expectNear(const QVector3D &actual, const QVector3D &expected, const char *what)
{
    // The tolerance grows with the length of the expected vector, because float rounding does too:
    // 0.0001 up to length 1, but about 0.22 for (1000, -2000, 0.5), whose length is about 2236.
    const float tolerance = 1e-4f * qMax(1.0f, expected.length());
    EXPECT_NEAR(actual.x(), expected.x(), tolerance) << what;
    EXPECT_NEAR(actual.y(), expected.y(), tolerance) << what;
    EXPECT_NEAR(actual.z(), expected.z(), tolerance) << what;
}

class CoordinateFrameTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamSys::createWorldFrame();
    }

    void TearDown() override
    {
        ParamSys::destroyWorldFrame();
        ParamTreeTest::TearDown();
    }

    // The lock is released on return, so the creation is a finished transaction unless the caller
    // already holds a lock.
    TestFrame *makeFrame(const QString &name)
    {
        ParamLocker locker;
        return new TestFrame(root(), name);
    }

    // The coordinates are all exact in binary, which is why tests with the identity or with
    // whole-number translations can compare without a tolerance.
    const QVector3D points[4] = {{0, 0, 0}, {1, 2, 3}, {-40.5f, 0.25f, 7}, {1000, -2000, 0.5f}};
};

TEST_F(CoordinateFrameTest, worldFrameIsACleanIdentityThatTheWorldChainFollows)
{
    ParamLocker locker;
    CoordinateFrame *world = ParamSys::worldFrame();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(FrameChain::identity().first, world);
    EXPECT_EQ(world->parentParam(), nullptr);
    EXPECT_TRUE(world->matrix().isIdentity());
    ParamSys::createWorldFrame();
    EXPECT_EQ(ParamSys::worldFrame(), world) << "a second creation keeps the frame";

    // Destroying the frame must also reset the shared identity chain, which would otherwise keep a
    // dangling pointer; creating a new frame sets it again.
    ParamSys::destroyWorldFrame();
    EXPECT_EQ(FrameChain::identity().first, nullptr) << "no chain may name a deleted frame";
    ParamSys::createWorldFrame();
    EXPECT_EQ(FrameChain::identity().first, ParamSys::worldFrame());
}

TEST_F(CoordinateFrameTest, emptyAndWorldChainsMapPointsUnchangedInBothDirections)
{
    ParamLocker locker;
    // The default chain holds no frame at all, the other one just the world frame. Both have to
    // give back the very same point.
    for (const FrameChain &chain : {FrameChain(), FrameChain::identity()}) {
        for (const QVector3D &p : points) {
            EXPECT_EQ(CoordinateFrame::mapThroughChain(chain, p), p);
            EXPECT_EQ(CoordinateFrame::unmapThroughChain(chain, p), p);
        }
        // The double forms reduce the point to single precision on the way in.
        const CoordinateFrame::DoublePoint fine = {0.1, 1.0 / 3.0, 1e-9};
        // Widening 0.1f again gives about 0.1000000015, not 0.1, so the comparison would fail if
        // full double precision were kept.
        const CoordinateFrame::DoublePoint reduced = {double(0.1f), double(1.0f / 3.0f), double(1e-9f)};
        EXPECT_EQ(CoordinateFrame::mapPoint(chain, fine), reduced);
        EXPECT_EQ(CoordinateFrame::unmapPoint(chain, fine), reduced);
    }
}

TEST_F(CoordinateFrameTest, translationMapsTheOriginAndBack)
{
    TestFrame *frame = makeFrame(QStringLiteral("frame"));
    ParamLocker locker;
    frame->place({1, 2, 3}, 0, {0, 0, 1}, 1);
    const FrameChain chain(frame);
    EXPECT_EQ(CoordinateFrame::mapThroughChain(chain, {0, 0, 0}), QVector3D(1, 2, 3));
    EXPECT_EQ(CoordinateFrame::unmapThroughChain(chain, {1, 2, 3}), QVector3D(0, 0, 0));
    const CoordinateFrame::DoublePoint expected = {1, 2, 3};
    EXPECT_EQ(CoordinateFrame::mapPointDouble(frame, {0, 0, 0}), expected);
}

struct FrameCase
{
    const char *name;
    QVector3D translation;
    double degrees;
    QVector3D axis;
    double scale;
};

void PrintTo(const FrameCase &c, std::ostream *os)
{
    *os << c.name;
}

class FrameRoundTrip : public CoordinateFrameTest, public testing::WithParamInterface<FrameCase>
{
};

TEST_P(FrameRoundTrip, pointsMappedThroughAChainAndBackReturnWhereTheyStarted)
{
    const FrameCase &c = GetParam();
    TestFrame *inner = makeFrame(QStringLiteral("inner"));
    TestFrame *outer = makeFrame(QStringLiteral("outer"));
    ParamLocker locker;
    inner->place(c.translation, c.degrees, c.axis, c.scale);
    // The outer frame rotates as well as moves, so applying the two frames in the wrong order
    // would give another point.
    outer->place({-5, 10, 2}, 30, {1, 1, 0}, 1);
    inner->outer = outer;
    const FrameChain chain(inner);
    for (const QVector3D &p : points) {
        const QVector3D mapped = CoordinateFrame::mapThroughChain(chain, p);
        // The innermost frame applies first.
        expectNear(mapped, (outer->matrix() * inner->matrix()).map(p), c.name);
        expectNear(CoordinateFrame::unmapThroughChain(chain, mapped), p, c.name);
        // Undoes the chain only as far as outer, inclusive. What remains is the point after the
        // inner frame alone.
        expectNear(CoordinateFrame::mapThroughInverseChain(chain, outer, mapped), inner->matrix().map(p), c.name);
    }
}

// Tests are named by index because the case names hold spaces and commas, which are not allowed in
// test names; the readable name appears in the failure messages.
INSTANTIATE_TEST_SUITE_P(Frames, FrameRoundTrip,
                         testing::Values(FrameCase{"identity", {0, 0, 0}, 0, {0, 0, 1}, 1},
                                         FrameCase{"translation", {12.5f, -3, 40}, 0, {0, 0, 1}, 1},
                                         FrameCase{"rotation", {0, 0, 0}, 75, {0.3f, -1, 2}, 1},
                                         FrameCase{"scale", {0, 0, 0}, 0, {0, 0, 1}, 2.5},
                                         FrameCase{
                                             "translation, rotation and scale", {7, 8, -9}, -120, {1, 0, 1}, 0.4}),
                         [](const testing::TestParamInfo<FrameCase> &info) { return std::to_string(info.index); });

TEST_F(CoordinateFrameTest, generalMatrixDividesByWUnlessItIsOne)
{
    struct Case
    {
        const char *what;
        QMatrix4x4 matrix;
        QVector3D point;
        QVector3D expected;
    };
    // Matrices are written row by row, the last row giving w. In the first case the point (1, 0,
    // 0) gives x = 0 + 1, y = 1 + 2, z = 0 + 3 and w = 1. In the last one w equals z = 2, so (2,
    // 4, 2) becomes (1, 2, 1).
    const Case cases[] = {
        {"w = 1 from a general affine matrix",
         QMatrix4x4(0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1),
         {1, 0, 0},
         {1, 3, 3}},
        {"constant w = 2", QMatrix4x4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2), {2, 4, 6}, {1, 2, 3}},
        {"w = z", QMatrix4x4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0), {2, 4, 2}, {1, 2, 1}},
    };
    TestFrame *frame = makeFrame(QStringLiteral("frame"));
    ParamLocker locker;
    for (const Case &c : cases) {
        frame->setFixedMatrix(c.matrix);
        EXPECT_EQ(CoordinateFrame::mapThroughChain(FrameChain(frame, nullptr), c.point), c.expected) << c.what;
        EXPECT_EQ(CoordinateFrame::mapVector(frame, c.point), c.expected) << c.what;
    }
}

TEST_F(CoordinateFrameTest, nonInvertibleMatrixUnmapsPointsUnchanged)
{
    // The first matrix has a row of zeros, and in the second one row is twice another, so both
    // determinants are 0 and no inverse exists.
    const QMatrix4x4 singular[] = {
        QMatrix4x4(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1),
        QMatrix4x4(1, 2, 3, 4, 2, 4, 6, 8, 0, 1, 0, 0, 0, 0, 0, 1),
    };
    TestFrame *frame = makeFrame(QStringLiteral("frame"));
    ParamLocker locker;
    for (const QMatrix4x4 &matrix : singular) {
        frame->setFixedMatrix(matrix);
        for (const QVector3D &p : points)
            EXPECT_EQ(CoordinateFrame::unmapThroughChain(FrameChain(frame), p), p);
    }
    // Back to the leaves, where a scale of 0 makes the computed matrix singular as well.
    frame->setFixedMatrix(std::nullopt);
    frame->scale->setValue(0);
    EXPECT_EQ(CoordinateFrame::unmapThroughChain(FrameChain(frame), {1, 2, 3}), QVector3D(1, 2, 3))
        << "a zero scale factor";
}

TEST_F(CoordinateFrameTest, mappingBothWaysRefreshesAChangedFrameOncePerChange)
{
    TestFrame *frame = makeFrame(QStringLiteral("frame"));
    ParamLocker locker;
    frame->tx->setValue(5);
    // The unmapping below is the first use after the change and computes. The four mappings then
    // find the frame clean although each builds a new chain, so the count rises by one.
    const int callsBefore = frame->computeCalls;
    EXPECT_EQ(CoordinateFrame::unmapThroughChain(FrameChain(frame), {5, 0, 0}), QVector3D(0, 0, 0));
    for (const QVector3D &p : points)
        EXPECT_EQ(CoordinateFrame::mapThroughChain(FrameChain(frame), p), p + QVector3D(5, 0, 0));
    EXPECT_EQ(frame->computeCalls, callsBefore + 1);
}

TEST_F(CoordinateFrameTest, frameThatCannotComputeKeepsItsLastMatrix)
{
    TestFrame *frame = makeFrame(QStringLiteral("frame"));
    {
        ParamLocker locker;
        frame->tx->setValue(5);
    }
    ParamLocker locker;
    frame->tx->setRange(0, 10);
    // The value is out of range, so compute() is blocked and the matrix of the earlier
    // transaction, with tx = 5, stays in use. The leaf gets a valid value again before the lock is
    // released.
    frame->tx->setValue(50);
    EXPECT_EQ(CoordinateFrame::mapThroughChain(FrameChain(frame), {0, 0, 0}), QVector3D(5, 0, 0));
    EXPECT_FALSE(frame->isValid());
    frame->tx->setValue(6);
}

TEST_F(CoordinateFrameTest, parentFrameIsAskedWithTheChainsContext)
{
    ContextFrame *inner = nullptr;
    TestFrame *outer = makeFrame(QStringLiteral("outer"));
    {
        ParamLocker locker;
        inner = new ContextFrame(root(), QStringLiteral("inner"));
        inner->tx->setValue(1);
        outer->ty->setValue(2);
    }
    ParamLocker locker;
    // With outer as context both translations add up to (1, 2, 0). With a null context the chain
    // stops at inner, and only its (1, 0, 0) is left.
    EXPECT_EQ(CoordinateFrame::mapThroughChain(FrameChain(inner, outer), {0, 0, 0}), QVector3D(1, 2, 0));
    EXPECT_EQ(CoordinateFrame::unmapThroughChain(FrameChain(inner, outer), {1, 2, 0}), QVector3D(0, 0, 0));
    EXPECT_EQ(CoordinateFrame::mapThroughChain(FrameChain(inner, nullptr), {0, 0, 0}), QVector3D(1, 0, 0));
}

// The slot is connected by name, which needs the meta-object code; as the class is declared in a
// source file, the generated moc file is included at the end.
class StampReceiver : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
public slots:
    void slotFrameChanged() { ++calls; }
};

TEST_F(CoordinateFrameTest, chainObserversAndReceiversHearOfEveryFrame)
{
    TestFrame *inner = makeFrame(QStringLiteral("inner"));
    TestFrame *outer = makeFrame(QStringLiteral("outer"));
    CountingObserver *observer = nullptr;
    StampReceiver receiver;
    {
        ParamLocker locker;
        inner->outer = outer;
        observer = new CountingObserver(root(), QStringLiteral("observer"));
        CoordinateFrame::watchChain(FrameChain(inner), observer);
        CoordinateFrame::connectChain(FrameChain(inner), &receiver, SLOT(slotFrameChanged()));
    }
    EXPECT_EQ(observer->watchedParams(), (QSet<Param *>{inner, outer, ParamSys::worldFrame()}));
    {
        ParamLocker locker;
        // Changes only the outer frame, though the chain starts at inner: the observer must name
        // outer as the source.
        outer->tz->setValue(4);
    }
    EXPECT_EQ(observer->lastSource, outer);
    // Queued calls are delivered by the event loop, so it runs before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.calls, 1);
}

} // namespace

#include "coordinateframe_test.moc"
