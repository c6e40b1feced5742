// Every way the beams of a scan can fail has its own sentence, naming the
// side, the law or the limit concerned; the computation's thrown integers
// keep theirs under the code of a failed computation.

#include "config/scan/raypathsolver.h"
#include "config/scan/raypathstatustext.h"
#include "config/scan/scanrecord.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Each row is turned into text against one and the same record, so differences between sentences
// come from the status alone. A new status needs a row here to have its wording and its uniqueness
// checked.
TEST(RayPathStatusText, everyStatusHasItsOwnSentenceWithWhatItNames)
{
    // The ranges differ in size on purpose: 0 to 7 is 8 elements for transmitting, 2 to 5 is 4 for
    // receiving. A sentence that took the wrong side's range would show the wrong number. The
    // count of 16 exceeds the 8 transmitting elements, as the aperture row needs.
    ScanRecord record;
    record.firstElementTx = 0;
    record.lastElementTx = 7;
    record.firstElementRx = 2;
    record.lastElementRx = 5;
    record.secondaryElementCount = 16;
    // For a failure of one side, the second number picks the side, 0 for transmitting and 1 for
    // receiving, and the third can carry a limit such as 6, 42 or 64. For a failed computation the
    // third number tells the sort of failure and the second its detail: a thrown integer, a count
    // of element paths, or a law counted from 0, so that 6 reads as law 7. Thrown integers without
    // wording of their own, such as 99, and unknown statuses, such as 123, still show their
    // numbers.
    const struct
    {
        // The order of the braces in each row is code, detail, extra.
        RayPathStatus status;
        // What the sentence must hold.
        const char *names;
    } rows[] = {
        {{RayPathStatus::Unavailable, 0, 0}, "installed"},
        {{RayPathStatus::NoEntryPoint, 1, 0}, "receiving"},
        {{RayPathStatus::WedgeLongerThanCylinderAlongY, 0, 0}, "length of the transmitting wedge"},
        {{RayPathStatus::WedgeWiderThanCylinderAlongX, 1, 0}, "width of the receiving wedge"},
        {{RayPathStatus::WedgesDoNotFitCurvedSurface, 0, 0}, "side by side"},
        {{RayPathStatus::ContactSurfacesDiffer, 0, 0}, "contact surface"},
        {{RayPathStatus::LinearArrayWithRows, 1, 0}, "receiving probe is a linear array"},
        {{RayPathStatus::ProjectionSweepCrossesZero, 0, 0}, "0°"},
        {{RayPathStatus::TooManyElementsInRange, 0, 6},
         "transmitting element range (8 elements) holds more elements than a law can fire (at most 6)"},
        {{RayPathStatus::TooManyElementsInRange, 1, 3},
         "receiving element range (4 elements) holds more elements than a law can fire (at most 3)"},
        {{RayPathStatus::ElementOutsideWedge, 0, 0}, "outside its wedge"},
        {{RayPathStatus::ProbeKindNotAllowed, 1, 0}, "receiving probe is of a kind"},
        {{RayPathStatus::SweepBeyondConcaveLimit, 1, 42}, "(42)"},
        {{RayPathStatus::RangeSizesDiffer, 0, 0}, "(8 elements) and the receiving one (4)"},
        {{RayPathStatus::ApertureLargerThanRange, 0, 0},
         "the aperture (16 elements) is larger than the element range (8)"},
        {{RayPathStatus::EmptyElementRange, 1, 0}, "receiving element range is empty"},
        {{RayPathStatus::EmptyElementRange, 0, 64}, "past the probe's 64 elements"},
        {{RayPathStatus::WedgeHeightsInconsistent, 0, 0}, "heights of the transmitting wedge"},
        {{RayPathStatus::SweepSignAgainstOrientation, 0, 0}, "sign"},
        {{RayPathStatus::ProbeCannotBePlaced, 0, 0}, "laid out"},
        {{RayPathStatus::CylindricalPartWithoutWedge, 0, 0}, "pipe needs"},
        {{RayPathStatus::ComputationThrew, 0, RayPathStatus::Thrown}, "failed"},
        {{RayPathStatus::ComputationThrew, RayPathStatus::NoEntryPoint, RayPathStatus::Thrown}, "(code 1)"},
        {{RayPathStatus::ComputationThrew, RayPathStatus::SweepBeyondConcaveLimit, RayPathStatus::Thrown},
         "does not sit on the pipe (code 15)"},
        {{RayPathStatus::ComputationThrew, RayPathStatus::FocalPointAboveEntry, RayPathStatus::Thrown}, "(code 16)"},
        {{RayPathStatus::ComputationThrew, RayPathStatus::FocusingNotForScanType, RayPathStatus::Thrown},
         "kind of scan takes (code 22)"},
        {{RayPathStatus::ComputationThrew, RayPathStatus::WedgeRequired, RayPathStatus::Thrown}, "wedge (code 23)"},
        {{RayPathStatus::ComputationThrew, RayPathStatus::ScanTypeNotSupported, RayPathStatus::Thrown},
         "pair of probes (code 24)"},
        {{RayPathStatus::ComputationThrew, RayPathStatus::BeyondCriticalAngle, RayPathStatus::Thrown},
         "critical angle: no beam"},
        {{RayPathStatus::ComputationThrew, RayPathStatus::PipeBeyondCriticalAngle, RayPathStatus::Thrown},
         "pipe beyond the critical angle and is reflected (code 28)"},
        {{RayPathStatus::ComputationThrew, 99, RayPathStatus::Thrown}, "code 99"},
        {{RayPathStatus::ComputationThrew, 6, RayPathStatus::NonFiniteGeometry}, "law 7 has a point"},
        {{RayPathStatus::ComputationThrew, 2, RayPathStatus::DelayOutOfRange}, "delays of law 3"},
        {{RayPathStatus::ComputationThrew, 0, RayPathStatus::StoredLawsMismatch}, "imported laws do not cover law 1"},
        {{RayPathStatus::ComputationThrew, 0, RayPathStatus::LawCountRefused}, "more laws than a scan holds"},
        {{RayPathStatus::ComputationThrew, 0, RayPathStatus::LawTableTooLarge}, "memory"},
        {{RayPathStatus::ComputationThrew, 16777216, RayPathStatus::LawWorkTooLarge},
         "take too long to compute (16777216 element paths"},
        {{123, 4, 5}, "code 123 (4, 5)"},
    };
    QSet<QString> sentences;
    for (const auto &row : rows) {
        const QString sentence = rayPathStatusText(row.status, record);
        // Traced only after the sentence is built, so that a failing row prints the full text
        // beside its three numbers.
        SCOPED_TRACE(testing::Message() << row.status.code << " " << row.status.detail << " " << row.status.extra
                                        << ": " << sentence.toStdString());
        // Decoded as UTF-8 because one row looks for a degree sign, which is more than one byte
        // there.
        EXPECT_TRUE(sentence.contains(QString::fromUtf8(row.names)));
        // Looked up before the insertion below, which would otherwise make each sentence find
        // itself. Rows that share a code, such as the two for too many elements, must differ as
        // well, so side and limit have to reach the text.
        EXPECT_FALSE(sentences.contains(sentence)) << "a sentence of its own";
        sentences.insert(sentence);
    }
    // Success stands outside the table because its text is empty: callers can take an empty string
    // as the absence of a failure.
    EXPECT_TRUE(rayPathStatusText({RayPathStatus::Success, 0, 0}, record).isEmpty());
}

} // namespace
