#pragma once

#include "config/encoders/encodervalueleaf.h" // the window's unit holders convert as the encoders' lengths do
#include "config/extendedscan/extendedscanconfig.h"
#include "config/extendedscan/filemarkingleaf.h"
#include "config/memberunitholder.h" // the window's unit holders
#include "config/unitheldmember.h"

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/computedleaf.h"
#include "param/values/doubleleafphi.h"
#include "param/values/enumleaffamilies.h"

class FmcAcquisitionGroup;
class FmcBeamRecordTable;
class FmcElementRecordVector;
class FmcImageMatrix;
class FmcIndexedValueParam;
class FmcNormalisationFactors;
class FmcReconstructionItems;
class FmcSampleIndexTable;
class FmcTfmSetupNode;
class OwnerBoundIntNode;
struct FmcProbeRecord;
class PartDependentParam;
class ScanSubgroupBeta;
class TfmBox;
class TfmConfig;
class WindowOutline;

// The parameter structure of a scan recorded as full matrix capture: the
// extended scan structure with the TFM settings "tfm", the reception
// aperture and the elements it pairs, the recording window, the intermode
// and sensitivity settings, the reconstruction's pairs, normalisation and
// set-up, the current image, the reconstruction subgroup and a window
// inside the region of interest. Its members are children of the scan
// element, as the scan structure's are; its beam records, element records
// and sample count are its own variants of the scan structure's.
class FmcScanParams : public ExtendedScanConfig
{
public:
    // The window's start sits this share of the free room into the region,
    // and keeps this margin from the region's far end.
    static constexpr double windowPlacement = 0.5;
    static constexpr double windowMargin = 0.1;
    static constexpr double initialWindowExtent = 10.0;
    static constexpr double initialReferenceLevel = 1.0;
    // The sensitivity step K / B^v of exponent v.
    static constexpr double sensitivityNumerator = 1.0;
    static constexpr double sensitivityBase = 2.0;
    // The focal distance of every FMC scan record: the images focus
    // everywhere.
    static constexpr double recordFocalDistance = 0.0;

    // The bounds of the region of interest and the window's start.
    using RegionBound = hmi::param::ValueLeaf<hmi::param::RealKindS>;

    // Editable only while the modes are combined. Its edits mark the file
    // modified.
    class IntermodeOperation : public FileMarkingLeaf<hmi::param::EnumParam<TwoWayChoiceO>>
    {
        HMI_PARAM_TYPE(IntermodeOperation, FileMarkingLeaf<hmi::param::EnumParam<TwoWayChoiceO>>)

    public:
        IntermodeOperation(hmi::param::Param *parent, const QString &name, TfmConfig *tfm);
        ~IntermodeOperation() override;
        QString elementTypeName() const override { return typeName(); }
        QString displayName() const override;
        bool isEditable() const override;

    private:
        TfmConfig *m_tfm;
    };

    // The exponent of the amplitude normalisation. The two largest values
    // are offered only while the modes are combined without an operation.
    // Its edits mark the file modified.
    class NormalisationExponent : public FileMarkingLeaf<hmi::param::LeafParam<SevenWayChoiceB>>
    {
        HMI_PARAM_TYPE(NormalisationExponent, FileMarkingLeaf<hmi::param::LeafParam<SevenWayChoiceB>>)

    public:
        NormalisationExponent(hmi::param::Param *parent, const QString &name, FmcScanParams *scan);
        ~NormalisationExponent() override;
        QString elementTypeName() const override { return typeName(); }
        QString displayName() const override;
        unsigned version() const override { return 2; }
        hmi::param::NamedValueList allowedValues(bool filter) const override;
        // Version 1 stored the normalisation by name.
        void readXml(const QDomElement &element) override;

    private:
        FmcScanParams *m_scan;
    };

    // Set to 0 while the intermode operation is 1, and back to the value it
    // had when the operation returns to 0. Its edits mark the file modified.
    class IntermodeThreshold : public FileMarkingLeaf<PercentLeaf>
    {
        HMI_PARAM_TYPE(IntermodeThreshold, FileMarkingLeaf<PercentLeaf>)

