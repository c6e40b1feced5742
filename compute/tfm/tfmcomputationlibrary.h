#pragma once

#include "config/fmc/fmcreconstructionlibrary.h" // base class

// The ray-path and delay computations of the FMC scans, installed for the
// whole process by installComputations().
class TfmComputationLibrary final : public FmcReconstructionLibrary
{
public:
    std::unique_ptr<PathDelayModel> makeDelayModel(bool throughWedge, const PathLegs &legs, double thickness,
                                                   double interfaceMin, double interfaceMax, double sampleScale,
                                                   const TfmElementSet *elements) const override;
    QVector<PairCoverage> cornerPairCoverage(const TfmBox &box, const PathDelayModel::Models &models,
                                             const TfmPairGroups &pairs) const override;
    QVector<int> latestArrivals(const TfmBox &box, const PathDelayModel::Models &models,
                                const TfmElementSet &elements) const override;
    QVector<int> earliestArrivals(const QVector<ArrivalRequest> &requests, bool throughWedge) const override;
    QVector<float> gainCompensation(const QByteArray &tables, int rows, int columns) const override;
};
