#pragma once

#include "compute/tfm/tfmframeitem.h"

#include <QtGlobal>

#include <vector>

class GroupHeader;
class QByteArray;

// How a TFM result file stores an image: one group record of the scan per
// frame, a beam per image column (x min first), each beam the column's
// pixels in depth order as 16-bit samples.

// The sample of a pixel without a value (negative: no pair reached it, or
// not a number); readers take it and the codes above it for no data.
constexpr qint16 tfmNoValueSample = 32753;
// The sample the strongest pixel of a file gets.
constexpr float tfmFullScaleSample = 16376.0f;

// The one scale of a file's images: full scale over the largest pixel of all
// non-empty images, that pixel taken as at least 1.
float tfmSampleScale(const std::vector<TfmFrameItem> &frames);
// The pixel times the scale, truncated toward zero; the no-value sample for
// a pixel below 0 or not a number.
qint16 tfmSample(float pixel, float scale);

// Bytes of the group record of an image of n rows and k columns:
// 256 + 16 k + 2 n k.
quint64 tfmImageBlockSize(quint64 rows, quint64 columns);

// Appends the image as the group record of scan scanIndex of scanCount,
// with the frame value of the record's first word and the scan and index
// positions of the source group record.
void appendTfmImageBlock(QByteArray &record, const TfmImage &image, float scale, quint32 firstWord,
                         const GroupHeader &source, quint32 scanIndex, quint32 scanCount);

// The result record of one image from the source record of its frame: for
// each scan 0 to scanCount - 1 in turn, the image block of scan tfmIndex, or
// the source's group record of that scan copied byte for byte, found by the
// source record's own walk. False, with the record unusable, when the
// source record lacks the group record of a scan.
bool buildTfmResultRecord(const QByteArray &source, const TfmImage &image, float scale, quint32 tfmIndex,
                          quint32 scanCount, QByteArray &record);
