#pragma once

#include <QtGlobal>

#include <vector>

class QFile;

// A read-only map of a container's frame area. Pages are made resident a
// chunk at a time on first use: one call maps a chunk's pages, where faulting
// them in one by one costs several times a plain read of the same bytes.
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
    // Copies length bytes from the offset, a range that the map covers.
    void copy(qint64 offset, qint64 length, char *destination);

private:
    void makeResident(qint64 offset, qint64 length);

    uchar *m_data = nullptr;
    qint64 m_size = 0;
    std::vector<bool> m_residentChunks;
};
