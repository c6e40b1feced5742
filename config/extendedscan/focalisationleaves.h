#pragma once

#include "config/extendedscan/extendedscancontext.h"
#include "config/extendedscan/filemarkingleaf.h"

#include "param/catalogue/catalogueparents.h" // the flag leaf
#include "param/enums/enumleafinstances.h"    // the gate-mode family
#include "param/enums/thinenumleaves.h"
#include "param/values/scantfmchoices.h" // the focalisation family

// The focalisation of an extended scan, codes 0 to 5. Which codes a scan
// takes depends on its kind, its probe pair and its curved-part flag; when
// what it watches changes and the code is no longer allowed, the leaf goes
// back to the default the scan gives it then. An edit marks the open file
// modified.
class FileBoundChoiceLeaf : public FileMarkingLeaf<hmi::param::LeafParam<SixWayChoiceB>>
{
    HMI_PARAM_TYPE(FileBoundChoiceLeaf, FileMarkingLeaf<hmi::param::LeafParam<SixWayChoiceB>>)

public:
    // Starts with the scan's default, stored as a change.
    FileBoundChoiceLeaf(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan);
    ~FileBoundChoiceLeaf() override;

    // 2 for scans of kind 1 or 6, else 1.
    SixWayChoiceB defaultValue() const override;
    bool accept(const SixWayChoiceB &value) const override;
    // Code 3 on a curved part and code 4 elsewhere are refused in words of
    // their own before the generic check.
    int preValidate(QString *message) override;
    // Not while the scan fires an imported sequence.
    bool isEditable() const override;
    void watchedParamChanged(hmi::param::Param *source) override;
    // By value name; one the scan does not take reads as the default.
    void readXml(const QDomElement &element) override;

    // The focalisation tests of the scan structure.
    bool holds(int code) const { return int(value()) == code; }

private:
    const ExtendedScanContext *m_scan;
};

// The gate mode of the sensitivity calibration: 0 and 2 measure in depth,
// 1 in sound path; scans of kind 6 start in depth.
class SensitivityGateModeLeaf : public hmi::param::EnumParam<ThreeWayChoiceR>
{
    HMI_PARAM_TYPE(SensitivityGateModeLeaf, hmi::param::EnumParam<ThreeWayChoiceR>)

public:
    SensitivityGateModeLeaf(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan);
    ~SensitivityGateModeLeaf() override;

    ThreeWayChoiceR defaultValue() const override;
    // By value name; an unknown one reads as the default.
    void readXml(const QDomElement &element) override;

private:
    const ExtendedScanContext *m_scan;
};

// The gate mode of the wedge-delay calibration: 0 and 2 measure in depth,
// 1 in sound path. A curved part refuses 0; when the part becomes curved the
// leaf takes 1.
class WedgeDelayGateModeLeaf : public hmi::param::EnumParam<ThreeWayChoiceR>
{
    HMI_PARAM_TYPE(WedgeDelayGateModeLeaf, hmi::param::EnumParam<ThreeWayChoiceR>)

public:
    WedgeDelayGateModeLeaf(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan);
    ~WedgeDelayGateModeLeaf() override;

    ThreeWayChoiceR defaultValue() const override { return ThreeWayChoiceR(1); }
    bool accept(const ThreeWayChoiceR &value) const override;
    void watchedParamChanged(hmi::param::Param *source) override;
    // By value name; one the part does not take reads as the default.
    void readXml(const QDomElement &element) override;

private:
    const ExtendedScanContext *m_scan;
};

// Whether the scan fires its two probes as a dual array: by default while
// it has a probe pair whose wedges both have a roof angle. The default is
// worked out again, and taken, when what the leaf watches changes; an edit
// marks the open file modified.
class DualArrayModeLeaf : public FileMarkingLeaf<FlagLeaf>
{
    HMI_PARAM_TYPE(DualArrayModeLeaf, FileMarkingLeaf<FlagLeaf>)

public:
    DualArrayModeLeaf(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan);
    ~DualArrayModeLeaf() override;

    bool defaultValue() const override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    const ExtendedScanContext *m_scan;
};

// The focal distance of an extended scan, a length. Editable as the
// focalisation is; an edit marks the open file modified.
class FocalDistanceLeaf : public FileMarkingLeaf<LengthLeaf>
{
    HMI_PARAM_TYPE(FocalDistanceLeaf, FileMarkingLeaf<LengthLeaf>)

public:
    static constexpr double initialDistance = 20.0;

    FocalDistanceLeaf(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan);
    ~FocalDistanceLeaf() override;

    double defaultValue() const override { return initialDistance; }
    bool isEditable() const override;

private:
    const ExtendedScanContext *m_scan;
};
