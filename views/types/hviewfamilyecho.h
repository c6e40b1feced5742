#pragma once

#include "views/framework/hview.h" // base class
#include "views/framework/renderstagekind.h"

#include <QVector>

class FrameDecoder;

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

    // The law values and positions, under the view lock.
    QVector<qint16> &beamValues() { return m_beamValues; }
    QVector<qint32> &beamPositions() { return m_beamPositions; }
    const QVector<qint32> &lawColumns() const { return m_lawColumns; }

protected:
    // Under the view lock: the content laid out anew for the new size.
    void afterResize() override;
    // A new rendering.
    void updateView() override;

private:
    QVector<qint16> m_beamValues;
    QVector<qint32> m_beamPositions;
    QVector<qint32> m_lawColumns;
};
