#pragma once

#include "config/views/viewparams.h"

#include "param/core/typedparamlist.h" // base class

namespace hmi {
namespace param {
class ParamFactory;
}
} // namespace hmi

// The view structures of a file: elements of the registered view structure
// types, created by type name, all over the view structure base, which is
// what callers reach them as.
class ViewList : public hmi::param::TypedParamList<ViewParams>
{
    // The type path keeps the plain list as the parent level.
    HMI_PARAM_TYPE(ViewList, hmi::param::ParamList)

public:
    ViewList(hmi::param::Param *parent, const QString &name);
    ~ViewList() override;

    QString elementTypeName() const override { return typeName(); }
    hmi::param::ParamFactory *elementFactory() const override;
};

// The registry of the view structures created by type name: the base view
// structure, the 2D data view structure and the 3D view structure. Every
// registry that re-creates view structures takes its creators from it.
hmi::param::ParamFactory &viewStructureTypes();

// The creators of the two view structures: a new structure under the parent
// with the name; a constructor that throws frees the allocation and passes
// the exception on.
hmi::param::Param *createDataViewParams(hmi::param::Param *parent, const QString &name);
hmi::param::Param *createView3DParams(hmi::param::Param *parent, const QString &name);
