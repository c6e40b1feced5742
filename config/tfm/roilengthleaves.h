#pragma once

#include "config/tfm/roilengthleaf.h" // base class

#include <QPointer>

// The six lengths of the region of interest of a TFM image: its index range
// from the receiving probe's active elements, the grid steps from the
// wavelength, and its depth range from the step to the part's thickness.
// Each keeps the others' bounds: the ranges stay at least the group's gap
// wide, the depth starts no shallower than one step, and a bound that
// moves draws the member back inside it.

class RoiMinIndexLeaf final : public RoiLengthLeaf<TfmConfig::RoiMinIndex>
{
public:
    RoiMinIndexLeaf(TfmConfig *group, const QString &name, ScanConfig *owner, int attributeWord, int flags);
    ~RoiMinIndexLeaf() override;

    // Where the receiving probe's first active element starts.
    double defaultValue() const override;
    double maximum() const override;
};

class RoiMaxIndexLeaf final : public RoiLengthLeaf<TfmConfig::RoiMaxIndex>
{
public:
    RoiMaxIndexLeaf(TfmConfig *group, const QString &name, ScanConfig *owner, int attributeWord, int flags);
    ~RoiMaxIndexLeaf() override;

    // Where the receiving probe's last active element ends.
    double defaultValue() const override;
    double minimum() const override;
};

// A grid step: a quarter of the wavelength of the transmitting probe's
// frequency in the scan's sound velocity, rounded to a tenth, is its default
// and its largest value; a change of either lowers a larger step to it.
template <typename Catalogue>
class RoiResolutionLeaf final : public RoiLengthLeaf<Catalogue>
{
public:
    RoiResolutionLeaf(TfmConfig *group, const QString &name, ScanConfig *owner, int attributeWord, int flags);
    ~RoiResolutionLeaf() override;

    double defaultValue() const override;
    void watchedParamChanged(hmi::param::Param *source) override;

    // Stores the step the grid counts and places its points on. The leaf
    // takes a step with a third decimal, read from a file, for that step
    // rounded, and would keep the longer one; readers of the stored value
    // then take the grid's.
    bool storeGridStep(double step)
    {
        hmi::param::ParamLocker locker;
        hmi::param::markOwningFileModified(this);
        return this->storeWithoutMarking(step);
    }

private:
    // The scan's members may go before the group does.
    QPointer<hmi::param::ParamRef> m_transmitter;
};

using RoiIndexResolutionLeaf = RoiResolutionLeaf<TfmConfig::IndexResolution>;
using RoiDepthResolutionLeaf = RoiResolutionLeaf<TfmConfig::DepthResolution>;

class RoiMinDepthLeaf final : public RoiLengthLeaf<TfmConfig::RoiMinDepth>
{
public:
    RoiMinDepthLeaf(TfmConfig *group, const QString &name, ScanConfig *owner, int attributeWord, int flags);
    ~RoiMinDepthLeaf() override;

    // One depth step, also the least value.
    double defaultValue() const override;
    double minimum() const override;
    double maximum() const override;
    void watchedParamChanged(hmi::param::Param *source) override;
};

class RoiMaxDepthLeaf final : public RoiLengthLeaf<TfmConfig::RoiMaxDepth>
{
public:
    // Watches the depth start both ways, the active modes and, in a
    // configuration without recorded data, the part's thickness.
    RoiMaxDepthLeaf(TfmConfig *group, const QString &name, ScanConfig *owner, int attributeWord, int flags);
    ~RoiMaxDepthLeaf() override;

    // The part's thickness.
    double defaultValue() const override;
    double minimum() const override;
    // The thickness, or for one direct mode alone the thickness times the
    // group's direct-mode factor; no limit outside a configuration.
    double maximum() const override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    hmi::param::Param *m_thickness = nullptr;
};
