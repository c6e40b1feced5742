// The samples of one beam, or one column of an image of beams, read
// straight from a recorded frame: an intact record gives them, and a record
// that is damaged, truncated or lacks the group, beam or column asked for
// gives nothing and says why, without reading past the frame's end.
#include "views/types/ascanframesamples.h"

#include "document/frames/groupheader.h"
#include "document/frames/testframes.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace ascanframesamples;
using testframes::GroupShape;

constexpr quint32 kRecordBeams = 3;
constexpr quint32 kRecordSamples = 5;

QVector<qint16> codedBeam(quint32 group, quint32 beam)
{
    QVector<qint16> samples;
    for (quint32 i = 0; i < kRecordSamples; ++i)
        samples.append(testframes::codedSample(group, beam, i));
    return samples;
}

// A frame of two groups, changed by the case.
QByteArray twoGroups()
{
    return testframes::codedFrame(
        {GroupShape{0, kRecordBeams, kRecordSamples}, GroupShape{1, kRecordBeams, kRecordSamples}});
}

TEST(AScanFrameSamplesTest, aBeamIsReadOnlyFromAWholeRecordOfItsGroup)
{
    const QVector<qint16> untouched{-7};
    const struct
    {
        const char *what;
        std::function<QByteArray()> frame;
        quint32 group;
        int beam;
        bool read;
    } cases[] = {
        {"first group", twoGroups, 0, 2, true},
        {"second group", twoGroups, 1, 0, true},
        {"a group the frame lacks", twoGroups, 2, 0, false},
        {"a negative beam", twoGroups, 0, -1, false},
        {"a beam past the last", twoGroups, 1, int(kRecordBeams), false},
        {"a truncated second record",
         [] {
             QByteArray frame = twoGroups();
             frame.chop(3);
             return frame;
         },
         1, 2, false},
        {"a header that claims more samples",
         [] {
             QByteArray frame = twoGroups();
             GroupRecordWriter::setPointCount(frame.data(), kRecordBeams * kRecordSamples * 50);
             return frame;
         },
         0, 0, false},
        {"a group count beyond eight",
         [] {
             QByteArray frame = twoGroups();
             testframes::setWord(frame, GroupHeader::kGroupCountOffset, 9);
             return frame;
         },
         0, 0, false},
        {"no header at all", [] { return QByteArray(40, '\0'); }, 0, 0, false},
    };
    for (const auto &c : cases) {
        // The frame ends where an inaccessible page begins.
        const testframes::GuardedBytes guarded(c.frame());
        const QByteArray frame = QByteArray::fromRawData(guarded.data(), int(guarded.size()));
        QVector<qint16> samples = untouched;
        QString why;
        EXPECT_EQ(readBeam(frame, c.group, c.beam, &samples, &why), c.read) << c.what;
        if (c.read) {
            EXPECT_EQ(samples, codedBeam(c.group, quint32(c.beam))) << c.what;
        } else {
            EXPECT_EQ(samples, untouched) << c.what;
            EXPECT_FALSE(why.isEmpty()) << c.what;
        }
    }
}

// Appends group `number` of two, whose samples hold an image of columns ×
// rows samples 10 × column + row, column after column, with `spare` samples
// more.
void appendImage(QByteArray &frame, quint32 number, int columns, int rows, int spare)
{
    std::vector<qint16> area(size_t(columns * rows + spare), -1);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r)
            area[size_t(c * rows + r)] = qint16(10 * c + r);
    }
    GroupRecordWriter::Group group;
    group.groupNumber = number;
    group.groupCount = 2;
    group.beamCount = 1;
    group.samplesPerBeam = quint32(area.size());
    GroupRecordWriter::append(frame, group, area.data());
}

TEST(AScanFrameSamplesTest, anImageColumnIsReadOnlyWhenTheWholeImageLiesInsideTheGroupsSamples)
{
    const int columns = 4;
    const int rows = 3;
    // A second group follows, so an image larger than the first group's
    // samples would still lie inside the frame.
    QByteArray bytes;
    appendImage(bytes, 0, columns, rows, 2);
    appendImage(bytes, 1, columns, rows * 10, 0);
    const testframes::GuardedBytes guarded(bytes);
    const QByteArray frame = QByteArray::fromRawData(guarded.data(), int(guarded.size()));
    const struct
    {
        const char *what;
        int column, columns, rows;
        bool read;
    } cases[] = {
        {"the last column", 3, columns, rows, true},
        {"the first column", 0, columns, rows, true},
        {"a column past the image", 4, columns, rows, false},
        {"a negative column", -1, columns, rows, false},
        {"an image one sample larger than the group's", 1, columns, rows + 1, false},
        {"an empty image", 0, 0, rows, false},
    };
    for (const auto &c : cases) {
        QVector<qint16> samples{-7};
        QString why;
        EXPECT_EQ(readImageColumn(frame, 0, c.column, c.columns, c.rows, &samples, &why), c.read) << c.what;
        if (c.read) {
            QVector<qint16> expected;
            for (int r = 0; r < rows; ++r)
                expected.append(qint16(10 * c.column + r));
            EXPECT_EQ(samples, expected) << c.what;
        } else {
            EXPECT_EQ(samples, QVector<qint16>{-7}) << c.what;
            EXPECT_FALSE(why.isEmpty()) << c.what;
        }
    }
}

} // namespace
