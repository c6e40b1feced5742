#pragma once

#include "param/core/typepath.h"
#include "param/values/stringleaf.h" // base class

class ScanConfig;

// The name of the ESBT law file imported into the scan. The import sets it;
// it is offered only while the inspection takes its laws from imported ESBT
// files and a file has been imported. A stored name is read back whether it
// is offered or not.
class EsbtFilenameParam : public StringLeaf
{
    HMI_PARAM_TYPE(EsbtFilenameParam, StringLeaf)

public:
    EsbtFilenameParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~EsbtFilenameParam() override;

    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    void readXml(const QDomElement &element) override;

private:
    ScanConfig *m_scan;
};
