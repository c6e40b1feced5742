/*
 * Colours a picture by depth: each pixel's table entry names a line of a block, the line's gate B
 * index names a beam and a sample in it, and the beam's profile segment turns these into a depth.
 * The depth becomes a share of the range from the origin over the extent, which picks the colour.
 * The line's amplitude only decides whether the depth is shown at all. Where an index leads
 * nowhere on this path, the pixel gets the no-data colour.
 */
#include "views/types/topviewdepths.h"

#include "views/framework/colourindex.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/imageconstants.h"
#include "views/framework/linebuffer.h"
#include "views/framework/viewgeometry.h"

#include "document/frames/sampleblock.h"

#include <QImage>

#include <cstdlib>
#include <mutex>

namespace {

// A sample's depth is that of the centre of its step.
constexpr double stepCentre = 0.5;

} // namespace

TopViewDepths::TopViewDepths(const BeamProfile &profile, int samplesPerBeam, double origin, double extent)
    : m_profile(profile)
    , m_samplesPerBeam(samplesPerBeam)
    , m_origin(origin)
    , m_extent(extent)
{
}

bool TopViewDepths::shareOf(qint32 position, double *share) const
{
    // Negative positions are refused here because colourImage passes -1 for a line without an
    // index.
    if (isEmpty() || position < 0 || position / m_samplesPerBeam >= m_profile.size())
        return false;
    // With 100 samples per beam, position 250 is sample 50 of beam 2. A segment from depth 10 to
    // 30 has a step of 0.2, so the depth is 10 + 50.5 x 0.2 = 20.1.
    const ProfileSegment &beam = m_profile.at(position / m_samplesPerBeam);
    const double near = beam.nearPoint.z();
    const double step = (beam.farPoint.z() - near) / m_samplesPerBeam;
    const double depth = near + (position % m_samplesPerBeam + stepCentre) * step;
    // fractionIndex takes a range without extent, a NaN, to its origin.
    *share = (depth - m_origin) / m_extent;
    return true;
}

void TopViewDepths::colourImage(ViewGeometry *geometry, const QList<SampleBlock> &blocks, int linesPerBlock) const
{
    DrawingCanvas *canvas = geometry->canvas;
    // A block of no lines would make the divisions below divide by zero.
    if (!canvas || linesPerBlock <= 0)
        return;
    std::lock_guard<DrawingCanvas> locker(*canvas);
    const QImage *image = canvas->image();
    const qint64 pixelCount = std::min<qint64>(qint64(image->width()) * image->height(), geometry->sampleTable.size());
    quint32 *pixels = canvas->pixels();
    const ViewPaletteState &palette = geometry->palette;
    const QRgb noData = tableColour(palette, imageconstants::noDataColour);
    const QRgb belowThreshold = tableColour(palette, imageconstants::belowThresholdColour);
    const int threshold = std::abs(int(geometry->amplitudeThreshold));
    for (qint64 p = 0; p < pixelCount; ++p) {
        const qint64 offset = geometry->sampleTable.at(int(p));
        const qint64 block = offset / linesPerBlock;
        const qint64 line = offset % linesPerBlock;
        double share = 0.0;
        if (offset < 0 || block >= blocks.size() || line >= blocks.at(int(block)).count()) {
            pixels[p] = noData;
        } else if (std::abs(int(blocks.at(int(block)).sample(quint32(line)))) < threshold) {
            // Decided before the index is looked at, so a weak line takes this colour even when it
            // has no depth.
            pixels[p] = belowThreshold;
        } else if (shareOf(blocks.at(int(block)).gateBIndices().value(int(line), -1), &share)) {
            pixels[p] = tableColour(palette, fractionIndex(share));
        } else {
            pixels[p] = noData;
        }
    }
}
