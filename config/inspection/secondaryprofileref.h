#pragma once

#include "param/core/paramref.h" // base class
#include "param/core/typepath.h"

#include <QPointer>

class AcquisitionDataFlag;

// The folder profile of a configuration: a reference into the local
// device's folder list, designating its data folder by default. Whenever
// the file's recorded-data flag changes it goes back to the data folder. A
// file with recorded data is valid whatever it designates.
class SecondaryProfileRef : public hmi::param::ParamRef
{
    HMI_PARAM_TYPE(SecondaryProfileRef, hmi::param::ParamRef)

public:
    SecondaryProfileRef(hmi::param::Param *parent, const QString &name, AcquisitionDataFlag *acquisitionData);
    ~SecondaryProfileRef() override;

    // The name of the data folder entry.
    static const QString &defaultName();

    // Without a list to designate from (a tree without its device list)
    // a name is not taken.
    bool setValue(const QString &value) override;
    void watchedParamChanged(hmi::param::Param *source) override;
    int preValidate(QString *message) override;

private:
    QPointer<AcquisitionDataFlag> m_acquisitionData;
};
