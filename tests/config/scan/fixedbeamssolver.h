#pragma once

#include "config/scan/raypathsolver.h"
#include "config/scan/raypathstart.h"
#include "config/scan/scanrecord.h"

#include <QVector>

// A ray-path solver that gives one beam per position: the transmit side at
// the position, the receive side at twice it; it keeps what it was given.
class FixedBeamsSolver : public RayPathSolver
{
public:
    RayPathStatus solve(const ScanRecord &record, const RayPathStart &transmitter, const RayPathStart &receiver,
                        bool originStarts, bool sameProbe, BeamRecords &records, bool) override
    {
        ++calls;
        lastRecord = record;
        lastTransmitter = transmitter;
        lastReceiver = receiver;
        lastOriginStarts = originStarts;
        lastSameProbe = sameProbe;
        for (double position : positions) {
            BeamRecord beam = prototype;
            beam.transmit.setPosition(position);
            beam.receive.setPosition(2 * position);
            records.append(beam);
        }
        return status;
    }

    // Beams at 0, 1, ... count - 1.
    void setBeamCount(int count)
    {
        positions.clear();
        for (int i = 0; i < count; ++i)
            positions.append(i);
    }

    QVector<double> positions;
    // What every beam holds besides its positions.
    BeamRecord prototype;
    RayPathStatus status;
    ScanRecord lastRecord;
    RayPathStart lastTransmitter;
    RayPathStart lastReceiver;
    bool lastOriginStarts = false;
    bool lastSameProbe = false;
    int calls = 0;
};

// Installs the solver for the scope; the closing brace puts back the one
// installed before.
class ScopedRayPathSolver
{
public:
    explicit ScopedRayPathSolver(RayPathSolver *solver)
        : m_before(RayPathSolver::installed())
    {
        RayPathSolver::install(solver);
    }
    ~ScopedRayPathSolver() { RayPathSolver::install(m_before); }
    ScopedRayPathSolver(const ScopedRayPathSolver &) = delete;
    ScopedRayPathSolver &operator=(const ScopedRayPathSolver &) = delete;

private:
    RayPathSolver *m_before;
};
