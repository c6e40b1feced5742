// The cache fills the gaps between real curves with derived ones while
// interpolation is on, re-links them when a curve is made real or removed,
// writes only the real curves and reads them back, stopping at damage; a
// curve of a beam the scan does not have is kept but blended into nothing.

#include "config/processing/processingresultcache.h"

#include "config/processing/curve.h"
#include "config/processing/curvefactory.h"
#include "config/processing/processingresult.h"

#include "common/loggederrors.h"

#include "processingscan.h"

#include <QDomDocument>

namespace {

using hmi::param::ParamLocker;

// The axis of a node whose settings ask for interpolation.
class InterpolatingAxis : public SampleAxis
{
public:
    using SampleAxis::SampleAxis;
    bool interpolationEnabled() const override { return true; }
};

// The tests drive the cache directly, without a node around it. Beam n's real curve starts at the
// value 10 * n, so a blended value tells which beams went into it and how much of each.
class ProcessingResultCacheTest : public ProcessingScanTest
{
protected:
    void SetUp() override
    {
        ProcessingScanTest::SetUp();
        // Replaces the axis of the base class. It is made on the scan, so the base SetUp has to
        // come first.
        axis = QSharedPointer<InterpolatingAxis>::create(scan);
        cache.reset(new ProcessingResultCache(axis, QSharedPointer<CurveFactory>::create(), nullptr));
    }
    void TearDown() override
    {
        // The cache shares an axis made on the scan, so it goes before the base class takes its
        // own objects down.
        cache.reset();
        ProcessingScanTest::TearDown();
    }

    // A real curve of two points whose values tell the beam.
    void addReal(int beam) { cache->createFromPoints(beam, {{0.0, 0, 10.0 * beam}, {50.0, 50, 10.0 * beam + 1}}); }

    double firstValue(int beam) const { return cache->value(beam)->curvePoints().first().value; }

    // One letter for each of the beams 0 to 9: R for real, d for derived, a dot for none. A curve
    // kept for beam 10 does not show here.
    QString derivedPattern() const
    {
        QString pattern;
        for (int i = 0; i < 10; ++i)
            pattern += !cache->contains(i)     ? QLatin1Char('.')
                : cache->value(i)->isDerived() ? QLatin1Char('d')
                                               : QLatin1Char('R');
        return pattern;
    }

    std::unique_ptr<ProcessingResultCache> cache;
};

TEST_F(ProcessingResultCacheTest, interpolationFillsTheGapsAndTheEnds)
{
    addReal(2);
    addReal(6);
    cache->setInterpolation(true);
    EXPECT_EQ(derivedPattern(), QStringLiteral("ddRdddRddd"));
    // Between beams 2 and 6 the factor is (beam - 2) / 4, so beam 5 gets 20 + 0.75 * 40 = 50.
    // Beams with a real curve on one side only take its values and keep the factor 0.
    const struct
    {
        int beam;
        double value;
        double factor;
    } cases[] = {{0, 20, 0.0}, {1, 20, 0.0}, {3, 30, 0.25}, {4, 40, 0.5}, {5, 50, 0.75}, {7, 60, 0}, {9, 60, 0}};
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(firstValue(c.beam), c.value) << c.beam;
        EXPECT_DOUBLE_EQ(cache->value(c.beam)->factor(), c.factor) << c.beam;
        EXPECT_EQ(cache->value(c.beam)->id(), c.beam);
    }
    cache->setInterpolation(false);
    EXPECT_EQ(derivedPattern(), QStringLiteral("..R...R..."));
}

TEST_F(ProcessingResultCacheTest, aRealCurveAtTheStartOrNextToAnotherLeavesNoGap)
{
    addReal(0);
    addReal(3);
    addReal(4);
    // A real curve without points has nothing to blend, so beam 7 becomes derived like the beams
    // around it instead of ending the gap.
    cache->createFromPoints(7, {});
    cache->setInterpolation(true);
    EXPECT_EQ(derivedPattern(), QStringLiteral("RddRRddddd"));
    EXPECT_FALSE(cache->contains(7) && !cache->value(7)->isDerived()) << "the empty real curve is dropped";
}

