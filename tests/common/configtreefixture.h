#pragma once

#include "param/core/paramlocker.h"
#include "param/core/preferencesnode.h"

#include "paramtreefixture.h"

// A fresh tree for tests that build configuration roots or their sections:
// the inspection and part sections show lengths in the unit system of the
// preferences "prefs", which every test of this fixture finds in place.
class ConfigTreeTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        hmi::param::ParamLocker locker;
        prefs = new hmi::param::PreferencesNode(root(), QStringLiteral("prefs"));
    }

    hmi::param::PreferencesNode *prefs = nullptr;
};
