// Frame, sample and beam indexes to pixel pairs in every layout mode: the
// expectations follow the conversions' arithmetic step by step, in single
// precision where the scales are floats and in double precision where the
// conversions add in double. The precision cases sit on a rounding edge
// where the other precision gives another pixel.
#include "views/framework/datamapping.h"
#include "views/framework/mappingconstants.h"

#include "mappingscene.h"

#include <QPoint>

#include <limits>

namespace pixelconversionstest {

constexpr double h = mappingconstants::roundingAddend;
constexpr double full = mappingconstants::fullFraction;
// What a pair holds before a conversion that writes nothing.
constexpr QPoint untouched(-7, -9);
constexpr QPoint none = mappingconstants::noPixel;
const int allModes[] = {0, 1, 2, 3, 4, 5};

// The standard scale and the geometry of one conversion, with its indexes.
struct ScaleCase
{
    const char *name;
    int width;
    int height;
    int lineOrigin;
    int sampleOrigin;
    float samplesPerPixel;
    float linesPerPixel;
    float pixelsPerLine;
    int firstFrameIndex;
    int startIndex;
    int q;
    int r;
};

const ScaleCase scaleCases[] = {
    {"whole scales", 200, 100, 0, 0, 0.5f, 2.0f, 0.5f, 0, 0, 40, 30},
    {"origins and a frame offset", 320, 240, 10, 5, 1.25f, 0.75f, 1.3333334f, 7, 3, 52, 61},
    // Truncation toward zero, not down.
    {"indexes before the origins", 100, 80, 20, 10, 0.3f, 1.5f, 0.6666667f, -4, 12, 3, 2},
    // 1 / 0.4f is 2.5 in float and just below it in double.
    {"a sample quotient on the half in float only", 50, 60, 0, 0, 0.4f, 1.0f, 1.0f, 0, 0, 2, 1},
    // 1 / (1 / 3.0f) is 3 in float and just below it in double.
    {"a line quotient on a whole in float only", 50, 60, 0, 0, 1.0f, 1.0f / 3.0f, 3.0f, 0, 0, 1, 2},
    // 16777215 + 0.5 is 16777216 in float.
    {"a sample beyond the steps of float", 50, 60, 0, 0, 1.0f, 1.0f, 1.0f, 0, 0, 3, 16777215},
};

void scaleUp(MappingScene &scene, const ScaleCase &c, int mode)
{
    scene.geometry.width = c.width;
    scene.geometry.height = c.height;
    scene.geometry.startIndex = c.startIndex;
    scene.geometry.layoutMode = mode;
    PixelScale &scale = scene.record.pixelScale;
    scale.lineOrigin = c.lineOrigin;
    scale.sampleOrigin = c.sampleOrigin;
    scale.samplesPerPixel = c.samplesPerPixel;
    scale.linesPerPixel = c.linesPerPixel;
    scale.pixelsPerLine = c.pixelsPerLine;
    scene.mapping.firstFrameIndex = c.firstFrameIndex;
}

int sampleResult(const ScaleCase &c)
{
    return int(double(float(c.r - c.sampleOrigin) / c.samplesPerPixel) + h);
}

int lineResult(const ScaleCase &c, int frameOffsetBeforeScaling)
{
    return int(h + double(float(c.q - c.lineOrigin - frameOffsetBeforeScaling) / c.linesPerPixel)
               + double(c.pixelsPerLine) * h);
}

QPoint convert(void (*conversion)(const DataMapping &, QPoint *, const ViewGeometry &, int, int), const ScaleCase &c,
               int mode)
{
    MappingScene scene;
    scaleUp(scene, c, mode);
    QPoint pixel = untouched;
    conversion(scene.mapping, &pixel, scene.geometry, c.q, c.r);
    return pixel;
}

void plain(const DataMapping &m, QPoint *p, const ViewGeometry &g, int q, int r)
{
    m.valueToPixel(p, g, q, r);
}
void mirrored(const DataMapping &m, QPoint *p, const ViewGeometry &g, int q, int r)
{
    m.valueToPixelMirrored(p, g, q, r);
}
void byMode(const DataMapping &, QPoint *p, const ViewGeometry &g, int q, int r)
{
    DataMapping::valueToPixelByMode(p, g, q, r);
}

TEST(PixelConversionsTest, valueToPixelAddsTheFrameOffsetInPixelsAndSwapsTheDirectionsInModesTwoAndThree)
{
    for (const ScaleCase &c : scaleCases) {
        const int s = sampleResult(c);
        const int l = lineResult(c, 0) + c.firstFrameIndex;
        const QPoint expected[] = {{s, l}, {s, l}, {l, s}, {l, s}, untouched, untouched};
        for (int mode : allModes)
            EXPECT_EQ(convert(plain, c, mode), expected[mode]) << c.name << ", mode " << mode;
    }
}

TEST(PixelConversionsTest, valueToPixelMirroredRemovesTheFrameOffsetBeforeScalingAndMirrorsByMode)
{
    for (const ScaleCase &c : scaleCases) {
        const int s = sampleResult(c);
        const int l = lineResult(c, c.firstFrameIndex);
        const int w = c.width;
        const int hh = c.height;
        const QPoint expected[] = {{l, s}, {w - l, hh - s}, {w - s, hh - l}, {s, l}, untouched, untouched};
        for (int mode : allModes)
            EXPECT_EQ(convert(mirrored, c, mode), expected[mode]) << c.name << ", mode " << mode;
    }
}

TEST(PixelConversionsTest, valueToPixelByModeCountsSamplesFromTheStartIndexAndWritesInEveryMode)
{
    for (const ScaleCase &c : scaleCases) {
        const int s = int(double(float(c.r - c.startIndex + c.sampleOrigin) / c.samplesPerPixel) + h);
        const int l = int(double(float(c.q - c.lineOrigin) / c.linesPerPixel) + h);
        const QPoint expected[] = {{l, s}, {l, s}, {s, l}, {s, l}, {s, l}, {s, l}};
        for (int mode : allModes)
            EXPECT_EQ(convert(byMode, c, mode), expected[mode]) << c.name << ", mode " << mode;
    }
}

TEST(PixelConversionsTest, theRoundingEdgesFallWhereSinglePrecisionPutsThem)
{
    // The same edges as literals: in double precision each is one pixel less
    // (or, beyond the steps of float, one pixel less in float).
    const ScaleCase &sampleEdge = scaleCases[3];
    const ScaleCase &lineEdge = scaleCases[4];
    const ScaleCase &largeSample = scaleCases[5];
    EXPECT_EQ(convert(plain, sampleEdge, 0).x(), 3);
    EXPECT_EQ(convert(plain, lineEdge, 0).y(), 5);
    EXPECT_EQ(convert(plain, largeSample, 0).x(), 16777215);
}

TEST(PixelConversionsTest, aPairBeyondTheIntRangeIsNoPixelAndWithoutAScaleNothingIsWritten)
{
    const int maximum = std::numeric_limits<int>::max();
    const unsigned everyMode = 0xF;
    const unsigned mirroringModes = 1u << 1 | 1u << 2;
    const struct
    {
        ScaleCase scale;
        // The modes (bits 0 to 3) in which valueToPixel,
        // valueToPixelMirrored and valueToPixelByMode have no pixel.
        unsigned beyond[3];
    } cases[] = {
        // A fresh record divides by zero scales.
        {{"never set up", 100, 100, 0, 0, 0.0f, 0.0f, 0.0f, 0, 0, 3, 4}, {everyMode, everyMode, everyMode}},
        // valueToPixel adds the frame offset after the scaling; the mirrored
        // conversion removes it before and then subtracts from the size.
        {{"a frame offset at the last int", 100, 100, 0, 0, 1.0f, 1.0f, 1.0f, maximum, 0, 3, 4},
         {everyMode, mirroringModes, 0}},
        {{"a size at the last int", maximum, maximum, 0, 0, 1.0f, 1.0f, 1.0f, 0, 0, -30, -40}, {0, mirroringModes, 0}},
    };
    const auto conversions = {plain, mirrored, byMode};
    for (const auto &c : cases) {
        int which = 0;
        for (auto conversion : conversions) {
            for (int mode : {0, 1, 2, 3}) {
                const bool beyond = c.beyond[which] & (1u << mode);
                EXPECT_EQ(convert(conversion, c.scale, mode) == none, beyond)
                    << c.scale.name << ", conversion " << which << ", mode " << mode;
            }
            ++which;
        }
    }
    for (auto conversion : conversions) {
        for (int mode : allModes) {
            MappingScene scene;
            scaleUp(scene, scaleCases[0], mode);
            scene.geometry.scale = nullptr;
            QPoint pixel = untouched;
            conversion(scene.mapping, &pixel, scene.geometry, 1, 1);
            EXPECT_EQ(pixel, untouched) << mode;
        }
    }
}

// The frame-direction range and the size of one index conversion.
struct IndexCase
{
    const char *name;
    int width;
    int height;
    int firstIndex;
    int lastIndex;
    int k;
};

QPoint indexPixel(const IndexCase &c, int mode)
{
    MappingScene scene;
    scene.geometry.width = c.width;
    scene.geometry.height = c.height;
    scene.geometry.firstIndex = c.firstIndex;
    scene.geometry.lastIndex = c.lastIndex;
    scene.geometry.layoutMode = mode;
    QPoint pixel = untouched;
    DataMapping::indexToPixel(&pixel, scene.geometry, c.k);
    return pixel;
}

TEST(PixelConversionsTest, indexToPixelPlacesTheIndexAlongOneExtentAndLeavesTheOtherCoordinateUnset)
{
    const IndexCase cases[] = {
        {"a range from 0", 300, 200, 0, 11, 4},
        {"a range further on", 640, 480, 5, 37, 20},
        {"an index before the range", 100, 90, 10, 20, 3},
        // 5 / 6.0f times 3 is 2.5 in float, just below it in double.
        {"a product on the half in float only", 3, 3, 0, 7, 5},
        // 1 - 1 / 6.0f times 3 is 2.5 in float, just below it in double.
        {"a mirrored product below the half in double only", 3, 3, 0, 7, 1},
    };
    for (const IndexCase &c : cases) {
        const float f = float(c.k - c.firstIndex) / float(c.lastIndex - c.firstIndex - 1);
        const int along = int(double(f * float(c.width)) + h);
        const int back = int((full - double(f)) * c.width + h);
        const int down = int(double(f * float(c.height)) + h);
        const int up = int((full - double(f)) * c.height + h);
        const QPoint expected[] = {{along, -1}, {back, -1}, {-1, down}, {-1, up}, none, none};
        for (int mode : allModes)
            EXPECT_EQ(indexPixel(c, mode), expected[mode]) << c.name << ", mode " << mode;
    }

    const IndexCase first = {"the first index", 300, 200, 4, 30, 4};
    EXPECT_EQ(indexPixel(first, 0), QPoint(int(h), -1));
    EXPECT_EQ(indexPixel(first, 1), QPoint(int(full * 300 + h), -1));
    EXPECT_EQ(indexPixel(cases[3], 0), QPoint(3, -1));
    EXPECT_EQ(indexPixel(cases[4], 1), QPoint(2, -1));
}

TEST(PixelConversionsTest, indexToPixelGivesNoPixelForARangeOfTwoIndexesOrFewer)
{
    const int maximum = std::numeric_limits<int>::max();
    const IndexCase cases[] = {
        {"two indexes", 300, 200, 5, 6, 7},
        {"two indexes, the first", 300, 200, 5, 6, 5},
        {"one index", 300, 200, 5, 5, 5},
        {"a reversed range", 300, 200, 9, 2, 4},
        {"a range too wide for the int difference", 300, 200, maximum, -maximum, 0},
    };
    for (const IndexCase &c : cases) {
        for (int mode : allModes)
            EXPECT_EQ(indexPixel(c, mode), none) << c.name << ", mode " << mode;
    }
}

} // namespace pixelconversionstest
