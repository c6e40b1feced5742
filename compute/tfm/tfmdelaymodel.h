#pragma once

#include "compute/tfm/delaymodelparams.h" // held by value
#include "config/tfm/pathdelaymodel.h"    // base class
#include "config/tfm/tfmgridpoint.h"

#include <QVector>

#include <atomic>
#include <memory>

class DelayTable;
class TfmElementSet;

// The times of flight of one element for one grid point: from the element
// to the point along the mode's transmit leg, and from the point back to it
// along the receive leg (µs). A leg without a path has a negative time.
struct ElementTimes
{
    double transmit = 0.0;
    double receive = 0.0;
};

// The delay model of a TFM propagation mode: for every grid point and every
// transmit/receive pair, the sample of the pair's A-scan that the point's
// echo reaches. The times of flight are solved once per element and point,
// then added per pair; blocks of points are shared out among OpenMP threads.
class TfmDelayModel : public PathDelayModel
{
public:
    // The time of a leg that has no path.
    static constexpr double noPathTime = -1.0;
    // The largest delay a table holds; a point further away lies beyond
    // every A-scan.
    static constexpr int largestDelay = 32767;
    // How near an element must lie above a point to be straight above it.
    static constexpr double straightTolerance = 1e-9;
    // How many points one pass over the pairs serves: their per-element
    // times (512 KiB for 64 elements) stay in a core's cache while each
    // pair's column is written for all of them in one run of 1 KiB.
    static constexpr int blockPoints = 512;

    // elements: not owned, must outlive the model; sampleScale: samples per µs.
    TfmDelayModel(const DelayModelParams &params, const TfmElementSet *elements, double sampleScale);
    ~TfmDelayModel() override;

    // One row per point in order, one column per pair: the active pairs
    // (buildTransmitReceivePairs) or every pair of every element
    // (buildAllPairs). Each entry is the sum of the two times in samples,
    // truncated toward zero and held at largestDelay; a wedge path that
    // misses on either side is the no-path time. The table is not cleared
    // first: every entry is written once. cancelRequested (may be null) may
    // be set from another thread while the call runs: once it reads true,
    // no further element or pair is worked on, so the call ends within
    // moments (no OpenMP cancellation needed); the table of a cancelled call
    // holds unwritten entries and is not to be used. An element whose index
    // is not its place in the list throws std::out_of_range before anything
    // is computed.
    std::unique_ptr<DelayTable> computeDelays(const QVector<TfmGridPoint> &points,
                                              const std::atomic<bool> *cancelRequested, bool activePairsOnly) const;

    // Of the same class with equal parameters, elements of equal content and
    // the same scale.
    bool equals(const PathDelayModel *other) const override;
    int legCount() const override { return m_params.legs.legCount(); }

    const DelayModelParams &params() const { return m_params; }
    const TfmElementSet *elements() const { return m_elements; }
    double sampleScale() const { return m_sampleScale; }

    // The times of every element of the list for one point, in order.
    QVector<ElementTimes> elementTravelTimes(const QPointF &point) const;

protected:
    virtual ElementTimes travelTimes(const QPointF &element, const QPointF &point) const = 0;
    // Whether a leg may miss: the wedge models' legs cross the wedge's face
    // only inside its range.
    virtual bool legsMayMiss() const = 0;

private:
    DelayModelParams m_params;
    const TfmElementSet *m_elements;
    double m_sampleScale;
};

// A model class that clones itself as it stands, or for other elements.
template <typename Derived>
class ClonableDelayModel : public TfmDelayModel
{
public:
    using TfmDelayModel::TfmDelayModel;

    std::unique_ptr<PathDelayModel> clone() const override { return cloneFor(elements()); }
    std::unique_ptr<PathDelayModel> cloneFor(const TfmElementSet *elements) const override
    {
        return std::make_unique<Derived>(params(), elements, sampleScale());
    }
};

// A final model class of its travel times, whose legs may miss or not.
#define QUILLON_TFM_DELAY_MODEL(Name, mayMiss)                                                                         \
    class Name final : public ClonableDelayModel<Name>                                                                 \
    {                                                                                                                  \
    public:                                                                                                            \
        using ClonableDelayModel::ClonableDelayModel;                                                                  \
                                                                                                                       \
    protected:                                                                                                         \
        ElementTimes travelTimes(const QPointF &element, const QPointF &point) const override;                         \
        bool legsMayMiss() const override { return mayMiss; }                                                          \
    };
