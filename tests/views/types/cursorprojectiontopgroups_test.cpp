// The beam top view with cursor projections lays each frame's gate line out
// as one run of its sample image: a single value on a TOFD scan, and the
// beams spread over the places of the index span on the view tests' linear
// scan.
#include "depthscanviewfixture.h"

#include "views/types/hviewvictor.h"

#include "document/stages/framedecoder.h"

namespace {

class DecodedVictor : public HViewVictor
{
public:
    using HViewVictor::fillFrameDecoder;
    using HViewVictor::HViewVictor;
};

template <typename Base>
class CursorProjectionRunTest : public LaidOutViewTest<DecodedVictor, Base>
{
protected:
    // The decoder of the view laid out on a canvas of 80 x 60 pixels.
    FrameDecoder laidOutDecoder()
    {
        this->makeView(0, 80, 60);
        this->view->resizeContent();
        FrameDecoder decoder;
        HViewLock lock(this->view.get());
        this->view->fillFrameDecoder(decoder);
        return decoder;
    }
};

using TofdCursorProjectionRunTest = CursorProjectionRunTest<TofdDataFileTest>;
using LinearCursorProjectionRunTest = CursorProjectionRunTest<ViewDataFileTest>;

TEST_F(TofdCursorProjectionRunTest, aTofdScanHasOneValueAFrame)
{
    const FrameDecoder decoder = laidOutDecoder();
    HViewLock lock(view.get());
    EXPECT_EQ(view->samplesPerFrame(), 1);
    EXPECT_EQ(decoder.gateLineLength, 1);
    EXPECT_FALSE(decoder.resampleGateLine) << "the one beam is the one value";
}

TEST_F(LinearCursorProjectionRunTest, aLinearScanSpreadsItsBeamsOverThePlacesOfTheIndexSpan)
{
    const FrameDecoder decoder = laidOutDecoder();
    HViewLock lock(view.get());
    EXPECT_EQ(view->geometry().lineCount, viewdatafile::kBeams);
    EXPECT_GT(view->samplesPerFrame(), viewdatafile::kBeams);
    EXPECT_EQ(decoder.gateLineLength, view->samplesPerFrame());
    EXPECT_TRUE(decoder.resampleGateLine);
}

} // namespace
