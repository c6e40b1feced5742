#pragma once

#include "config/extendedscan/extendedscancontext.h"

#include "param/enums/enumleafinstances.h" // the gate-mode family
#include "param/enums/thinenumleaves.h"
#include "param/values/scantfmchoices.h" // the focalisation family

// The focalisation of an extended scan, codes 0 to 5. Which codes a scan
// takes depends on its kind, its probe pair and its curved-part flag; when
// what it watches changes and the code is no longer allowed, the leaf goes
// back to the default the scan gives it then.
class FileBoundChoiceLeaf : public hmi::param::LeafParam<SixWayChoiceB>
{
    HMI_PARAM_TYPE(FileBoundChoiceLeaf, hmi::param::LeafParam<SixWayChoiceB>)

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

    // The focalisation tests of the scan structure.
    bool holds(int code) const { return int(value()) == code; }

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

private:
    const ExtendedScanContext *m_scan;
};
