#pragma once

#include "param/core/typepath.h"
#include "param/enums/enumleaf.h"
#include "param/enums/subsamplingchoice.h"
#include "param/values/fileboundleaf.h"

namespace hmi {
namespace param {
class Leaf;
} // namespace param
} // namespace hmi

// The scan's sub-sampling choice, stored by value name: files of version 1
// named its last value otherwise, and that name is read as the last value.
// Its last value selects the automatic factor, which it shows when the leaf
// is given the member that computes it.
class VersionedChoiceLeaf : public hmi::param::FileBoundLeaf<hmi::param::EnumLeaf<NineWayChoice>>
{
    HMI_PARAM_TYPE(VersionedChoiceLeaf, hmi::param::FileBoundLeaf<hmi::param::EnumLeaf<NineWayChoice>>)

public:
    using FileBoundLeaf::FileBoundLeaf;
    VersionedChoiceLeaf(hmi::param::Param *parent, const QString &name, const hmi::param::Leaf *automaticFactor);
    ~VersionedChoiceLeaf() override;

    // The automatic setting's text names the factor it stands for; every
    // other value reads as usual.
    QString valueText() const override;
    // While the automatic setting is chosen, its entry is that text.
    hmi::param::NamedValueList allowedValues(bool filter) const override;

    unsigned version() const override { return 3; }
    // An element of an older version is read from a copy whose obsolete
    // value name is replaced; the caller's document is never changed.
    void readXml(const QDomElement &element) override;

    // The name that files of version 1 wrote for the last value.
    static QString obsoleteName();

private:
    QString automaticText() const;

    const hmi::param::Leaf *m_automaticFactor = nullptr;
};
