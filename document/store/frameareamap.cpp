#include "document/store/frameareamap.h"

#include <QFile>

#include <sys/mman.h>

namespace {

// Large enough that the calls cost nothing beside the copies, small enough
// that opening a file and reading a few frames stays cheap.
const qint64 kMapChunkBytes = qint64(4) << 20;
const qint64 kMapChunkResident = -1;

} // namespace

bool FrameAreaMap::map(QFile &file, qint64 size)
{
    m_data = file.map(0, size);
    if (!m_data)
        return false;
    m_size = size;
    m_chunkReads.assign(std::size_t((size + kMapChunkBytes - 1) / kMapChunkBytes), 0);
    return true;
}

void FrameAreaMap::unmap(QFile &file)
{
    if (m_data)
        file.unmap(m_data);
    m_data = nullptr;
    m_size = 0;
    m_chunkReads.clear();
}

bool FrameAreaMap::serves(qint64 offset, qint64 length)
{
    if (length == 0)
        return true;
    const std::size_t first = std::size_t(offset / kMapChunkBytes);
    const std::size_t last = std::size_t((offset + length - 1) / kMapChunkBytes);
    bool resident = true;
    for (std::size_t chunk = first; chunk <= last; ++chunk) {
        qint64 &reads = m_chunkReads[chunk];
        if (reads == kMapChunkResident)
            continue;
        const qint64 begin = qint64(chunk) * kMapChunkBytes;
        const qint64 bytes = qMin(kMapChunkBytes, m_size - begin);
        // Only the part of the range inside the chunk counts for it.
        reads += qMin(offset + length, begin + bytes) - qMax(offset, begin);
        if (reads <= bytes) {
            resident = false;
            continue;
        }
        reads = kMapChunkResident;
        // A kernel without the populating advice still reads ahead.
        if (madvise(m_data + begin, std::size_t(bytes), MADV_POPULATE_READ) != 0)
            madvise(m_data + begin, std::size_t(bytes), MADV_WILLNEED);
    }
    return resident;
}
