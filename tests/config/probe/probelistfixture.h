#pragma once

#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"

#include "param/core/paramlocker.h"

#include "common/paramtreefixture.h"

// A tree with a file's probe list under the root, to which the tests add
// probes by type name.
class ProbeListTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        hmi::param::ParamLocker locker;
        probes = new ProbeList(root(), QStringLiteral("probes"));
    }

    ProbeConfig *add(const QString &type)
    {
        hmi::param::ParamLocker locker;
        return dynamic_cast<ProbeConfig *>(probes->append(type));
    }

    ProbeList *probes = nullptr;
};
