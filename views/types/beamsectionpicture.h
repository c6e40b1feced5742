#pragma once

#include <QVector>

class CursorMeasurements;
class FrameDecoder;
class FrameSelection;
class HView;
class HViewFamilyDelta;
class RenderState;
struct DataMapping;

// What the beam cross-sections on the scan-axis bases share: one recorded
// frame, the one under the master cursor's first point, drawn with a column
// (row) a beam and a row (column) a sample.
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
// Under the view lock: the scale record of a column (row) a beam and a row
// (column) a sample for the mapping's counts, and the pixel table by the
// layout mode.
void layOut(HViewFamilyDelta &view);
// The picture cleared, then the frame's samples coloured into it while
// image is set.
void appendImageStep(RenderState *state, bool image);

} // namespace beamsectionpicture