    public:
        IntermodeThreshold(hmi::param::Param *parent, const QString &name, IntermodeOperation *operation);
        ~IntermodeThreshold() override;
        QString elementTypeName() const override { return typeName(); }
        QString displayName() const override;
        void watchedParamChanged(hmi::param::Param *source) override;

    private:
        IntermodeOperation *m_operation;
        double m_remembered = 0.0;
    };

    // Back to 0 whenever the part-dependent state changes to anything but
    // its fourth value.
    class PartFollowerValue : public DoubleLeafPhi
    {
        HMI_PARAM_TYPE(PartFollowerValue, DoubleLeafPhi)

    public:
        PartFollowerValue(hmi::param::Param *parent, const QString &name, PartDependentParam *state);
        ~PartFollowerValue() override;
        QString elementTypeName() const override { return typeName(); }
        QString displayName() const override;
        void watchedParamChanged(hmi::param::Param *source) override;

    private:
        PartDependentParam *m_state;
    };

    // The columns or the rows of the TFM grid, counted again when the
    // region's range or step along that axis changes. Enabled in an FMC
    // scan.
    class GridPointCount : public hmi::param::ComputedLeaf<int>
    {
        HMI_PARAM_TYPE(GridPointCount, hmi::param::ComputedLeaf<int>)

    public:
        // depth: the rows, else the columns.
        GridPointCount(hmi::param::Param *parent, const QString &name, FmcScanParams *scan, bool depth);
        ~GridPointCount() override;
        QString elementTypeName() const override { return typeName(); }
        QString displayName() const override;
        bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;

    protected:
        // A range or step that cannot be counted counts no point.
        bool recompute() override;

    private:
        FmcScanParams *m_scan;
        bool m_depth;
    };

    // The level the image's amplitudes are referred to.
    QUILLON_NESTED_CATALOGUE_CLASS(FmcScanParams, ReferenceLevel, DoubleLeafPhi,
                                   QUILLON_LABEL("Reference amplitude level")
                                       QUILLON_DEFAULT(FmcScanParams::initialReferenceLevel))

    // A length of the window, edited through its unit holder.
    using WindowLength = UnitHeldMember<LengthLeaf, EncoderLengthConversion>;

    QUILLON_NESTED_CATALOGUE_CLASS(FmcScanParams, WindowExtent, WindowLength,
                                   QUILLON_LABEL("Window extent") QUILLON_DEFAULT(FmcScanParams::initialWindowExtent))

    // The start of the window along one axis of the region of interest: it
    // stays between the region's start and its end less the margin, and
    // takes its default again whenever the region's bounds change. It is
    // edited through its unit holder.
    class WindowStart : public RegionBound
    {
        HMI_PARAM_TYPE(WindowStart, RegionBound)

    public:
        using UnitHolder = MemberUnitHolder<RegionBound, EncoderLengthConversion>;

        WindowStart(hmi::param::Param *parent, const QString &name, RegionBound *regionStart, RegionBound *regionEnd,
                    WindowExtent *extent);
        ~WindowStart() override;
        QString elementTypeName() const override { return typeName(); }
        QString displayName() const override;
        double defaultValue() const override;
        double minimum() const override;
        double maximum() const override;
        void watchedParamChanged(hmi::param::Param *source) override;

        UnitHolder *unitHolder() const { return static_cast<UnitHolder *>(traits()); }

    private:
        RegionBound *m_regionStart;
        RegionBound *m_regionEnd;
        WindowExtent *m_extent;
    };

    explicit FmcScanParams(KindTaggedNode *element);
    ~FmcScanParams() override;

    // The scan structure's record with what the reconstruction needs: the
    // focalisation code, a fixed focus, the part's thickness and the
    // transmitting wedge's velocity. Unlike the extended structure's record
    // it does not need the focusing members to be valid.
    bool fillScanRecord(ScanRecord &record) override;
    // The scan record with the part's velocities, and the records of the
    // transmitting and the receiving probe; false while a record cannot
    // be filled or a probe reference does not resolve.
    bool fillRecords(ScanRecord &record, FmcProbeRecord &transmitting, FmcProbeRecord &receiving);

