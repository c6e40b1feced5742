#pragma once

#include "param/core/param.h"

// A node that refuses every transaction it is changed in: a test changes it
// beside the nodes under test to see the transaction rejected.
class RefusingNode : public hmi::param::Param
{
public:
    using Param::Param;

    bool isValid(QString *message) override
    {
        if (message)
            *message += QStringLiteral("refused by the test");
        return false;
    }
};
