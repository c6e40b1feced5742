#include "param/catalogue/processinggroup.h"

#include "param/core/paramlocker.h"

namespace Parameter {
QUILLON_PROCESSING_GROUP_ENTRIES(QUILLON_CATALOGUE_CLASS_DEFINITION)
} // namespace Parameter

ProcessingGroup::ProcessingGroup(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    hmi::param::ParamLocker locker;
    // The node is the last child of its list while it is built.
    const int position = parent ? parent->children().size() - 1 : 0;
    m_index = new Parameter::ProcessingElementIndex(this, QStringLiteral("index"), unsigned(position));
    m_value = new Parameter::ProcessingElementValue(this, QStringLiteral("tol"), position);
}

ProcessingGroup::~ProcessingGroup() = default;
