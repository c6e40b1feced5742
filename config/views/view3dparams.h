#pragma once

#include "config/views/viewparams.h"

class View3DOptions;

// The structure of the 3D part view: the base's members and the options.
class View3DParams : public ViewParams
{
    HMI_PARAM_TYPE(View3DParams, ViewParams)

public:
    View3DParams(hmi::param::Param *parent, const QString &name);
    ~View3DParams() override;

    QString elementTypeName() const override { return typeName(); }
    int structureKind() const override { return View3DKind; }

    View3DOptions *options() const { return m_options; }

private:
    View3DOptions *m_options;
};
