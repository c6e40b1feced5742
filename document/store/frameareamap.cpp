#include "document/store/frameareamap.h"

#include <QFile>

#include <cstring>
#include <sys/mman.h>

namespace {

// Large enough that the calls cost nothing beside the copies, small enough
// that opening a file and reading a few frames stays cheap.
const qint64 kMapChunkBytes = qint64(4) << 20;

} // namespace

bool FrameAreaMap::map(QFile &file, qint64 size)
{
    m_data = file.map(0, size);
    if (!m_data)
        return false;
    m_size = size;
    m_residentChunks.assign(std::size_t((size + kMapChunkBytes - 1) / kMapChunkBytes), false);
    return true;
}

void FrameAreaMap::unmap(QFile &file)
{
    if (m_data)
        file.unmap(m_data);
    m_data = nullptr;
    m_size = 0;
    m_residentChunks.clear();
}

void FrameAreaMap::copy(qint64 offset, qint64 length, char *destination)
{
    makeResident(offset, length);
    std::memcpy(destination, m_data + offset, std::size_t(length));
}

void FrameAreaMap::makeResident(qint64 offset, qint64 length)
{
    if (length == 0)
        return;
    const qint64 first = offset / kMapChunkBytes;
    const qint64 last = (offset + length - 1) / kMapChunkBytes;
    for (qint64 chunk = first; chunk <= last; ++chunk) {
        if (m_residentChunks[std::size_t(chunk)])
            continue;
        m_residentChunks[std::size_t(chunk)] = true;
        const qint64 begin = chunk * kMapChunkBytes;
        const qint64 bytes = qMin(kMapChunkBytes, m_size - begin);
        // A kernel without the populating advice still reads ahead.
        if (madvise(m_data + begin, std::size_t(bytes), MADV_POPULATE_READ) != 0)
            madvise(m_data + begin, std::size_t(bytes), MADV_WILLNEED);
    }
}
