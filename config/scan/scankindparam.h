#pragma once

#include "config/scan/scanconfig.h" // base class

#include "param/enums/scankind.h" // the undetermined kind

// The kind of a scan, 0 to 6, read from the class of the scan element that
// holds the structure; 7 while the element cannot tell it yet, which is never
// cached. Writing another kind replaces the scan element in its list by one
// of the type registered for that kind.
class ScanKindParam : public ScanConfig::ComputedScanKind
{
    HMI_PARAM_TYPE(ScanKindParam, ScanConfig::ComputedScanKind)

public:
    // The kind an element answers while it cannot tell its own.
    static constexpr int undetermined = UndeterminedScanKind;

    using ComputedScanKind::ComputedScanKind;
    ~ScanKindParam() override;

    QString elementTypeName() const override { return typeName(); }

    // The kind, brought up to date first; 7 while undetermined. Not the
    // node's kind: the member is a value leaf whatever the scan's kind.
    int currentKind() const;

    // Replaces the scan element by one of the kind's registered type,
    // keeping its place, name and the settings of the same names. False
    // for the current kind, while another transaction holds the member or it
    // is being destroyed, and for a replacement that fails (a kind outside 0
    // to 6 among them: logged, the element stays). The member is gone after
    // a true answer.
    bool setKind(const int &kind);

    // The registered type name of a kind's scan element; HException code 5
    // for a kind outside 0 to 6.
    static QString typeNameOfKind(int kind);

protected:
    bool recompute() override;
};
