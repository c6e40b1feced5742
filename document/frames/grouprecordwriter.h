#pragma once

#include <QtGlobal>

class QByteArray;

// Writes group records of the system's own (computed images written as
// recorded frames): a header built from scratch with the long-form beam
// count, factor 1 and no trailing bytes, zeroed beam headers, then the
// samples beam after beam.
class GroupRecordWriter
{
public:
    struct Group
    {
        quint32 groupNumber = 0;
        quint32 groupCount = 1;
        qint32 scanPosition = 0;
        qint32 indexPosition = 0;
        quint32 beamCount = 0;
        quint32 samplesPerBeam = 0;
    };

    // Appends the group record to the frame; `samples` holds beamCount runs
    // of samplesPerBeam samples. The frame value of the frame's first group
    // record, when there is one, is carried into the new one.
    static void append(QByteArray &frame, const Group &group, const qint16 *samples);

    // Rewrites the point count of the header at `header`, keeping the other
    // bits of its word.
    static void setPointCount(char *header, quint32 pointCount);
};
