#pragma once

#include "config/configroot.h"

#include "param/core/paramlocker.h"

#include "configtreefixture.h"
#include "testfilenode.h"

// A configuration root "P1" under a test file, in a tree with the
// preferences: the file is deleted before the tree.
class ConfigFileTest : public ConfigTreeTest
{
protected:
    void SetUp() override
    {
        ConfigTreeTest::SetUp();
        hmi::param::ParamLocker locker;
        file = new TestFileNode(root(), QStringLiteral("file"));
        config = new ConfigRoot(file, QStringLiteral("config"), QStringLiteral("P1"));
    }

    void TearDown() override
    {
        {
            hmi::param::ParamLocker locker;
            delete file;
        }
        ConfigTreeTest::TearDown();
    }

    TestFileNode *file = nullptr;
    ConfigRoot *config = nullptr;
};
