#pragma once

#include "param/core/typepath.h"
#include "param/values/stringleaf.h" // base class

// A text member that offers a fixed list of texts to choose from; any other
// text is still taken.
class OfferedTextLeaf : public StringLeaf
{
    HMI_PARAM_TYPE(OfferedTextLeaf, StringLeaf)

public:
    using Choices = const hmi::param::NamedValueList &(*)();

    OfferedTextLeaf(hmi::param::Param *parent, const QString &name, Choices choices);
    ~OfferedTextLeaf() override;

    hmi::param::NamedValueList allowedValues(bool filter) const override;

private:
    Choices m_choices;
};
