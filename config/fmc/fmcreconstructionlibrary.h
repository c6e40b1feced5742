#pragma once

#include "config/tfm/pathdelaymodel.h"       // models are handed out owned
#include "config/tfm/pathlegs.h"             // held by value
#include "config/tfm/tfmbox.h"               // held by value
#include "config/tfm/transmitreceivepairs.h" // pair groups and coverages

#include <QByteArray>
#include <QPointF>
#include <QVector>

class TfmElementSet;

// What the earliest echo of one propagation mode is searched over: the
// mode's legs, the segment the receiving element lies on (from the first to
// the last element), the range of the surface crossings, the box of inner
// points, the part's thickness, the transmitting elements and the samples
// per microsecond.
struct ArrivalRequest
{
    PathLegs legs;
    QPointF apertureStart;
    QPointF apertureEnd;
    double surfaceMin = 0.0;
    double surfaceMax = 0.0;
    TfmBox box;
    double thickness = 0.0;
    const TfmElementSet *elements = nullptr;
    double samplingFrequency = 0.0;
};

// The ray-path and delay computations an FMC scan's reconstruction members
// run. The computations install one for the whole process; until one is
// installed those members cannot be computed. Every call may throw the
// standard exceptions of the computation.
class FmcReconstructionLibrary
{
public:
    virtual ~FmcReconstructionLibrary();

    // The delay model of a path of the legs' count (2 to 7): through a wedge
    // whose contact face spans the interface range, or in contact; the
    // thickness for the paths that reflect. sampleScale: samples per
    // microsecond. The element set must outlive the model.
    virtual std::unique_ptr<PathDelayModel> makeDelayModel(bool throughWedge, const PathLegs &legs, double thickness,
                                                           double interfaceMin, double interfaceMax, double sampleScale,
                                                           const TfmElementSet *elements) const = 0;
    // For every model, the pairs whose paths reach the box's four corners.
    virtual QVector<PairCoverage> cornerPairCoverage(const TfmBox &box, const PathDelayModel::Models &models,
                                                     const TfmPairGroups &pairs) const = 0;
    // For every element, the latest echo over the box's outline and the
    // models, in samples.
    virtual QVector<int> latestArrivals(const TfmBox &box, const PathDelayModel::Models &models,
                                        const TfmElementSet &elements) const = 0;
    // For every element, the earliest echo of any point of the box over the
    // modes, in samples.
    virtual QVector<int> earliestArrivals(const QVector<ArrivalRequest> &requests, bool throughWedge) const = 0;
    // The linear gain factor of every pixel of a rows x columns grid, column
    // by column, from the per-column gain-point tables of a gain node (as
    // ProcessingNodeB::buildGainTable encodes them); a column whose table
    // has no point keeps the factor 1.
    virtual QVector<float> gainCompensation(const QByteArray &tables, int rows, int columns) const = 0;

    // Not owned; null uninstalls.
    static void install(const FmcReconstructionLibrary *library);
    static const FmcReconstructionLibrary *installed();
};
