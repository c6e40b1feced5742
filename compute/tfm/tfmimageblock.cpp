/*
 * Scales float images to 16-bit samples and writes them as group records. One scale is taken over
 * all frames first, so that samples of different frames stay comparable; appendTfmImageBlock then
 * converts an image pixel by pixel and adds its header. buildTfmResultRecord walks the scans of a
 * source record, puts such a block in the place of one and copies the others.
 */
#include "compute/tfm/tfmimageblock.h"

#include "document/frames/framerecord.h"
#include "document/frames/groupheader.h"
#include "document/frames/grouprecordwriter.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cmath>

float tfmSampleScale(const std::vector<TfmFrameItem> &frames)
{
    // Starting at 1 keeps the divisor above 0 when there are no images, and leaves weak images
    // weak: a largest pixel of 0.5 gets scale 16376 and sample 8188.
    float largest = 1.0f;
    for (const TfmFrameItem &item : frames) {
        if (item.image.size() > 0)
            largest = std::max(largest, item.image.maxCoeff());
    }
    return tfmFullScaleSample / largest;
}

qint16 tfmSample(float pixel, float scale)
{
    // The negated comparison also catches NaN, for which >= is false.
    if (!(pixel >= 0.0f))
        return tfmNoValueSample;
    // No pixel lies above the largest one the scale was made for; a scale of
    // another file's images is held below the no-value code.
    return qint16(std::min(std::trunc(pixel * scale), float(tfmNoValueSample - 1)));
}

quint64 tfmImageBlockSize(quint64 rows, quint64 columns)
{
    // 100 rows and 50 columns take 256 + 800 + 10000 = 11056 bytes.
    return quint64(GroupHeader::kHeaderSize) + GroupHeader::kBeamHeaderSize * columns + 2 * rows * columns;
}

void appendTfmImageBlock(QByteArray &record, const TfmImage &image, float scale, quint32 firstWord,
                         const GroupHeader &source, quint32 scanIndex, quint32 scanCount)
{
    // Column by column, as the image lies in memory: a beam per column.
    Eigen::Matrix<qint16, Eigen::Dynamic, Eigen::Dynamic> samples(image.rows(), image.cols());
    for (Eigen::Index i = 0; i < image.size(); ++i)
        samples.data()[i] = tfmSample(image.data()[i], scale);
    GroupRecordWriter::Group group;
    group.groupNumber = scanIndex;
    group.groupCount = scanCount;
    group.scanPosition = source.scanPosition();
    group.indexPosition = source.indexPosition();
    group.beamCount = quint32(image.cols());
    group.samplesPerBeam = quint32(image.rows());
    // Kept as an offset, not a pointer: the record may already hold earlier scans, and appending
    // can move its bytes.
    const int start = record.size();
    GroupRecordWriter::append(record, group, samples.data());
    qToLittleEndian<quint32>(firstWord & GroupHeader::kFrameValueMask,
                             record.data() + start + GroupHeader::kFrameValueOffset);
}

bool buildTfmResultRecord(const QByteArray &source, const TfmImage &image, float scale, quint32 tfmIndex,
                          quint32 scanCount, QByteArray &record)
{
    record.clear();
    if (source.size() < 4)
        return false;
    const FrameRecord frame(source);
    const quint32 firstWord = qFromLittleEndian<quint32>(source.constData());
    for (quint32 i = 0; i < scanCount; ++i) {
        const GroupHeader group = frame.findGroup(i);
        if (group.isNull() || group.groupNumber() != i)
            return false;
        // With scanCount 3 and tfmIndex 1 the record becomes source scan 0, the image, source scan
        // 2.
        if (i == tfmIndex)
            appendTfmImageBlock(record, image, scale, firstWord, group, i, scanCount);
        else
            record.append(group.data(), int(group.recordSize()));
    }
    return true;
}
