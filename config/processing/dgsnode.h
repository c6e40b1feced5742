#pragma once

#include "config/processing/processingnodewithresult.h" // base class

class DgsEvaluator;

// The DGS node of a scan, built right after its DGS settings: one DGS curve
// per beam, rebuilt whenever the registration level really changes or the
// scan's velocity does, and refitted as the other settings change.
class DgsNode : public ProcessingNodeWithResult
{
    Q_OBJECT
    HMI_PARAM_TYPE(DgsNode, ProcessingNodeWithResult)

public:
    // The parent is the scan element, which holds the DGS settings already.
    DgsNode(hmi::param::Param *parent, const QString &name);
    ~DgsNode() override;

    QString elementTypeName() const override { return typeName(); }

    void update() override;
    void onParameterChanged(hmi::param::Param *source) override;

    // A level equal to the stored one (within the tolerance) changes
    // nothing; another is stored and every curve is rebuilt.
    void setRegistrationLevel(double level);
    double registrationLevel() const { return m_registrationLevel; }
    // Every cached curve that is still alive is rebuilt.
    void rebuildAllCurves();

    QSharedPointer<DgsEvaluator> evaluator() const;

private:
    hmi::param::Param *m_velocity = nullptr;
    double m_registrationLevel = 0.0;
};
