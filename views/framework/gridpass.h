#pragma once

struct DataMapping;
struct ViewGeometry;

// The render pass that draws the view grid of the geometry's options onto its
// canvas (under the canvas lock, which the render thread must not hold). No
// options, nothing drawn.
void gridPass(const DataMapping &mapping, const ViewGeometry &geometry);
