#pragma once

#include "param/catalogue/inspectionsettingsentries.h" // base class

#include <QPointer>

// The option chosen for one device feature: the text of the first element
// of the feature selections whose name holds the feature key (names in
// alphabetical order, case-sensitive); empty while none does. It follows the
// selections as they change.
class FeatureSelectionText : public Parameter::InspectionFeatureSelectionText
{
    HMI_PARAM_TYPE(FeatureSelectionText, Parameter::InspectionFeatureSelectionText)

public:
    // The seven-character name part of the feature whose selection is shown.
    static const QString &featureKey();

    FeatureSelectionText(hmi::param::Param *parent, const QString &name, hmi::param::Param *selections);
    ~FeatureSelectionText() override;

    QString elementTypeName() const override { return typeName(); }
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    void follow();

    QPointer<hmi::param::Param> m_selections;
};
