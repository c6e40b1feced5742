// The view tests' data file opens with its scan's counts and axes, and every
// frame reads back as it was written: the peaks where the named functions
// put them.
#include "viewdatafile.h"

#include "document/frames/framerecord.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"

#include "param/core/paramlocker.h"

namespace {

using namespace viewdatafile;

TEST_F(ViewDataFileTest, opensWithTheScanAxesAndFramesItWasWrittenWith)
{
    hmi::param::ParamLocker locker;
    EXPECT_TRUE(file->hasAcquisitionData());
    SourceScan source(*scan());
    EXPECT_EQ(source.beamCount(), kBeams);
    EXPECT_EQ(source.sampleCount(), kSamples);
    ASSERT_EQ(source.beams().size(), kBeams);
    EXPECT_DOUBLE_EQ(source.beams().at(2).startX, 2 * kBeamPitch);
    EncodersConfig *encoders = file->configRoot()->encoders();
    EXPECT_EQ(encoders->encodedAxisCount(), 2);
    EXPECT_EQ(encoders->scanAxis()->positionCountValue(), kFramesPerLine);
    EXPECT_EQ(encoders->indexAxis()->positionCountValue(), kLines);

    FrameStore *store = file->frameStore();
    ASSERT_EQ(store->frameCount(), kFrames);
    for (int k : {0, 7, kFrames - 1}) {
        const QByteArray frame = store->readFrame(k);
        EXPECT_EQ(frame, frameBytes(k)) << k;
        EXPECT_NE(peakSample(1, k), peakSample(2, k));
        EXPECT_EQ(sampleAt(2, k, peakSample(2, k)), peakLevel(2));
        EXPECT_EQ(sampleAt(2, k, peakSample(1, k)), kLowLevel);
    }
}

} // namespace
