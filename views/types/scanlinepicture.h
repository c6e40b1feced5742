#pragma once

#include <QVector>

class FrameSelection;
class HView;
class RenderState;
struct ViewGeometry;

// The picture of the scan-axis views that show the frames of one scan line
// of their master: a column (a row in layout modes 2 and 3) a frame, from
// the line's first shown frame on, and across it the values of each frame
// through the across table, which names for every pixel across the scan
// axis the value of the frame shown there. The view owns it and uses it
// under its view lock.
class ScanLinePicture
{
public:
    // What one frame's block holds: the lines that the view lays across the
    // scan axis, or the samples of one beam.
    enum class FrameValues {
        lines,
        samples
    };

    explicit ScanLinePicture(FrameValues values)
        : m_values(values)
    {
    }

    // The values of one frame under the view's current layout.
    int valuesPerFrame(HView &view) const;
    // The across table sized to the pixels across the scan axis (the height
    // in layout modes 0 and 1, the width in modes 2 and 3, none in other
    // modes), entry i the value trunc(i x rows / n) of n entries, computed
    // in double precision; then the image's per-pixel table of frame and
    // value offsets. Rows is the geometry's line count or the mapping's
    // sample count, by what a frame holds.
    void rebuild(HView &view);
    const QVector<qint32> &acrossTable() const { return m_acrossTable; }

    // The keys of the shown frames of the scan line of the master's first
    // point; none for a master without points. Takes the parameter lock.
    static void selectLineFrames(HView &view, FrameSelection &selection);
    // The image step: each gathered frame coloured through the per-pixel
    // table, values below the threshold in its colour.
    void appendImageStep(RenderState *state) const;

private:
    const FrameValues m_values;
    QVector<qint32> m_acrossTable;
};
