#pragma once

#include "param/catalogue/catalogueparents.h" // ComputedFlagLeaf
#include "param/core/typepath.h"

#include <QPointer>

class AnalysisStateLeaf;
class SecondaryProfileRef;

// Whether the configuration's folder profile holds a folder: the negation
// of the folder entry's emptiness, followed wherever the reference points.
// While the file's analysis state changes to 3 in a transaction, a profile
// without a folder makes the configuration invalid.
class SecondaryProfileFlag : public ComputedFlagLeaf
{
    HMI_PARAM_TYPE(SecondaryProfileFlag, ComputedFlagLeaf)

public:
    // The analysis state whose change asks for a folder.
    static constexpr int kStateNeedingFolder = 3;

    SecondaryProfileFlag(hmi::param::Param *parent, const QString &name, SecondaryProfileRef *profile,
                         AnalysisStateLeaf *analysisState);
    ~SecondaryProfileFlag() override;

    int preValidate(QString *message) override;

protected:
    bool recompute() override;

private:
    QPointer<SecondaryProfileRef> m_profile;
    QPointer<AnalysisStateLeaf> m_analysisState;
};
