/*
 * Walks the group records of a frame in place, each header's record size giving the start of the
 * next. The count in the first header bounds the numbers that may be asked for, and the size of
 * the used part is found by walking to the last group and adding its length.
 */
#include "document/frames/framerecord.h"

#include <QByteArray>

FrameRecord::FrameRecord(const QByteArray &bytes)
    : m_data(bytes.constData())
    , m_size(bytes.size())
{
}

quint32 FrameRecord::groupCount() const
{
    const GroupHeader first = GroupHeader::at(m_data, m_size);
    return first.isNull() ? 0 : first.groupCount();
}

bool FrameRecord::hasValidGroupCount() const
{
    const quint32 count = groupCount();
    return count >= 1 && count <= kMaxGroupCount;
}

GroupHeader FrameRecord::findGroup(quint32 groupNumber) const
{
    GroupHeader current = GroupHeader::at(m_data, m_size);
    if (current.isNull())
        return {};
    const quint32 count = current.groupCount();
    if (count < 1 || count > kMaxGroupCount || groupNumber >= count)
        return {};
    qint64 position = 0;
    // Every step advances by at least one header, so the walk ends within
    // the record.
    for (;;) {
        if (!current.isComplete())
            return {};
        const quint32 number = current.groupNumber();
        // Numbers may skip: asking for 1 where groups 0 and 2 are stored returns group 2, so a
        // caller that needs the exact number compares it afterwards, as usedSize does.
        if (number >= groupNumber)
            return current;
        if (number + 1 >= current.groupCount())
            return {};
        position += qint64(current.recordSize());
        current = GroupHeader::at(m_data + position, m_size - position);
        if (current.isNull())
            return {};
    }
}

qint64 FrameRecord::usedSize() const
{
    if (!hasValidGroupCount())
        return -1;
    const quint32 lastNumber = groupCount() - 1;
    const GroupHeader last = findGroup(lastNumber);
    if (last.isNull() || last.groupNumber() != lastNumber)
        return -1;
    return qint64(last.data() - m_data) + qint64(last.recordSize());
}
