#pragma once

#include <QVector>

class CursorMeasurements;
class FrameDecoder;
class FrameSelection;
class HView;
class HViewFamilyDelta;
class RenderState;
struct DataMapping;
struct PixelScale;
struct ViewGeometry;

// What every beam cross-section shares, whichever base draws it: one
// recorded frame, the one under the master cursor's first point, drawn with
// a column (row) a beam and a row (column) a sample, and its points placed
// and found by beam and sample.
namespace beamsectionpicture {

// The master cursor's first point, null when the view's master is no
// cursor layer. The caller holds the parameter lock.
CursorMeasurements *masterPoint(const HView &view);
// The key of the frame under the point, kept only within the file's frames
// of the selection's store; none without a point or an open store. The
// caller holds the parameter lock.
QVector<quint32> frameKeys(const CursorMeasurements *point, const DataMapping &mapping,
                           const FrameSelection &selection);
// The point's beam becomes the decoder's beam while the point lies on the
// data; otherwise the beam of the scan's layout stays. The caller holds the
// parameter lock.
void takeMasterBeam(const CursorMeasurements *point, FrameDecoder &decoder);
// A column (row) a beam and a row (column) a sample in the scale and the
// geometry, for the mapping's counts, and the geometry's scales. The caller
// holds the view lock.
void scalePicture(const DataMapping &mapping, ViewGeometry &shape, PixelScale &scale);
// A point at the middle of the pixels that the picture's pixel table draws
// its beam and its sample on (a value drawn nowhere at the next pixel that
// is), mirrored as the canvas shows the picture; (-1, -1) in modes above 3
// and before the layout.
void pixelOfPoint(HView &view, CursorMeasurements *point, int &x, int &y);
// A point placed at the beam and the sample that the picture's pixel table
// draws under a pixel of the unmirrored picture; false in modes above 3,
// before the layout or where the pixel shows no data. The view's cursors then
// read the frame it holds.
bool placePointAtPixel(HView &view, CursorMeasurements &point, int x, int y);
// Under the view lock: the scale record of a column (row) a beam and a row
// (column) a sample for the mapping's counts, and the pixel table by the
// layout mode.
void layOut(HViewFamilyDelta &view);
// The picture cleared, then the frame's samples coloured into it while
// image is set.
void appendImageStep(RenderState *state, bool image);

} // namespace beamsectionpicture
