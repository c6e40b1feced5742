#pragma once

#include "config/scan/scanlist.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "common/configfilefixture.h"

#include <memory>

// A scan of one registered type in a file configuration with its part and
// probe, and the type's own structure. Each test holds the lock while it uses
// the scan and rejects what it did.
template <typename ScanType>
class ScanTypeFixture : public ConfigFileTest
{
protected:
    void SetUp() override
    {
        ConfigFileTest::SetUp();
        hmi::param::ParamLocker locker;
        ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
        scan.reset(dynamic_cast<ScanType *>(config->scans()->append(ScanType::typeName())));
        ASSERT_NE(scan, nullptr);
        params = scan->scanParameters();
    }

    void TearDown() override
    {
        {
            hmi::param::ParamLocker locker;
            scan.reset();
        }
        hmi::param::ParamSys::rejectPendingChanges();
        ConfigFileTest::TearDown();
    }

    hmi::param::Leaf *leaf(const char *key) const
    {
        return dynamic_cast<hmi::param::Leaf *>(scan->findChild(QLatin1String(key)));
    }

    std::unique_ptr<ScanType> scan;
    decltype(std::declval<ScanType &>().scanParameters()) params = nullptr;
};
