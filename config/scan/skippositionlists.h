#pragma once

#include "config/scan/scancomputednode.h" // base class

#include <QVector>

class ScanConfig;

// The skip positions of a scan's beams (its skipPositions): for every beam
// of its beam records, in beam order, the positions on the ultrasound axis
// (the sound path from where the beam enters the part, in millimetres) at
// which it meets the part's walls in turn: skip k, after k reflections, at
// (k + 1) legs (wallLegPath with the beam's refracted angle, the angle of
// its receiving path). Only the skips up to the end of the axis are listed,
// at most maxSkipsPerBeam of them. A beam that meets no wall, a part without
// a finite thickness, a curved part entered from inside and a scan without
// beam records give empty lists. Follows the beam records, the axis and the
// part's geometry, thickness and radius.
class SkipPositionLists : public ScanComputedNode
{
    HMI_PARAM_TYPE(SkipPositionLists, ScanComputedNode)

public:
    // A thin wall over a long axis would otherwise list without bound.
    static constexpr int maxSkipsPerBeam = 256;

    SkipPositionLists(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~SkipPositionLists() override;

    QString elementTypeName() const override { return typeName(); }
    bool compute() override;
    // Drawing data: a scan whose skips cannot be listed is still valid.
    bool isValid(QString *message = nullptr) override;

    // The lists of the last computation; the caller brings the node up to
    // date first.
    const QVector<QVector<double>> &lists() const { return m_lists; }

    // The positions of the skips of one leg length up to the axis end,
    // at most maxSkipsPerBeam; none for a leg not finite or not above 0.
    static QVector<double> skipsOfLeg(double leg, double axisEnd);

private:
    ScanConfig *m_scan;
    QVector<QVector<double>> m_lists;
};
