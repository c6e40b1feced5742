/*
 * Answers each request for choices by calling the function given at construction, which therefore
 * must not be null.
 */
#include "config/part/offeredtextleaf.h"

#include "param/units/namedvaluelist.h"

OfferedTextLeaf::OfferedTextLeaf(hmi::param::Param *parent, const QString &name, Choices choices)
    : StringLeaf(parent, name)
    , m_choices(choices)
{
}

OfferedTextLeaf::~OfferedTextLeaf() = default;

hmi::param::NamedValueList OfferedTextLeaf::allowedValues(bool) const
{
    return m_choices();
}
