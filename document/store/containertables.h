#pragma once

#include "document/store/framestore.h"

class QIODevice;

// The two tables at a container's index offset: the frame index (uint32
// count, then key and offset as int64 pairs) and the property table (uint32
// count, then text key and variant value, in descending key order).
class ContainerTables
{
public:
    // Both tables as the file holds them; the index in the order of the
    // records in the file.
    static QByteArray bytes(const FrameStore::FrameIndex &index, const FrameStore::PropertyTable &properties);

    // Reads both tables from the device's position. A table that cannot be
    // read whole (it runs past the end, a count or length claims more than
    // the device holds, a value has a type that is not stored) is left empty,
    // and so is every table after it; no allocation exceeds the device's
    // size. True when both were read whole.
    static bool read(QIODevice &device, FrameStore::FrameIndex &index, FrameStore::PropertyTable &properties);

    // The value types that a property may have: those that read back as they
    // were written, without any count or length taken on trust.
    static bool isStorableType(int typeId);
};