TEST_F(ProcessingResultCacheTest, makingABeamRealReLinksItsNeighbours)
{
    addReal(2);
    addReal(6);
    cache->setInterpolation(true);
    cache->makeReal(4);
    EXPECT_EQ(derivedPattern(), QStringLiteral("ddRdRdRddd"));
    // Beam 3 now lies between 2 and 4 instead of 2 and 6, so its factor goes from 0.25 to (3 - 2)
    // / (4 - 2) = 0.5.
    EXPECT_DOUBLE_EQ(cache->value(3)->factor(), 0.5);
    EXPECT_DOUBLE_EQ(cache->value(5)->factor(), 0.5);
    EXPECT_EQ(cache->value(3)->neighbour(ProcessingResult::Upper), cache->resultData(4));
    EXPECT_EQ(cache->value(5)->neighbour(ProcessingResult::Lower), cache->resultData(4));
    cache->makeReal(8);
    cache->makeReal(9);
    EXPECT_FALSE(cache->value(9)->isDerived());
}

// A curve kept for the beam just past the scan's ten is no neighbour of the
// derived curves before it, also when it changes; it stays when
// interpolation goes off.
TEST_F(ProcessingResultCacheTest, aCurveOfABeamTheScanLacksIsKeptButBlendsIntoNothing)
{
    addReal(2);
    addReal(10);
    cache->setInterpolation(true);
    EXPECT_EQ(derivedPattern(), QStringLiteral("ddRddddddd"));
    EXPECT_EQ(cache->keys().size(), 11);
    // A link to beam 10, whose first value is 100, would lift this to 20 + 7 / 8 * 80 = 90.
    EXPECT_DOUBLE_EQ(firstValue(9), 20.0);
    EXPECT_EQ(cache->value(9)->neighbour(ProcessingResult::Upper), nullptr);
    cache->updateNeighbours(10);
    EXPECT_EQ(cache->value(9)->neighbour(ProcessingResult::Upper), nullptr);
    cache->setInterpolation(false);
    EXPECT_EQ(cache->keys(), (QList<int>{2, 10}));
}

TEST_F(ProcessingResultCacheTest, removingARealCurveRebuildsAroundTheOthers)
{
    addReal(2);
    addReal(6);
    cache->setInterpolation(true);
    cache->removeResult(4);
    EXPECT_EQ(derivedPattern(), QStringLiteral("ddRdddRddd"));
    // Beam 4 was derived and simply came back. Beam 6 is real, so removing it leaves beams 3 to 9
    // with beam 2 alone, and they take its 20.
    cache->removeResult(6);
    EXPECT_EQ(derivedPattern(), QStringLiteral("ddRddddddd"));
    EXPECT_DOUBLE_EQ(firstValue(9), 20.0);
    cache->setInterpolation(false);
    cache->removeResult(2);
    EXPECT_TRUE(cache->isEmpty());
}

TEST_F(ProcessingResultCacheTest, aMovedPointIsBlendedAgainInEveryDerivedCurve)
{
    addReal(2);
    addReal(6);
    cache->setInterpolation(true);
    // The point is set on the curve itself, without the cache knowing, so the derived curves stay
    // as they are until updateDerivedPoint() names the beam and the point.
    cache->value(6)->curve()->setPointAt(1, CurvePoint{50.0, 50, 161.0});
    cache->updateDerivedPoint(6, 1);
    EXPECT_DOUBLE_EQ(cache->value(4)->curvePoints().at(1).value, (21.0 + 161.0) / 2);
    EXPECT_DOUBLE_EQ(cache->value(8)->curvePoints().at(1).value, 161.0);
    EXPECT_DOUBLE_EQ(cache->value(4)->curvePoints().at(0).value, 40.0);
}

