#pragma once

#include "views/framework/renderstep.h" // the rendered data, held by value

#include <QString>

#include <functional>
#include <memory>

class FileExportWidget;
class QWidget;

// The CSV export of what a view drew, as the view asks for it: the exporters'
// layer, which the views cannot see, registers one maker per role: the image
// data of one rendering (the beams of a frame by their samples, or each
// frame of a list by its values), the table of the frames of a whole file,
// or the C-scan of a view whose mapping flag is set. Without a maker for its
// role a view's export writes nothing. GUI thread only.
struct ViewDataExport
{
    enum Role : int {
        ImageData = 0,
        FrameTable = 1,
        CScan = 2
    };
    static constexpr int roleCount = 3;

    Role role = ImageData;
    // The image-data exporter's mode: the views that export each frame as
    // one line of values ask for their own.
    enum Mode : qint32 {
        PlainMode = 0,
        FrameLinesMode = 1
    };
    Mode mode = PlainMode;
    QWidget *parent = nullptr;
    // The rendering, and the layout of its blocks: each block holds
    // lineCount lines of valuesPerLine values.
    RenderInput data;
    int lineCount = 0;
    int valuesPerLine = 0;
    // Set on the exporter before it writes.
    QString scanKey;
    // The view shows absolute values: it has no reference cursor.
    bool referenceUnset = true;
    // A table that is read while it is written: set, it hands its receiver
    // the blocks in order as the reading makes them whole (data.frames stays
    // empty, data.frameCount counts them), and throws what the reading
    // throws.
    using FrameReceiver = std::function<void(const SampleBlock &frame)>;
    std::function<void(const FrameReceiver &receiver)> frameSource;

    // What the exporters write: the blocks of data.frames, or those that
    // the frame source reads, in order.
    void forEachFrame(const FrameReceiver &receiver) const;

    // The exporter of the request; an empty maker removes the role's maker.
    using Maker = std::function<std::unique_ptr<FileExportWidget>(const ViewDataExport &request)>;
    static void setMaker(Role role, Maker maker);
    static bool hasMaker(Role role);

    // Makes the exporter of the role and writes the file; false, with one
    // error line naming the file and no file written, without a maker or
    // when the maker makes none; else what the export answers.
    bool exportTo(const QString &path) const;
};
