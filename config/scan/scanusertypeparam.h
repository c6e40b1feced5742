#pragma once

#include "param/enums/scanusertype.h"  // the user types its callers compare
#include "param/values/computedleaf.h" // base template
#include "param/values/enumleaffamilies.h"

class ScanConfig;

// The scan type the user chooses, 0 to 10: each value stands for one triple
// of the scan's kind, its separate-receiver flag and its kind variant flag,
// and is read back from them. Writing a value writes its triple; a value of
// another kind replaces the scan element.
class ScanUserTypeParam : public hmi::param::ComputedLeaf<ElevenWayChoice>
{
    HMI_PARAM_TYPE(ScanUserTypeParam, hmi::param::ComputedLeaf<ElevenWayChoice>)

public:
    struct Triple
    {
        int kind;
        bool separateRxProbe;
        bool kindVariant;
    };
    static constexpr int valueCount = 11;

    ScanUserTypeParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~ScanUserTypeParam() override;

    QString elementTypeName() const override { return typeName(); }

    // True when any of the three members changed. A value outside 0 to 10 is
    // logged and writes nothing. When the kind changes the scan element, this
    // member with it, is replaced: re-fetch the scan's members afterwards.
    bool setValue(const ElevenWayChoice &userType) override;

    // Whether the instrument and the scan's probes let the user choose the
    // value. Not the test of the value the scan holds: that one is read from
    // the scan's structure, which a document may hold for any instrument.
    bool isAllowed(const ElevenWayChoice &userType) const;
    // The values in rising order, filtered by isAllowed when asked;
    // FmcScanUserType is never offered.
    hmi::param::NamedValueList allowedValues(bool filter) const override;

    // The triple of a user type; the caller checks the range.
    static Triple tripleOf(int userType);

protected:
    // The user type of the scan's triple; false for a triple no user type has.
    bool recompute() override;

private:
    ScanConfig *m_scan;
};
