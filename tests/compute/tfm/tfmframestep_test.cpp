// A recorded frame made into a TFM image, as the job reads it from a data
// file: the scan's group record found by the record's own walk, its A-scans
// as the table's pairs, and every record whose sizes do not fit skipped with
// the reason.

#include "compute/tfm/reconstructframe.h"
#include "compute/tfm/reconstructiontable.h"
#include "compute/tfm/tfmdelaymodel.h"
#include "compute/tfm/tfmframestep.h"
#include "config/tfm/tfmbox.h"
#include "document/frames/framerecord.h"
#include "document/frames/grouprecordwriter.h"

#include "simulatedfmc.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <vector>

namespace {

using tfm_test::Scatterer;
using tfm_test::SimulatedFmc;

// A frame of groupCount group records, the FMC samples in group fmcGroup
// with the given number of A-scans, the other groups two short beams each.
QByteArray recordedFrame(const FrameSamples &fmc, quint32 groupCount, quint32 fmcGroup, int aScans)
{
    QByteArray frame;
    const std::vector<qint16> other(2 * 5, qint16(-7));
    for (quint32 g = 0; g < groupCount; ++g) {
        GroupRecordWriter::Group group;
        group.groupNumber = g;
        group.groupCount = groupCount;
        if (g == fmcGroup) {
            group.beamCount = quint32(aScans);
            group.samplesPerBeam = quint32(fmc.cols());
            GroupRecordWriter::append(frame, group, fmc.data());
        } else {
            group.beamCount = 2;
            group.samplesPerBeam = 5;
            GroupRecordWriter::append(frame, group, other.data());
        }
    }
    return frame;
}

TEST(TfmFrameStepTest, theScansGroupRecordImagesAsItsSamplesAndEveryMisfitIsSkippedWithItsReason)
{
    const SimulatedFmc fmc(8, 512, 0.6);
    const auto model = fmc.directModel();
    const TfmBox box(-1.0, 1.0, 5.0, 7.0, 0.25, 0.25);
    ReconstructionTable table(quint32(box.rowCount()), quint32(box.columnCount()),
                              std::move(*model->computeDelays(box.allPoints(), nullptr, true)));
    const FrameSamples samples = fmc.record({Scatterer{QPointF(0.1, 6.2)}});
    const TfmImage expected = reconstructFrame(table, samples);
    const int pairs = fmc.pairCount();

    using Outcome = TfmFrameStep::Outcome;
    const QByteArray whole = recordedFrame(samples, 3, 1, pairs);
    const struct
    {
        const char *what;
        QByteArray frame;
        quint32 scanIndex;
        quint32 windowSamples;
        Outcome outcome;
        // The record starts after the frame's first byte.
        bool odd = false;
    } cases[] = {
        {"the second of three groups", whole, 1, 512, Outcome::reconstructed},
        {"the only group", recordedFrame(samples, 1, 0, pairs), 0, 100, Outcome::reconstructed},
        {"no record", QByteArray(), 1, 512, Outcome::missing},
        {"a scan the record lacks", recordedFrame(samples, 1, 0, pairs), 1, 512, Outcome::noScanRecord},
        {"the scan's group cut short", whole.left(whole.size() - 300), 2, 512, Outcome::noScanRecord},
        {"a header claiming more than the record holds", whole.left(600), 1, 512, Outcome::noScanRecord},
        {"one A-scan fewer than pairs", recordedFrame(samples, 2, 0, pairs - 1), 0, 512, Outcome::otherAScanCount},
        {"A-scans shorter than the window", whole, 1, 513, Outcome::shortAScans},
        // Read where they lie, the samples at an odd address are copied.
        {"the samples at an odd address", '\0' + whole, 1, 512, Outcome::reconstructed, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const FrameRecord record = c.frame.isEmpty() ? FrameRecord()
            : c.odd                                  ? FrameRecord(c.frame.constData() + 1, c.frame.size() - 1)
                                                     : FrameRecord(c.frame);
        if (c.odd) {
            ASSERT_EQ(reinterpret_cast<quintptr>(record.findGroup(c.scanIndex).sampleArea()) % 2, 1u);
        }
        const TfmFrameStep step = reconstructRecordedFrame(table, record, c.scanIndex, c.windowSamples);
        EXPECT_EQ(step.outcome, c.outcome);
        if (c.outcome == Outcome::reconstructed)
            EXPECT_TRUE(step.image.isApprox(expected, 1e-6f));
        else
            EXPECT_EQ(step.image.size(), 0);
    }
}

} // namespace
