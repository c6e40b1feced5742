#pragma once

#include "config/filters/filterselectionleaf.h" // base class
#include "param/values/creatorregistrations.h"  // declares the registration's accessor

class EffectiveFilterLeaf;

// The element class of a scan's filter selections: the selection with the
// filter it stands for as its embedded child. Created by type name through
// the registration its unit makes at load.
class FilterSelectionElement : public FilterSelectionLeaf
{
    Q_OBJECT
    HMI_PARAM_TYPE(FilterSelectionElement, FilterSelectionLeaf)

public:
    FilterSelectionElement(hmi::param::Param *parent, const QString &name);
    ~FilterSelectionElement() override;

    QString elementTypeName() const override { return typeName(); }

    EffectiveFilterLeaf *effectiveFilter() const { return m_effectiveFilter; }

private:
    EffectiveFilterLeaf *m_effectiveFilter;
};

namespace hmi {
namespace param {
template <>
ParamFactory *creatorRegistration<::FilterSelectionElement>();
} // namespace param
} // namespace hmi
