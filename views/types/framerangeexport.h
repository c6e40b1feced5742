#pragma once

#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class FileExportWidget;
class QObject;
class QWidget;

// The CSV export of a range of recorded frames and beams of one scan, as a
// view asks for it: the views build the request and the exporters' layer,
// which the views cannot see, registers the maker of its frame-range
// exporter. Without a maker a view's export writes nothing.
struct FrameRangeExport
{
    QWidget *parent = nullptr;
    int groupIndex = 0;
    // [firstFrame, endFrame) and [firstBeam, endBeam).
    int firstFrame = 0;
    int endFrame = 0;
    int firstBeam = 0;
    int endBeam = 0;
    int scanOption = 0;
    QString scanKey;
    // Set on the exporter before it writes, when not null.
    QObject *output = nullptr;
    // Receives the codes of every exported sample, when not null.
    QVector<qint16> *samples = nullptr;

    // The exporter of the request, bound to its scan key and output.
    using Maker = std::function<std::unique_ptr<FileExportWidget>(const FrameRangeExport &request)>;
    // Replaces the maker; an empty one removes it.
    static void setMaker(Maker maker);
    static bool hasMaker();

    // Makes the exporter and writes the file; false, with one error line
    // naming the file and no file written, without a maker or when the
    // maker makes none; else what the export answers.
    bool exportTo(const QString &path) const;
};
