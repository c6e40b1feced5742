// The min-max A-scan paints exactly the pixels of the canvas pen's lines
// through each column's widened span, in both layouts, with every pen,
// with spans reversed by one pixel and with spans that leave the image.
#include "views/framework/renderstepcurve.h"

#include "curvestepscene.h"

#include <algorithm>

namespace renderstepcurveminmaxtest {

class MinMaxCurveTest : public CurveStepTest
{
};

TEST_F(MinMaxCurveTest, paintsThePixelsOfTheCanvasPensLinesThroughTheSpans)
{
    constexpr int size = 12;
    constexpr int columns = size;
    // Two samples a column, levels rising up the image. Levels 0 and 1 and
    // 14 and 15 lie off the image on either side; spans run from their low
    // level's pixel back up to their high level's, by one pixel (5 to 6),
    // flat (dots) and across the whole image.
    const QVector<qint16> samples{5, 5, 6, 6, 5, 5, 0, 1, 15, 14, 3, 9, 9, 9, 8, 8, 2, 12, 12, 11, 7, 7, 7, 6};
    QVector<qint32> sampleTable;
    for (int i = 0; i < samples.size(); ++i)
        sampleTable.append(i * columns / samples.size());
    QVector<qint32> levelTable;
    for (int v = 0; v < 16; ++v)
        levelTable.append(size + 1 - v);
    const struct
    {
        const char *what;
        QRgb colour;
        quint8 width;
        bool dashed;
    } pens[] = {
        {"thin", 0x11AA22, 1, false},       {"wide", 0x11AA22, 2, false},          {"thin dashed", 0x11AA22, 1, true},
        {"wide dashed", 0x11AA22, 3, true}, {"translucent", 0x80FF2000, 1, false},
    };
    useCanvas(size, size);
    for (const int mode : {0, 2}) {
        for (const auto &pen : pens) {
            SCOPED_TRACE(testing::Message() << "layout mode " << mode << ", " << pen.what);
            canvas->clear();
            scene.geometry.layoutMode = mode;
            scene.geometry.sampleTable = sampleTable;
            scene.geometry.levelTable = levelTable;
            scene.geometry.firstIndex = 0;
            scene.geometry.lastIndex = samples.size() - 1;
            scene.geometry.smoothCurves = false;
            canvas->setPen(pen.colour, pen.width, pen.dashed);
            // Each column's span, widened to meet the previous one as drawn.
            QVector<QLine> lines;
            int previousFrom = 0;
            int previousTo = 0;
            for (int x = 0; x < columns; ++x) {
                const int a = samples[2 * x];
                const int b = samples[2 * x + 1];
                const int from = x == 0 ? std::min(a, b) : std::min({a, b, previousTo});
                const int to = x == 0 ? std::max(a, b) : std::max({a, b, previousFrom});
                const QPoint p1 = mode == 0 ? QPoint(x, levelTable[from]) : QPoint(levelTable[from], x);
                const QPoint p2 = mode == 0 ? QPoint(x, levelTable[to]) : QPoint(levelTable[to], x);
                lines.append(QLine(p1, p2));
                previousFrom = from;
                previousTo = to;
            }
            const QPen canvasPen = canvas->pen();
            const QImage want = expected([&](QPainter &p) {
                p.setPen(canvasPen);
                p.drawLines(lines);
            });
            aScanStep(scene.mapping, &scene.geometry, samples.constData(), samples.size(), &output, &outputCount,
                      curves);
            EXPECT_EQ(shown(), want);
            EXPECT_GT(drawnPixels(want), columns);
        }
    }
}

} // namespace renderstepcurveminmaxtest
