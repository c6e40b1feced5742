#include "config/part/weldlist.h"

#include "config/part/quadgroups.h"

#include "param/core/creatorregistration.h"

namespace {

template <typename T>
void registerWeld(hmi::param::ParamFactory &factory)
{
    factory.registerCreator(T::typeName(), &hmi::param::createParam<T>);
}

// The weld classes only: a stored weld of another type is refused.
hmi::param::ParamFactory &weldTypes()
{
    static hmi::param::ParamFactory *const factory = [] {
        auto *made = new hmi::param::CreatorRegistration<QuadGroupBase>;
        registerWeld<QuadGroupAlpha>(*made);
        registerWeld<QuadGroupAlphaX>(*made);
        registerWeld<QuadGroupAlphaY>(*made);
        registerWeld<QuadGroupAlphaZ>(*made);
        registerWeld<QuadGroupBeta>(*made);
        registerWeld<QuadGroupBetaW>(*made);
        registerWeld<QuadGroupBetaY>(*made);
        registerWeld<QuadGroupBetaZ>(*made);
        registerWeld<QuadGroupBetaX>(*made);
        return made;
    }();
    return *factory;
}

} // namespace

WeldList::WeldList(hmi::param::Param *parent, const QString &name)
    : ParamList(parent, name, 0, 1)
{
}

WeldList::~WeldList() = default;

hmi::param::ParamFactory *WeldList::elementFactory() const
{
    return &weldTypes();
}

QString WeldList::defaultElementTypeName() const
{
    return QuadGroupBase::typeName();
}
