#pragma once

#include "param/catalogue/inspectionsettingsentries.h" // the row
#include "param/core/typepath.h"

#include <QList>
#include <QPointer>

class BlobNode;

// The law file of the custom focal laws, enabled only while the laws come
// from a file. When the source turns to anything else, the file name goes
// back to the empty-file text and both law data blocks are emptied.
class FocalLawFilenameParam : public Parameter::InspectionCustomFocalLawsFilename
{
    HMI_PARAM_TYPE(FocalLawFilenameParam, Parameter::InspectionCustomFocalLawsFilename)

public:
    // The name shown while no law file is chosen.
    static const QString &emptyFileText();

    FocalLawFilenameParam(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *source);
    ~FocalLawFilenameParam() override;

    // A law data block emptied with the name; the blocks come after the
    // name in the section.
    void addLawData(BlobNode *data);

    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    QPointer<hmi::param::Leaf> m_source;
    QList<QPointer<BlobNode>> m_lawData;
};
