#pragma once

// What the tests' data-file writers share: a member set by name, a file node
// whose encoders step one frame a scan position, frames of one peak a beam,
// and the frames stored under a sheet into the data file.

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>

class FileNode;

namespace hmi::param {
class Param;
}

namespace datafilewriting {

// Throws naming the node when it has no such member.
void setMember(hmi::param::Param *node, const char *name, const QVariant &value);

// A new file of the open files whose scan axis runs from 0 over frames
// positions of scanStep, on one index position.
FileNode *appendFileWithScanAxis(int frames, double scanStep);

// One frame of beams × samples, each beam low but for its peak sample.
QByteArray peakFrameBytes(int frame, int beams, int samples, const std::function<int(int beam)> &peakSample,
                          const std::function<qint16(int beam)> &peakLevel, qint16 lowLevel);

// Stores the frames and the sheet into the data file at path, and closes
// the file.
void storeAndClose(FileNode *written, const QString &path, const QByteArray &sheet, int frames,
                   const std::function<QByteArray(int frame)> &frameBytes);

} // namespace datafilewriting
