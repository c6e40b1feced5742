#pragma once

#include "param/core/typepath.h"
#include "param/enums/enumleaf.h"
#include "param/enums/enumtypes.h"
#include "param/values/fileboundleaf.h"

// The scan's sub-sampling choice, stored by value name: files of version 1
// named its last value otherwise, and that name is read as the last value.
class VersionedChoiceLeaf : public hmi::param::FileBoundLeaf<hmi::param::EnumLeaf<NineWayChoice>>
{
    HMI_PARAM_TYPE(VersionedChoiceLeaf, hmi::param::FileBoundLeaf<hmi::param::EnumLeaf<NineWayChoice>>)

public:
    using FileBoundLeaf::FileBoundLeaf;
    ~VersionedChoiceLeaf() override;

    unsigned version() const override { return 3; }
    // An element of an older version is read from a copy whose obsolete
    // value name is replaced; the caller's document is never changed.
    void readXml(const QDomElement &element) override;

    // The name that files of version 1 wrote for the last value.
    static QString obsoleteName();
};
