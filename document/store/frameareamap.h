#pragma once

#include <QtGlobal>

#include <vector>

class QFile;

// A read-only map of a container's frame area. A chunk of it is made
// resident (its pages mapped in one call) once more bytes than it holds were
// asked of it: until then the caller reads them from the file, so that one
// pass over the frames costs what reading them does, and later passes are
// plain copies. Faulting the pages in one by one would cost several times a
// read of the same bytes.
class FrameAreaMap
{
public:
    FrameAreaMap() = default;
    FrameAreaMap(const FrameAreaMap &) = delete;
    FrameAreaMap &operator=(const FrameAreaMap &) = delete;

    // Maps the first size bytes of the open file; false when that fails.
    bool map(QFile &file, qint64 size);
    void unmap(QFile &file);

    qint64 size() const { return m_size; }
    bool covers(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= m_size && length <= m_size - offset;
    }
    // Counts a request for a range that the map covers; true when its chunks
    // are resident and the caller copies the bytes from the map, false when
    // the caller reads them from the file instead.
    bool serves(qint64 offset, qint64 length);
    const char *bytesAt(qint64 offset) const { return reinterpret_cast<const char *>(m_data) + offset; }

private:
    uchar *m_data = nullptr;
    qint64 m_size = 0;
    // Per chunk: the bytes asked of it so far, or a negative mark once it
    // is resident.
    std::vector<qint64> m_chunkReads;
};
