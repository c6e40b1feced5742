// The beam cross-section view with profile lines on the scan-axis base, made
// from the cursor of a beam cross-section view: the picture of the master's
// frame with the current profile line, showBScan adding and removing the
// image, the line colours, the reference cursor's relative range, the
// option defaults, and the master's moves that ask for a rendering.
#include "sectionsourcedviewfixture.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/cartesiancursor.h"
#include "views/types/hviewcharlie.h"

#include "config/views/referenceleaf.h"

#include "param/core/paramref.h"

#include "common/loggederrors.h"

namespace {

using namespace viewdatafile;
namespace keys = dataviewoptionkeys;

using BeamProfileImageViewTest = SectionSourcedViewTest<HViewCharlie>;

// The picture is checked in two halves: one helper finds the line at every beam, the other counts
// pixels that nothing expected explains. Either alone would pass a wrong picture, since a missing
// line leaves no stray pixels and a missing image leaves the line intact.
TEST_F(BeamProfileImageViewTest, showBScanAddsAndRemovesTheImageBelowTheProfileLine)
{
    makeView();
    makeMade();
    const QString off = QLatin1String(HViewBravo::lineOffText);
    {
        hmi::param::ParamLocker locker;
        // With the other three lines off, red is the one line colour the pixel checks must allow
        // for.
        madeOption(*made, keys::curLineColor)->setVariant(QStringLiteral("Red"));
        madeOption(*made, keys::minLineColor)->setVariant(off);
        madeOption(*made, keys::maxLineColor)->setVariant(off);
        madeOption(*made, keys::avgLineColor)->setVariant(off);
    }
    // The slot takes up the line colours as well as the image option, so it has to run after the
    // options are set and before the rendering.
    made->slotShowBScanChanged();
    const int frame = 12;
    showFrame(frame);
    renderMade();
    // The colour the option "Red" gives, 0xFF3333, with the opaque alpha byte that QImage::pixel
    // returns.
    const QRgb red = 0xFFFF3333;
    // The pixels that are neither the line (with its white under-stroke) nor
    // the picture of the frame's samples, or the cleared picture.
    const auto strayPixels = [this, red, frame](bool image) {
        const QImage shown = madeImage();
        int stray = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const QRgb p = shown.pixel(x, y);
                // Integer division spreads the beams over the width and the samples over the
                // height: columns 0 up to kWidth / kBeams belong to beam 0, and the last column to
                // beam kBeams - 1.
                const QRgb below =
                    image ? madeColour(x * kBeams / kWidth, frame, y * kSamples / kHeight) : madeClearColour();
                if (p != red && p != 0xFFFFFFFF && p != below)
                    ++stray;
            }
        }
        return stray;
    };
    const auto lineShown = [this, red] {
        const QImage shown = madeImage();
        for (int b = 0; b < kBeams; ++b) {
            if (shown.pixel(profilePixel(b)) != red)
                return false;
        }
        return true;
    };
    ASSERT_TRUE(made->showsBScan());
    EXPECT_TRUE(lineShown());
    EXPECT_EQ(strayPixels(true), 0);
    // The image is on at the start, so the steps remove it, bring it back and remove it again.
    for (const bool on : {false, true, false}) {
        SCOPED_TRACE(on);
        madeOption(*made, keys::showBScan)->setVariant(on);
        made->slotShowBScanChanged();
        waitForMadeThread();
        waitForMadeThread();
        EXPECT_EQ(made->showsBScan(), on);
        EXPECT_TRUE(lineShown());
        EXPECT_EQ(strayPixels(on), 0);
    }
}

TEST_F(BeamProfileImageViewTest, theLineOptionsGiveTheirColoursNoLineOrBlack)
{
    makeView();
    makeMade();
    struct Case
    {
        const char *what;
        QString text;
        qint32 colour;
    };
    // The colours carry no alpha byte here, unlike the pixels of a rendered picture.
    const Case cases[] = {
        {"a colour of the list", QStringLiteral("Red"), 0xFF3333},
        {"the line-off text", QLatin1String(HViewBravo::lineOffText), HViewBravo::lineOff},
        {"a name outside the list", QStringLiteral("Mauve"), HViewBravo::unknownColour},
    };
    // The order must match the indexes of lineColours(): current, lowest, highest, mean.
    const char *const lineKeys[] = {keys::curLineColor, keys::minLineColor, keys::maxLineColor, keys::avgLineColor};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (size_t line = 0; line < 4; ++line) {
            madeOption(*made, lineKeys[line])->setVariant(c.text);
            made->slotShowBScanChanged();
            EXPECT_EQ(made->lineColours()[line], c.colour) << "line " << line;
        }
    }
}

TEST_F(BeamProfileImageViewTest, theReferenceCursorMakesTheSampleRangeRelativeUntilItIsRemoved)
{
    // The kind must be registered before addCartesianCursor can be expected to return a name.
    CartesianCursor::registerCreator();
    makeView();
    makeMade();
    float start = 0.0f;
    float end = 0.0f;
    made->rangeOfSide2(start, end);
    // Copies of the range without a reference, because start and end are overwritten in each case
    // below.
    const float absoluteStart = start;
    const float absoluteEnd = end;
    ASSERT_LT(absoluteStart, absoluteEnd);
    const QString reference = made->addCartesianCursor(-1);
    // An empty name would make the "set" cases the same as "cleared".
    ASSERT_FALSE(reference.isEmpty());
    struct Case
    {
        const char *what;
        QString link;
        bool relative;
    };
    const Case cases[] = {
        {"set", reference, true},
        {"cleared", QString(), false},
        {"set again", reference, true},
    };
    // Setting the link a second time shows that clearing left the absolute range intact.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The lock covers the link change alone and is released before the slot runs.
            hmi::param::ParamLocker locker;
            made->viewParams()->referenceCursor()->setTargetName(c.link);
        }
        made->slotSourcesChanged();
        EXPECT_EQ(made->hasReferenceCursor(), c.relative);
        made->rangeOfSide2(start, end);
        // An absolute range of 10 to 60, for example, has to read 0 to 50 while the reference is
        // set.
        EXPECT_EQ(start, c.relative ? 0.0f : absoluteStart);
        EXPECT_FLOAT_EQ(end, c.relative ? absoluteEnd - absoluteStart : absoluteEnd);
    }
    // The view and its cursor go first, then the kind's creator is replaced by null, so that the
    // registration does not carry over into later tests.
    made.reset();
    HViewCursorManager::registerKind(CartesianCursor::kind, nullptr);
}

TEST_F(BeamProfileImageViewTest, theOptionDefaultsTurnInterfaceCullingOnAlsoAfterALoadedOff)
{
    makeView();
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded);
        // Construction is split from postConstruct so that the option can be given a value in
        // between, as loading would; both starting values must end as on.
        constructMade();
        setCulling(*made, loaded);
        made->postConstruct();
        EXPECT_TRUE(culling(*made));
        made.reset();
    }
}

TEST_F(BeamProfileImageViewTest, movingTheMasterAlongTheFocalLawOrSecondXAsksForARendering)
{
    makeView();
    makeMade();
    // Axis kind 3 is the focal law and 7 the second X.
    for (const int kind : {3, 7}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(moveAsksForRendering(kind));
    }
}

} // namespace
