#pragma once

#include <QHash>
#include <QString>

// The record of one file a layout refers to: the number of its scans that
// the layout uses or was made from, the scan kind of each scan index, its
// path, and the file id of the open file bound to it (empty when none).
struct LayoutDocNode
{
    void clear() { *this = LayoutDocNode(); }

    int scanCount = 0;
    QHash<int, int> scanKinds;
    QString filePath;
    QString fileKey;
};
