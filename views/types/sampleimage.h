#pragma once

#include <QList>
#include <QVector>

class SampleBlock;
struct ViewGeometry;

// The 16-bit sample image of the fixed-zoom views: the shown frames one
// after the other, perFrame samples each, and its way to the picture
// through the per-pixel table of the view's geometry (an entry is the index
// of the image sample that the pixel shows, or the no-data mark). Callers
// hold the view lock; the canvas is locked here.
namespace sampleimage {

// Copies frame i of the list into run i of the image, at most perFrame of
// its samples. A null frame, and a frame whose run lies beyond the image,
// leave their run as it was.
void storeFrames(const QList<SampleBlock> &frames, int perFrame, QVector<qint16> *image);

// Every pixel whose entry is not the no-data mark takes the colour of the
// image sample it names: the no-data colour for an entry outside the image,
// the below-threshold colour for a sample of a smaller magnitude than the
// geometry's threshold. Nothing without a canvas.
void colourPicture(ViewGeometry *geometry, const QVector<qint16> &image);

// The per-pixel table of whole pixels per frame, for the canvas image's
// size: along the scan axis (the width in layout modes 0 and 1, the height
// otherwise) frame f fills the pixels f * pixelsPerFrame to
// (f + 1) * pixelsPerFrame - 1 for f below frames; across it the pixels
// spread the frame's perFrame samples evenly. Every other pixel is the
// no-data mark, as is every pixel for a pixelsPerFrame below 1.
void buildWholePixelTable(ViewGeometry *geometry, int perFrame, int pixelsPerFrame, int frames);

} // namespace sampleimage
