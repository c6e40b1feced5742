#pragma once

#include "document/frames/groupheader.h" // returned by value

class QByteArray;

// A recorded frame held in memory: one to eight group records laid end to
// end from the first byte, read in place. The record does not own its bytes;
// it carries their length, so that no walk reads past the record whatever
// its headers claim. A null record stands for a frame the store could not
// supply.
class FrameRecord
{
public:
    static constexpr quint32 kMaxGroupCount = 8;

    FrameRecord() = default;
    FrameRecord(const char *data, qint64 size)
        : m_data(data)
        , m_size(size)
    {
    }
    explicit FrameRecord(const QByteArray &bytes);

    bool isNull() const { return m_data == nullptr; }
    const char *data() const { return m_data; }
    qint64 size() const { return m_size; }

    // The group count of the first group record; 0 when not even its header
    // is there.
    quint32 groupCount() const;
    bool hasValidGroupCount() const;

    // The first group record whose number is not below the given one; none
    // when the group count is outside 1 to 8, the number is not below it,
    // the walk runs out of group records, or the record found does not lie
    // wholly inside the frame.
    GroupHeader findGroup(quint32 groupNumber) const;
    // The bytes from the first one to the end of the last group record (the
    // one numbered group count - 1); -1 when the walk does not reach it
    // whole, or finds a group numbered beyond the count.
    qint64 usedSize() const;

private:
    const char *m_data = nullptr;
    qint64 m_size = 0;
};
