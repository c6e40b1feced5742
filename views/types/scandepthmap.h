#pragma once

class CursorMeasurements;
class HView;

// The depth side of the scan-over-depth views: the depth map of the view's
// time-of-flight diffraction scan (a share of the samples to a depth and
// back), which a scan of another kind does not have (it maps every share to
// depth 0).
namespace scandepthmap {

// A point stands in the middle of its frame's pixels (Kp).
constexpr double frameCentre = 0.5;

// The depths of the share 0 and of the share span of the samples. A failure
// is logged and writes nothing.
void depthRange(const HView &view, double span, float &start, float &end);

// The pixel of a point: along the scan axis trunc(Kp + p (f + Kp)), f the
// point's scan step less firstFrame and p the pixels per frame; across it
// trunc of the share of its depth (its third data coordinate) times the
// extent across; then mirrored as the view's picture. Nothing in the special
// layouts or when the depth map fails (logged). Takes the parameter lock,
// then the view lock; the caller holds neither.
void pointPixel(HView &view, CursorMeasurements *point, double firstFrame, double pixelsPerFrame, int &x, int &y);

} // namespace scandepthmap
