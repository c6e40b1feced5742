#pragma once

#include "support/pathpolyline.h"

#include <gtest/gtest.h>

#include <string>

inline void expectNearVec3f(const Vec3f &actual, const Vec3f &expected, float tolerance, const std::string &name)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance) << name;
    EXPECT_NEAR(actual.y(), expected.y(), tolerance) << name;
    EXPECT_NEAR(actual.z(), expected.z(), tolerance) << name;
}
