#pragma once

// The computed members of a scan that follow from its range, its sampling
// and its pulse rate, one row each. Each reads its owning scan's members by
// name; the scan registers their inputs. Lengths are in millimetres, times
// in microseconds, rates in hertz (scanunits.h).

#include "config/scan/scanformulamember.h"    // base template
#include "param/catalogue/catalogueparents.h" // the computed leaf classes
#include "param/enums/enumtypes.h"            // SixWayChoiceD
#include "param/values/realvalueleaves.h"     // RealKindF

#define QUILLON_SCAN_FORMULA(Name, Base)                                                                               \
    class Name : public ScanFormulaMember<Base>                                                                        \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Name, ScanFormulaMember<Base>)                                                                  \
                                                                                                                       \
    public:                                                                                                            \
        using ScanFormulaMember<Base>::ScanFormulaMember;                                                              \
        ~Name() override;                                                                                              \
        QString elementTypeName() const override { return typeName(); }                                                \
                                                                                                                       \
    protected:                                                                                                         \
        bool recompute() override;                                                                                     \
    };

using ScanSamplesPerMmParent = hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindF>>;

// computedIntA: the first choice of the set intSettingB holds (bit n for
// choice n) while intSettingA is 0 and the scan is not of kind 4, else 0;
// a set without any of the six choices cannot be read.
QUILLON_SCAN_FORMULA(ScanSetChoice, hmi::param::ComputedLeaf<SixWayChoiceD>)
// samplingRate: the frequency that acquisitionFreqSelect chooses.
QUILLON_SCAN_FORMULA(ScanSamplingRate, ComputedDoubleLeafEcho)
// roundTripStop and roundTripRange: twice stopPath and twice rangePath.
QUILLON_SCAN_FORMULA(ScanRoundTripStop, ComputedDoubleLeafBravo)
QUILLON_SCAN_FORMULA(ScanRoundTripRange, ComputedDoubleLeafBravo)
// autoSubSamplingFactor: 1 for kind 5; else the largest power of two that
// keeps the samples per millimetre of dependentCount at the automatic
// density, raised until the sub-sampled count fits the maximum of
// amplitudesPerBeamPulser, the search stopping at 128.
QUILLON_SCAN_FORMULA(ScanComputedIntParamF, hmi::param::ComputedLeaf<int>)
// effectiveSubSamplingFactor: the automatic factor for selector 8, 2 to the
// power of a selector below 8, else 0.
QUILLON_SCAN_FORMULA(ScanComputedIntParamG, hmi::param::ComputedLeaf<int>)
// computedIntH: the samples of a beam as stored; the depth points of the
// TFM grid for kind 5.
QUILLON_SCAN_FORMULA(ScanComputedIntParamH, hmi::param::ComputedLeaf<int>)
// computedIntI: the samples of a beam at the full rate.
QUILLON_SCAN_FORMULA(ScanComputedIntParamI, hmi::param::ComputedLeaf<int>)
// samplesPerMm: amplitudesPerBeamPulser over rangePath, 0 without a range;
// for kind 5 the TFM grid's depth points over its depth.
QUILLON_SCAN_FORMULA(ScanSamplesPerMm, ScanSamplesPerMmParent)
// dataBlockSize: the bytes of the scan's block in a recorded frame.
QUILLON_SCAN_FORMULA(ScanComputedDoubleParamL, ComputedDoubleLeafTheta)
// repetitionPeriod: one pulse period per beam and per repetition; 0 while
// the pulse rate is not above 0.
QUILLON_SCAN_FORMULA(ScanComputedDoubleParamT, ComputedDoubleLeafCharlie)
// computedValueD: the gain above gainRef.
QUILLON_SCAN_FORMULA(ScanGainAboveReference, hmi::param::ComputedLeaf<double>)
// computedTextA: the gain above the reference, the reference, and a marker
// while valueSettingA offsets the gain.
QUILLON_SCAN_FORMULA(ScanGainText, ComputedTextLeaf)
// computedFlagC: whether an amplitude correction is on: the TCG group's
// peak switch, both the main and the linear flag of the DAC group, or the
// DGS group's switch with its split; the same tests that choose the scan's
// selected processing node.
QUILLON_SCAN_FORMULA(ScanCorrectionFlag, ComputedFlagLeaf)

#undef QUILLON_SCAN_FORMULA

namespace scanformulas {

// The frequency in hertz of a value of acquisitionFreqSelect: the fastest
// first, each half the one before; 0 outside the six values.
double samplingRateOf(int choice);
// The sample count of a range: the whole number of samples, one sample in every factor, over the round trip
// of the range at the velocity, plus one, raised to a multiple of four. 0,
// and false, while the factor, the velocity or the rate is 0.
bool sampleCount(double samplingRate, unsigned int factor, double velocity, double range, unsigned int &count);

} // namespace scanformulas
