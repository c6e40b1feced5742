/*
 * Registers the selection element's creator at load and gives each element its effective-filter
 * child. The child is created in the constructor's body, after the selection base is complete,
 * because its own constructor already asks the entry for its scan.
 */
#include "config/filters/filterselectionelement.h"

#include "config/filters/effectivefilterleaf.h"

#include "param/core/creatorregistration.h"
#include "param/core/paramlocker.h"

namespace filterselectionelement {

// Made during static initialisation and never destroyed.
hmi::param::ParamFactory *const g_registration = new hmi::param::CreatorRegistration<FilterSelectionElement>;

} // namespace filterselectionelement

FilterSelectionElement::FilterSelectionElement(hmi::param::Param *parent, const QString &name)
    : FilterSelectionLeaf(parent, name)
    , m_effectiveFilter(nullptr)
{
    hmi::param::ParamLocker locker;
    m_effectiveFilter = new EffectiveFilterLeaf(this, QStringLiteral("effectiveFilter"));
}

FilterSelectionElement::~FilterSelectionElement() = default;

template <>
hmi::param::ParamFactory *hmi::param::creatorRegistration<::FilterSelectionElement>()
{
    // Set once this unit's static initialisation has run.
    return filterselectionelement::g_registration;
}