TEST_F(ProcessingResultCacheTest, onlyRealCurvesAreWrittenAndReadingRebuildsTheDerived)
{
    addReal(2);
    addReal(6);
    cache->setInterpolation(true);
    QDomDocument document;
    const QDomElement element = cache->writeXml(document, QStringLiteral("node"));
    // The cache holds ten curves, but the eight derived ones are left out.
    ASSERT_EQ(element.childNodes().size(), 2);
    EXPECT_EQ(element.firstChildElement().attribute(ProcessingResultCache::indexAttribute()), QStringLiteral("2"));

    ProcessingResultCache copy(axis, QSharedPointer<CurveFactory>::create(), nullptr);
    copy.createFromPoints(8, {{1.0, 1, 1.0}});
    copy.setInterpolation(true);
    copy.readXml(element);
    EXPECT_TRUE(copy.interpolation());
    EXPECT_EQ(copy.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(copy.value(6)->isDerived());
    EXPECT_DOUBLE_EQ(copy.value(4)->curvePoints().at(0).value, 40.0);
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

// An empty list ends a read, so an empty curve is not written: the curves
// after it come back.
TEST_F(ProcessingResultCacheTest, aCurveWithoutPointsIsNotWrittenAndHidesNoCurveAfterIt)
{
    cache->createFromPoints(1, {});
    addReal(3);
    QDomDocument document;
    const QDomElement element = cache->writeXml(document, QStringLiteral("node"));
    ProcessingResultCache copy(axis, QSharedPointer<CurveFactory>::create(), nullptr);
    copy.readXml(element);
    EXPECT_EQ(copy.keys(), QList<int>{3});
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(ProcessingResultCacheTest, damagedCurvesStopTheReadAndKeepWhatCameBefore)
{
    // Each child is put between readable curves of beams 1 and 3. Beam 3 must never come back:
    // whatever the damage, the read ends there. Two of the cases also log an error, while the
    // other four end the read silently.
    const struct
    {
        const char *child;
        bool logged;
    } cases[] = {
        {"<curvepoints beam=\"x\"><point><position>1</position><value>1</value></point></curvepoints>", false},
        {"<curvepoints beam=\"-1\"><point><position>1</position><value>1</value></point></curvepoints>", false},
        {"<curvepoints beam=\"5\"></curvepoints>", false},
        {"<curvepoints beam=\"13312\"><point><position>1</position><value>1</value></point></curvepoints>", true},
        {"<curvepoints beam=\"4000000000\"><point><position>1</position><value>1</value></point></curvepoints>", false},
        {"<other/>", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.child);
        QDomDocument document;
        ASSERT_TRUE(document.setContent(
            QStringLiteral("<node><annotation/><curvepoints beam=\"1\"><point><position>1</position><value>2</value>"
                           "</point></curvepoints>\n%1<curvepoints beam=\"3\"><point><position>1</position>"
                           "<value>2</value></point></curvepoints></node>")
                .arg(QString::fromLatin1(c.child))));
        // Switched on again for each case, so the check below shows that a read cut short leaves
        // interpolation off.
        cache->setInterpolation(true);
        cache->readXml(document.documentElement());
        EXPECT_EQ(cache->keys(), QList<int>{1});
        EXPECT_FALSE(cache->interpolation());
        const QStringList errors = takeLoggedErrors();
        EXPECT_EQ(errors.size(), c.logged ? 1 : 0);
        if (c.logged) {
            EXPECT_TRUE(errors.first().contains(QStringLiteral("line 2"))) << errors.first().toStdString();
        }
    }
    // A null element is refused without clearing the cache: beam 1 stays, and one error is logged.
    cache->readXml(QDomElement());
    EXPECT_EQ(cache->keys(), QList<int>{1});
    EXPECT_EQ(takeLoggedErrors().size(), 1);
}

TEST_F(ProcessingResultCacheTest, afterAnAxisChangeEveryIndexFollowsItsPosition)
{
    addReal(2);
    addReal(6);
    cache->setInterpolation(true);
    {
        ParamLocker locker;
        // The same samples now cover half the length, so position 50 moves from index 50 to index
        // 100. A point's position is what stays fixed and its index follows from it, which is why
        // reindexPoints() has to run after the change.
        scan->end->setValue(50.0);
    }
    cache->reindexPoints();
    for (int beam : cache->keys()) {
        for (const CurvePoint &point : cache->value(beam)->curvePoints())
            EXPECT_EQ(point.sampleIndex, axis->indexOf(point.position)) << beam;
    }
    EXPECT_EQ(cache->value(2)->curvePoints().at(1).sampleIndex, 100);
}

} // namespace
