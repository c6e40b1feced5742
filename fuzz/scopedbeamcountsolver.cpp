/*
 * Swaps the installed ray-path solver for one with a fixed beam count. Nested instances must end
 * in reverse order, because each puts back the solver it found.
 */
#include "scopedbeamcountsolver.h"

ScopedBeamCountSolver::ScopedBeamCountSolver(int beams)
    : m_beams(beams)
    , m_before(RayPathSolver::installed())
{
    RayPathSolver::install(this);
}

ScopedBeamCountSolver::~ScopedBeamCountSolver()
{
    RayPathSolver::install(m_before);
}

RayPathStatus ScopedBeamCountSolver::solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                                           BeamRecords &records, bool)
{
    // Beams one apart along the probe, as the positions of a linear sweep.
    for (int i = 0; i < m_beams; ++i) {
        // A count of 3 appends positions 0, 1 and 2; zero or less appends nothing.
        BeamRecord beam;
        beam.transmit.setPosition(i);
        beam.receive.setPosition(i);
        records.append(beam);
    }
    return RayPathStatus();
}
