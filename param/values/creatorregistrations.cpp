/*
 * Keeps one factory object for each class named in QUILLON_CREATOR_REGISTRATIONS, which
 * creatorRegistration hands out by type.
 */
#include "param/values/creatorregistrations.h"

#include "param/catalogue/cursorentries.h"
#include "param/catalogue/processinggroup.h"
#include "param/catalogue/smallregisterednodealpha.h"
#include "param/catalogue/viewlayerentries.h"
#include "param/core/creatorregistration.h"
#include "param/core/paramlist.h"
#include "param/values/creatableclassa.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/realvalueleaves.h"

namespace hmi {
namespace param {

// Lists made by a factory take the NoLimit argument here. The specialisation must be declared
// before anything instantiates the generic createParam for ParamList.
template <>
Param *createParam<ParamList>(Param *parent, const QString &name)
{
    return new ParamList(parent, name, 0, ParamList::NoLimit);
}

namespace {

// Made during static initialisation and never destroyed: lists may create
// elements until the very end.
template <typename T>
ParamFactory *const g_creatorRegistration = new CreatorRegistration<T>;

} // namespace

template <typename T>
ParamFactory *creatorRegistration()
{
    return g_creatorRegistration<T>;
}

#define QUILLON_MAKE_CREATOR_REGISTRATION(Class) template ParamFactory *creatorRegistration<Class>();

// The template's body stands in this file, so a class absent from the list has no definition for
// callers elsewhere and fails to link.
QUILLON_CREATOR_REGISTRATIONS(QUILLON_MAKE_CREATOR_REGISTRATION)

#undef QUILLON_MAKE_CREATOR_REGISTRATION

} // namespace param
} // namespace hmi
