#pragma once

#include "param/core/typepath.h"
#include "param/enums/enumleafinstances.h"
#include "param/enums/schemaenumtypes.h"

// The analysis state of an open file (0 to 3): any state but 0 turns the
// validation of the file's pending changes on, 0 turns it off. A change away
// from 0 is valid only while the whole configuration is valid, and the
// state of the local device re-evaluates it.
class AnalysisStateLeaf : public hmi::param::EnumLeaf<FourWayChoiceM>
{
    HMI_PARAM_TYPE(AnalysisStateLeaf, hmi::param::EnumLeaf<FourWayChoiceM>)

public:
    // Starts at 0, the file's validation off; the parent is the configuration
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
