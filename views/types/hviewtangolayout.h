#pragma once

#include "views/framework/renderstep.h" // RenderStep, returned by value

#include <QVector>
#include <QtGlobal>

class FileNode;
class FrameDecoder;
class FrameStore;
class GridSettings;
class KindTaggedNode;
struct DataMapping;
struct PixelScale;
struct ViewGeometry;

// How the beam top views lay the table of a whole file out: the frames of
// the file's lines of scan positions along one side, the index axis widened
// by the beams' extent (its span o2 - o1 plus the profile's extent e) along
// the other, P pixels of the view across it. A frame's beams span
// floor(e / (o2 - o1 + e) x P) rows of it; the scans of a single beam (plain
// and TOFD scans) put one row a line instead, and an export one row a beam
// of each line, so that its table holds every value once.
struct HViewTangoLayout
{
    int scanKind = 0;
    qint64 frameCount = 0;
    // Scan positions of a line, and the lines: the count per profile
    // segment.
    int framesPerLine = 1;
    int lines = 1;
    // The segments of the beam profile, one a beam, and the least and
    // greatest x of its outer boundaries.
    int beams = 0;
    double profileMinimum = 0.0;
    double profileMaximum = 0.0;
    // o1, and o2 - o1 of the index axis.
    double indexStart = 0.0;
    double span = 0.0;
    double indexStep = 0.0;
    double scanStart = 0.0;
    double scanStep = 0.0;

    // Read from the file's encoders and the scan's beam profile, computed
    // members brought up to date; an unencoded file is one line of all its
    // frames. The caller holds the parameter lock; throws what the scan's
    // profile throws.
    static HViewTangoLayout of(FileNode &file, KindTaggedNode &scan);
    // Every frame of the open store, 0 to its frame count - 1.
    static QVector<quint32> allFrames(const FrameStore *store);

    bool isSingleBeam() const;
    double profileExtent() const { return profileMaximum - profileMinimum; }
    // [o1 + the profile's minimum, o2 + its maximum].
    void indexRange(float &start, float &end) const;
    // The rows of a frame's beams over P pixels: 1 for a single beam, else
    // floor(e / (o2 - o1 + e) x P) within 1 to P; 1 where the denominator is
    // not above 0 or the quotient is not finite.
    int profileRows(int pixels) const;
    // The rows across of the view's table: P, or the lines for a single
    // beam; and of the export's: the beams of every line.
    double tableRows(int pixels) const;
    double exportTableRows() const;

    // The image settings of the view (P pixels across) and of its export.
    void fillImageSettings(GridSettings &settings, int pixels) const;
    void fillExportImageSettings(GridSettings &settings) const;
    // The decoder's band: its rows resampled for the view, one a beam for
    // the export.
    void fillDecoder(FrameDecoder &decoder, int pixels) const;
    void fillExportDecoder(FrameDecoder &decoder) const;

    // The pixel table of a picture of rows rows: a column (a row in layout
    // modes 2 and 3) a scan position, a row (column) a row of the table.
    // The caller holds the view lock.
    void layoutPicture(const DataMapping &mapping, ViewGeometry &geometry, PixelScale &scale, int rows) const;
    // The step that colours the table: by amplitude, over the threshold of
    // the geometry, or by depth, over the samples of a beam.
    static RenderStep imageStep(bool depth);
};
