#pragma once

#include "config/scan/raypathsolver.h" // base class

// For its scope, the process's ray-path solver: it gives every scan the same
// number of beams, so that a scan made meanwhile has them whatever solver
// the computations would install. The closing brace puts back the solver
// installed before.
class ScopedBeamCountSolver : public RayPathSolver
{
public:
    explicit ScopedBeamCountSolver(int beams);
    ~ScopedBeamCountSolver() override;
    ScopedBeamCountSolver(const ScopedBeamCountSolver &) = delete;
    ScopedBeamCountSolver &operator=(const ScopedBeamCountSolver &) = delete;

    RayPathStatus solve(const ScanRecord &record, const RayPathStart &transmitter, const RayPathStart &receiver,
                        bool originStarts, bool sameProbe, BeamRecords &records, bool flag) override;

private:
    int m_beams;
    RayPathSolver *m_before;
};
