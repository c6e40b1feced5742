#pragma once

#include "param/core/typepath.h"
#include "param/enums/analysisstate.h"
#include "param/enums/enumleafinstances.h"

// The analysis state of an open file: any state but StoppedAnalysisState
// turns the validation of the file's pending changes on, StoppedAnalysisState
// turns it off. A change away from it is valid only while the whole
// configuration is valid, and the state of the local device re-evaluates it.
class AnalysisStateLeaf : public hmi::param::EnumLeaf<FourWayChoiceM>
{
    HMI_PARAM_TYPE(AnalysisStateLeaf, hmi::param::EnumLeaf<FourWayChoiceM>)

public:
    // Starts stopped, the file's validation off; the parent is the configuration
    // root, whose parent is the file.
    AnalysisStateLeaf(hmi::param::Param *parent, const QString &name);

    bool setValue(const FourWayChoiceM &value) override;
    void reject() override;
    int preValidate(QString *message) override;
    // Validated again at the end of the transaction.
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    void applyValidationState(FourWayChoiceM value);
};
