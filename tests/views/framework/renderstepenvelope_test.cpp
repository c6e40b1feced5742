// The kept curves of a curve view: the envelopes follow the samples in both
// envelope modes only while a pass that shows them is on, held peaks keep
// the position of their sample, and the stored curves are drawn with their
// own pens, leaving the canvas pen as it was.
#include "views/framework/curveconstants.h"
#include "views/framework/renderstepenvelope.h"

#include "curvestepscene.h"

namespace renderstepenvelopetest {

class EnvelopeStepTest : public CurveStepTest
{
};

TEST_F(EnvelopeStepTest, accumulatesTheEnvelopesByMode)
{
    // The upper envelope starts at 1, 1, 7, 3 in each case. In mode 1 the samples 5, 2, 6, 3 raise
    // it to 5, 2, 7, 3 and the lower one is left alone. In mode 0 the second sample is -4: the
    // upper envelope keeps its 1 there and the lower one drops to -4, provided it has an entry at
    // that index.
    const struct
    {
        const char *what;
        int mode;
        bool passA, overlay;
        QVector<qint16> lower; // before
        QVector<qint16> upperAfter, lowerAfter;
    } cases[] = {
        {"maximum only", 1, true, false, {0, 0, 0, 0}, {5, 2, 7, 3}, {0, 0, 0, 0}},
        {"both envelopes", 0, false, true, {0, 0, 0, 0}, {5, 1, 7, 3}, {0, -4, 0, 0}},
        {"no lower envelope", 0, true, false, {}, {5, 1, 7, 3}, {}},
        {"a shorter lower envelope", 0, true, false, {0}, {5, 1, 7, 3}, {0}},
        {"no pass shows them", 0, false, false, {0, 0, 0, 0}, {1, 1, 7, 3}, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The step changes the envelopes in place, so each case has to set them again.
        scene.geometry.envelopeMax = {1, 1, 7, 3};
        scene.geometry.envelopeMin = c.lower;
        scene.geometry.optionalPassA = c.passA;
        scene.geometry.overlayActive = c.overlay;
        curves.envelopeMode = c.mode;
        // The fifth sample lies beyond the envelopes.
        const qint16 samples[] = {5, c.mode ? qint16(2) : qint16(-4), 6, 3, 9};
        envelopeAccumulateStep(scene.mapping, &scene.geometry, samples, 5, &output, &outputCount, curves);
        EXPECT_EQ(scene.geometry.envelopeMax, c.upperAfter);
        EXPECT_EQ(scene.geometry.envelopeMin, c.lowerAfter);
        EXPECT_EQ(output, samples);
        EXPECT_EQ(outputCount, 5);
    }
}

TEST_F(EnvelopeStepTest, holdsPeaksAtTheirPositions)
{
    scene.geometry.envelopeMax = {4, 4, 4, 4};
    scene.geometry.peakPositions = {10, 11, 12, 13};
    const qint16 samples[] = {3, 4, 9, 8};
    // Sample 3 is under its held 4 and changes nothing. Sample 4 equals its peak and still moves
    // the position to 21, so ties go to the newer sample. Sample 9 replaces both peak and
    // position. Sample 8 is higher too, but without a position it is dropped, which keeps peaks
    // and positions in step.
    const QVector<qint32> positions{20, 21, 22}; // the fourth has none
    peakHoldStep(scene.mapping, &scene.geometry, samples, 4, &output, &outputCount, &positions);
    EXPECT_EQ(scene.geometry.envelopeMax, QVector<qint16>({4, 4, 9, 4}));
    EXPECT_EQ(scene.geometry.peakPositions, QVector<qint32>({10, 21, 22, 13}));
    // Unlike the other envelope steps, this one hands on the held positions and not its input
    // samples.
    EXPECT_EQ(output, scene.geometry.peakPositions.constData());
    EXPECT_EQ(outputCount, 4);

    // Without positions the step clears the outputs that the first call had set, and the peaks'
    // positions stay as they were.
    peakHoldStep(scene.mapping, &scene.geometry, samples, 4, &output, &outputCount, nullptr);
    EXPECT_EQ(output, nullptr);
    EXPECT_EQ(outputCount, 0);
    EXPECT_EQ(scene.geometry.peakPositions, QVector<qint32>({10, 21, 22, 13}));
}

TEST_F(EnvelopeStepTest, drawsTheStoredCurvesWithTheirPensAndKeepsTheCanvasPen)
{
    // What a draw step was called with. The pen is noted during the call, because the canvas pen
    // is back to its old state once the step returns.
    struct Drawn
    {
        const qint16 *curve;
        int count;
        QRgb colour;
        int width;
    };
    QVector<Drawn> drawn;
    const CurveDrawStep record = [&](const DataMapping &, ViewGeometry *geometry, const qint16 *input, int count,
                                     const void **, int *) {
        drawn.append({input, count, geometry->canvas->penColor(), geometry->canvas->penWidth()});
    };
    // The same recorder stands in for both draw steps, so no pixels are needed to tell which
    // curves were drawn, in what order and with which pen.
    curves.curveDrawStep = record;
    curves.referenceDrawStep = record;
    // The three curves differ in length, so a count taken from the wrong curve or from the two
    // input samples shows up.
    scene.geometry.envelopeMax = {1, 2, 3};
    scene.geometry.envelopeMin = {0, 0};
    scene.geometry.referenceCurve = {7};
    const struct
    {
        const char *what;
        bool reference;
        int mode;
        QVector<const QVector<qint16> *> curvesDrawn;
        QRgb colour;
        int width;
    } cases[] = {
        {"both envelopes", false, 0, {&scene.geometry.envelopeMax, &scene.geometry.envelopeMin}, envelopeColour, 3},
        {"the upper envelope", false, 1, {&scene.geometry.envelopeMax}, envelopeColour, 3},
        {"the reference", true, 0, {&scene.geometry.referenceCurve}, curveconstants::referenceColour, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        drawn.clear();
        curves.envelopeMode = c.mode;
        // Differs in colour, width and dashes from the pens expected for the curves, so a pen that
        // was not switched or not restored is noticed.
        canvas->setPen(lineColour, 5, true);
        const qint16 samples[] = {1, 2};
        (c.reference ? referenceCurveStep : envelopeDrawStep)(scene.mapping, &scene.geometry, samples, 2, &output,
                                                              &outputCount, curves);
        // Asserted and not just expected, because the loop indexes curvesDrawn by the size of
        // drawn.
        ASSERT_EQ(drawn.size(), c.curvesDrawn.size());
        for (int i = 0; i < drawn.size(); ++i) {
            // Comparing addresses shows that the stored curve itself is passed on, not a copy of
            // it.
            EXPECT_EQ(drawn[i].curve, c.curvesDrawn[i]->constData());
            EXPECT_EQ(drawn[i].count, c.curvesDrawn[i]->size());
            EXPECT_EQ(drawn[i].colour, c.colour);
            EXPECT_EQ(drawn[i].width, c.width);
        }
        EXPECT_EQ(canvas->penColor() & 0xFFFFFF, lineColour);
        EXPECT_EQ(canvas->penWidth(), 5);
        EXPECT_TRUE(canvas->isDashed());
        EXPECT_EQ(output, samples);
        EXPECT_EQ(outputCount, 2);
    }
}

TEST_F(EnvelopeStepTest, theEnvelopeCurveDrawsTheHeldPeaksWithTheEnvelopePen)
{
    useCanvas(8, 10);
    scene.geometry.sampleTable = {0, 7};
    scene.mapping.sampleCount = 10;
    curves.peakStarts = {0, 0};
    curves.peakEnds = {10, 10};
    // Line 0 peaks at fraction 0.2, line 1 at 0.8 of its samples.
    scene.geometry.peakPositions = {2, 18};
    const qint16 samples[] = {1};
    envelopeCurveStep(scene.mapping, &scene.geometry, samples, 1, &output, &outputCount, curves);
    QPen pen(QColor::fromRgb(opaque(envelopeColour)));
    pen.setWidth(3);
    EXPECT_EQ(shown(), expected([&](QPainter &p) {
                  p.setPen(pen);
                  p.drawLine(0, 2, 7, 8);
              }));
    EXPECT_EQ(output, samples);
    EXPECT_EQ(outputCount, 1);
}

} // namespace renderstepenvelopetest
