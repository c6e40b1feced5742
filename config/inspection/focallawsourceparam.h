#pragma once

#include "param/catalogue/inspectionsettingsentries.h" // the row
#include "param/core/typepath.h"

#include <QPointer>

// Where the scans' focal laws come from: computed (0), custom laws from a
// law file of the inspection (1), or laws from an ESBT file imported into
// each scan (2). The two imported sources are offered only while some scan
// of the configuration has kind 0, 1 or 6; when the scans change so that
// none has, the source goes back to computed laws.
class FocalLawSourceParam : public Parameter::InspectionFocalLawsSource
{
    HMI_PARAM_TYPE(FocalLawSourceParam, Parameter::InspectionFocalLawsSource)

public:
    static constexpr unsigned kComputedLaws = 0;
    static constexpr unsigned kCustomLaws = 1;
    static constexpr unsigned kScanImportedLaws = 2;

    FocalLawSourceParam(hmi::param::Param *parent, const QString &name, hmi::param::Param *scans);
    ~FocalLawSourceParam() override;

    hmi::param::NamedValueList allowedValues(bool filter) const override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    bool customLawsAllowed() const;

    QPointer<hmi::param::Param> m_scans;
};
