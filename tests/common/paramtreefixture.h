#pragma once

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

// A fresh tree for every test: the root "System" is created before and
// destroyed after each test, and no test may leave the lock held.
class ParamTreeTest : public testing::Test
{
protected:
    void SetUp() override { hmi::param::ParamSys::createRoot(); }

    void TearDown() override
    {
        EXPECT_FALSE(hmi::param::ParamSys::isLocked());
        hmi::param::ParamSys::destroyRoot();
    }

    hmi::param::Param *root() const { return hmi::param::ParamSys::rootNode(); }
};
