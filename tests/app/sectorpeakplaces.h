#pragma once

// Where a view that lays the samples out across the part's x draws the
// peaks of the marked beams of the sector file: each peak's x from the scan's
// computed beams, and the x span of its first and last beams from their near
// to their far ends, over which a view made without a source cursor spreads
// its rows.
#include "sectorscandatafile.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QVector>

#include <array>
#include <vector>

class KindTaggedNode;

namespace sectorscandatafile {

struct PeakPlaces
{
    double lowX = 0.0;
    double highX = 0.0;
    // The x of the peak of kMarkedBeams[m] in frame k.
    double x[kMarked][kFrames] = {};

    // The row of that peak on a picture of the height whose rows run across x
    // from lowX at the top.
    int rowOf(int marked, int frame, int height) const;
};

// From the scan's beam records, which the installed solver has computed;
// under the caller's lock.
PeakPlaces peakPlacesOf(KindTaggedNode &scan);

// The depth below the part's surface at which a depth export places the
// peak of beam b in frame k, [b][k]: the sample s of a beam's N lies s / N
// of the way from the start to the stop of the beam's sound path, which
// leaves its entry point at its steering angle. From the scan's beam
// records, as peakPlacesOf.
using PeakDepths = std::vector<std::array<double, kFrames>>;
PeakDepths peakDepthsOf(KindTaggedNode &scan);

// Of the scan of a new file of appendFile, with the program's own focal laws
// installed for the call.
PeakPlaces computedPeakPlaces();

// The picture, at its place in the image, shows the frames side by side and
// across x from the top down; a quarter into each frame's column, each
// marked beam's peak shows within a row of its row, and its colour shows
// nowhere else down that column. The colours are those of the marked levels
// in their order; when empty, each beam's colour is the one that frame 0
// shows at its row, and each beam's must be its own.
void expectMarkedPeaks(const QImage &image, const QRect &picture, const PeakPlaces &places,
                       QVector<QRgb> colours = QVector<QRgb>());

} // namespace sectorscandatafile
