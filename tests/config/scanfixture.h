#pragma once

#include "config/probelist.h"
#include "config/registeredtypes.h"
#include "config/scanlist.h"

#include "param/core/paramlocker.h"

#include "common/paramtreefixture.h"
#include "common/testconfigroot.h"
#include "common/testfilenode.h"

// A file whose configuration holds the probes A and B and a scan list.
class ScanFixture : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        hmi::param::ParamLocker locker;
        file = new TestFileNode(root(), QStringLiteral("file"));
        auto *configuration = new TestConfigRoot(file, QStringLiteral("config"));
        probes = new ProbeList(configuration, QStringLiteral("probes"));
        probeA = probes->createElement(QStringLiteral("A"), ProbeConfig::typeName());
        probeB = probes->createElement(QStringLiteral("B"), ProbeConfig::typeName());
        scans = new ScanList(configuration, QStringLiteral("scans"));
    }

    // A new scan of the type at the end of the list.
    template <typename T>
    T *appendScan()
    {
        hmi::param::ParamLocker locker;
        return dynamic_cast<T *>(scans->append(T::typeName()));
    }

    TestFileNode *file = nullptr;
    ProbeList *probes = nullptr;
    hmi::param::Param *probeA = nullptr;
    hmi::param::Param *probeB = nullptr;
    ScanList *scans = nullptr;
};
