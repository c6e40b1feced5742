#pragma once

#include "param/core/param.h"

// The configuration root of a test file: a plain node of the root's kind,
// without the sections of a real configuration.
class TestConfigRoot : public hmi::param::Param
{
public:
    using Param::Param;
    int kind() const override { return ConfigRootKind; }
};
