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
    int structureKind() const override { return View3DStructure; }

    View3DOptions *options() const { return m_options; }

    // What the 3D scene reads of the node it is given: the options of a 3D
    // view structure, and one option of them by key; null for a node that
    // is no 3D view structure or an option that does not exist.
    static View3DOptions *optionsOf(const hmi::param::Param *node);
    static hmi::param::Leaf *optionOf(const hmi::param::Param *node, const QString &key);

private:
    View3DOptions *m_options;
};
