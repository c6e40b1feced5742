#pragma once

#include "hcl/hclobject.h"

// The least concrete hardware object: no axes, fixed type and version texts.
class TestHclObject : public HclObject
{
public:
    using HclObject::HclObject;

    void axisPositions(int *first, int *second) const override
    {
        if (first)
            *first = 0;
        if (second)
            *second = 0;
    }
    QString typeName() const override { return QStringLiteral("tst"); }
    QString versionText() const override { return QStringLiteral("test"); }
};
