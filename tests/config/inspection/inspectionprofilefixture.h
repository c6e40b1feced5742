#pragma once

// A file of the tree beside the local device, whose hardware and folder
// lists the tests fill, and the product profiles of the test's own folder.

#include "config/configroot.h"
#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"

#include "param/core/paramlocker.h"
#include "param/core/preferencesnode.h"
#include "param/devices/devicelist.h"
#include "param/devices/deviceworkerthread.h"
#include "param/devices/hardwareentry.h"
#include "param/devices/hardwareentrylist.h"

#include "common/paramtreefixture.h"
#include "common/temporaryprofilefolder.h"
#include "common/testfilenode.h"

#include <QVector>

namespace inspectiontests {

using hmi::param::HardwareEntry;
using hmi::param::Param;
using hmi::param::ParamLocker;
namespace ParamSys = hmi::param::ParamSys;

struct Profile
{
    const char *name;
    const char *product;
    int state;
};

// A file of the tree with the local device's hardware and folder lists.
class InspectionProfileTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamSys::createDeviceList(root(), QStringLiteral("dev"));
        ParamLocker locker;
        // The inspection section shows lengths in the preferences' unit system.
        new hmi::param::PreferencesNode(root(), QStringLiteral("prefs"));
        m_file = new TestFileNode(root(), QStringLiteral("file"));
    }

    void TearDown() override
    {
        {
            ParamLocker locker;
            delete m_file;
        }
        ParamSys::destroyDeviceList();
        stopDeviceWorker();
        ParamTreeTest::TearDown();
    }

    static hmi::param::HardwareEntryList *profiles() { return ParamSys::localDevice()->hardwareEntries(); }

    // The hardware list holds these profiles only.
    static void setProfiles(const QVector<Profile> &entries)
    {
        ParamLocker locker;
        hmi::param::HardwareEntryList *list = profiles();
        while (list->childCount() > 0)
            list->remove(list->childAt(0));
        for (const Profile &p : entries) {
            auto *entry = static_cast<HardwareEntry *>(list->createElement(QLatin1String(p.name), QString()));
            entry->file().setValue(QLatin1String(p.product));
            entry->entryKind().setValue(ThreeWayChoiceQ(p.state));
        }
    }

    static HardwareEntry *profile(const char *name)
    {
        ParamLocker locker;
        return static_cast<HardwareEntry *>(profiles()->child(QLatin1String(name)));
    }

    // A product whose property map names these hardware products.
    void writeProduct(const QString &productId, const QByteArray &products)
    {
        ASSERT_TRUE(m_profiles.write(productId, "hardwareProducts=" + products + "\n"));
    }

    ConfigRoot *makeRoot(const QString &productId, const QString &name = QStringLiteral("config"))
    {
        ParamLocker locker;
        return new ConfigRoot(m_file, name, productId);
    }

    static QString profileName(ConfigRoot *config)
    {
        ParamLocker locker;
        return config->inspection()->hardwareProfile()->value();
    }

    TemporaryProfileFolder m_profiles;
    Param *m_file = nullptr;
};

} // namespace inspectiontests
