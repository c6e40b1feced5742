#pragma once

#include "views/framework/hview.h" // base class
#include "views/framework/renderstagekind.h"
#include "views/types/beamsegment.h" // returned by value

#include <QList>
#include <QPair>
#include <QVector>

class FrameDecoder;
class FrameSelection;

// The base of the views that show the focal laws of one scan side by side,
// each law with a value or a window of samples of its own. It reads the
// frames' samples of every beam, keeps one value and one position a law,
// the tables from value level to row and from law to column, and writes the
// samples of a band across the laws into the decoder's sample lists. Not
// made by itself: the view types derive from it. GUI thread only, but for
// the render steps, which run under the view lock.
class HViewFamilyEcho : public HView
{
    Q_OBJECT

public:
    // One row entry a value level from 0 to the highest level below the
    // codes.
    static constexpr int levelTableEntries = 32753;
    // How a band's boundaries cross the beams: by sound path from the scan's
    // start path, or by depth.
    static constexpr int soundPathBand = 1;
    // With a depth band: every beam must reach both boundaries, or a beam
    // that does not takes the end nearer to its line's crossing.
    static constexpr int commonRangeVariant = 0;
    static constexpr int anyBeamVariant = 1;
    // Each drawn segment stops this share of one sample step short of
    // either end of its beam, so that it runs between the centres of the
    // first and the last sample.
    static constexpr double segmentShortening = 0.5;

    HViewFamilyEcho(int viewTypeId, const QString &fileKey, const QString &scanKey, const Axis &firstAxis,
                    const Axis &secondAxis, const QString &dataSourceName);
    ~HViewFamilyEcho() override;

    static const StageList &stages();

    // Sizes the level-to-row table to levelTableEntries and the law-to-column
    // table to the mapping's beam count, all entries 0. The caller holds the
    // view lock.
    void resetLevelTables();
    // Under the view lock: one value a law of the mapping, all 0, and no
    // positions.
    virtual void clearBeamValues();
    // The decoder's sample lists: for each law of the scan, the absolute
    // positions (law x samples a beam + sample) of its samples from the
    // band's start to its end, both included, by the band mode and the
    // variant; no samples for a law outside first to last, for a band that
    // starts where it ends, and for a law that a boundary misses. Boundaries
    // of a depth band in the common-range variant that do not reach every
    // beam leave every list empty. The lists are not written again when
    // they do not change. Throws std::bad_cast for a scan whose structure
    // holds no calibration gates; takes the parameter lock for each read.
    void fillBandSampleLists(FrameDecoder &decoder, int bandMode, double bandStart, double bandWidth, int firstLaw,
                             int lastLaw, int variant);
    // The decoder positions (law x perBeam + j, j) of law's band from sample
    // first to last, both clamped into the law's samples 0 to perBeam - 1:
    // none for a boundary that misses the law (below 0), for a band that
    // starts where it ends and for one that ends before it starts, so that
    // no position names a sample of another law or one beyond the frame.
    static QVector<QPair<qint32, qint32>> bandPositions(int law, int first, int last, int perBeam);

    // Under the view lock: one segment a focal law of the scan, pulled in by
    // segmentShortening of a sample step at both ends, each handed to
    // adjustBeamSegment before it is stored. The angle is the law's own on a
    // scan of kind 0, the first law's for all on kind 1 (its laws share one
    // angle) and 0 on kinds 4 to 6; other kinds have no segments. Takes the
    // parameter lock for each read; throws what the beam profile's lookup
    // throws for a missing file or scan.
    virtual QList<BeamSegment> beamSegments();

    // The law values and positions, under the view lock.
    QVector<qint16> &beamValues() { return m_beamValues; }
    QVector<qint32> &beamPositions() { return m_beamPositions; }
    // The law-to-column table is the geometry's sample table, which the
    // reversed line table fills.
    const QVector<qint32> &lawColumns() { return geometry().sampleTable; }

protected:
    // The frame under the data source's first point.
    void fillFrameSelection(FrameSelection &selection) override;
    // Lets a view type change the segment of the law before beamSegments
    // stores it; end is the end of the law's beam. The family keeps it.
    virtual void adjustBeamSegment(BeamSegment &segment, int law, const Point3D &end);
    // Under the view lock: the content laid out anew for the new size.
    void afterResize() override;
    // A new rendering.
    void updateView() override;

private:
    QVector<qint16> m_beamValues;
    QVector<qint32> m_beamPositions;
};
