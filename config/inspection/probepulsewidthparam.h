#pragma once

#include "param/catalogue/inspectionsettingsentries.h" // base class

#include <QPointer>

class ProbeConfig;
class ProbeList;

// The longest pulse among the configuration's probes of one channel kind,
// phased-array or conventional, which bounds the pulser voltage of those
// channels; 0 while the list holds no probe of that kind. It follows the
// pulse width of every probe of its kind, and the probes of the list as
// they come and go.
class ProbePulseWidthParam : public Parameter::InspectionProbePulseWidth
{
    HMI_PARAM_TYPE(ProbePulseWidthParam, Parameter::InspectionProbePulseWidth)

public:
    ProbePulseWidthParam(hmi::param::Param *parent, const QString &name, ProbeList *probes, bool phasedArray);
    ~ProbePulseWidthParam() override;

    QString elementTypeName() const override { return typeName(); }
    bool isPhasedArray() const { return m_phasedArray; }
    bool isOfKind(const ProbeConfig &probe) const;

    void watchedParamChanged(hmi::param::Param *source) override;

protected:
    bool recompute() override;

private:
    void watchPulseWidths();

    QPointer<ProbeList> m_probes;
    bool m_phasedArray;
};