    TfmConfig *tfm() const { return m_tfm; }
    OwnerBoundIntNode *receptionAperture() const { return m_aperture; }
    FmcAcquisitionGroup *acquisitionSetup() const { return m_acquisition; }
    FmcSampleIndexTable *gateTable() const { return m_gateTable; }
    FmcReconstructionItems *reconstructionItems() const { return m_items; }
    FmcNormalisationFactors *normalisationFactors() const { return m_factors; }
    FmcTfmSetupNode *tfmSetup() const { return m_setup; }
    FmcImageMatrix *imageMatrix() const { return m_image; }
    FmcBeamRecordTable *fmcBeamRecords() const { return m_beamTable; }
    FmcElementRecordVector *elementRecords() const { return m_elementRecords; }
    GridPointCount *depthPointCount() const { return m_depthPoints; }
    GridPointCount *indexPointCount() const { return m_indexPoints; }
    ScanSubgroupBeta *reconstructionSubgroup() const { return m_subgroup; }
    IntermodeOperation *intermodeOperation() const { return m_operation; }
    NormalisationExponent *normalisationExponent() const { return m_exponent; }
    IntermodeThreshold *intermodeThreshold() const { return m_threshold; }
    PartDependentParam *partDependentState() const { return m_partState; }
    PartFollowerValue *partFollowerValue() const { return m_partFollower; }
    ReferenceLevel *referenceLevel() const { return m_reference; }
    WindowExtent *depthWindowExtent() const { return m_depthExtent; }
    WindowStart *depthWindowStart() const { return m_depthStart; }
    WindowExtent *indexWindowExtent() const { return m_indexExtent; }
    WindowStart *indexWindowStart() const { return m_indexStart; }
    WindowOutline *windowOutline() const { return m_outline; }
    FmcIndexedValueParam *recordedDepths() const { return m_recordedDepths; }

    // K / B^v, v the normalisation exponent.
    double sensitivityStep() const;
    // The depth of sample index n at the scan's velocity and sampling rate,
    // both brought up to date first (fmcSampleDepth).
    double scaledIndexValue(int n) const;
    // The TFM grid's columns and rows, the grid brought up to date first.
    int tfmComputedCountFirst() const;
    int tfmComputedCountSecond() const;
    // The TFM grid, brought up to date first.
    TfmBox refreshedComputedData() const;
    // The recording window's span, and its largest and smallest opening;
    // brought up to date first.
    int gateSpan() const;
    int largestGateStart() const;
    int smallestGateStart() const;
    // The mean coverage value of the reconstruction's items.
    double averageOfComputedItems() const;

private:
    TfmConfig *m_tfm;
    OwnerBoundIntNode *m_aperture;
    FmcAcquisitionGroup *m_acquisition;
    FmcSampleIndexTable *m_gateTable;
    FmcReconstructionItems *m_items;
    FmcNormalisationFactors *m_factors;
    FmcTfmSetupNode *m_setup;
    FmcImageMatrix *m_image;
    FmcBeamRecordTable *m_beamTable;
    FmcElementRecordVector *m_elementRecords;
    IntermodeOperation *m_operation;
    NormalisationExponent *m_exponent;
    IntermodeThreshold *m_threshold;
    GridPointCount *m_depthPoints;
    GridPointCount *m_indexPoints;
    PartDependentParam *m_partState;
    PartFollowerValue *m_partFollower;
    ReferenceLevel *m_reference;
    WindowExtent *m_depthExtent;
    WindowStart *m_depthStart;
    WindowExtent *m_indexExtent;
    WindowStart *m_indexStart;
    WindowOutline *m_outline;
    ScanSubgroupBeta *m_subgroup;
    FmcIndexedValueParam *m_recordedDepths;
};
