/*
 * Keeps one x position for each profile segment and decides, against a mapping, between these
 * positions and plain beam numbers. Axis kind and range both ask the same test, so they agree
 * while mapping and positions stay unchanged.
 */
#include "views/types/beampositions.h"

#include "config/layers/axiskindid.h"
#include "views/framework/datamapping.h"

#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"

void BeamPositions::read(KindTaggedNode &scan)
{
    m_positions.clear();
    QVector<double> positions;
    for (const ProfileSegment &segment : SourceScan(scan).geometryTableProfile())
        positions.append(segment.nearPoint.x());
    m_positions = positions;
}

bool BeamPositions::shown(const DataMapping &mapping) const
{
    // Three positions for a mapping of four beams therefore give the range 1 to 4.
    return mapping.sourceKind == 0 && !m_positions.isEmpty() && m_positions.size() == int(mapping.beamCount);
}

TenWayChoice BeamPositions::axisKind(const DataMapping &mapping) const
{
    return shown(mapping) ? SecondYAxisKind : PlainAxisKind;
}

void BeamPositions::range(const DataMapping &mapping, float &start, float &end) const
{
    if (shown(mapping)) {
        start = float(m_positions.first());
        end = float(m_positions.last());
        return;
    }
    start = 1.0f;
    end = float(mapping.beamCount);
}
