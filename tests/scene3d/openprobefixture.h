#pragma once

#include "config/configroot.h"
#include "config/preferences.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "document/filelist.h"
#include "document/filenode.h"

#include "param/core/paramlocker.h"

#include "common/paramtreefixture.h"
#include "common/probewedge.h"
#include "common/temporaryprofilefolder.h"

#include <QVariant>

// One open file in the tree's file list, with the probe its configuration
// starts with; the tests give the probe a type, members and a wedge.
class OpenProbeTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ASSERT_TRUE(profiles.write(currentProductId()));
        createPreferences(root(), QStringLiteral("prefs"));
        createFileList(root(), QStringLiteral("files"));
        hmi::param::ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    }

    void TearDown() override
    {
        destroyFileList();
        destroyPreferences();
        ParamTreeTest::TearDown();
    }

    QString fileId() const { return file->objectName(); }
    ProbeList *probes() const { return file->configRoot()->probes(); }
    ProbeConfig *probe() const { return static_cast<ProbeConfig *>(probes()->childAt(0)); }

    ProbeConfig *makeProbe(const QString &typeName)
    {
        hmi::param::ParamLocker locker;
        return probes()->replaceProbe(probe(), typeName);
    }

    // Sets a member by key and answers whether it holds the value then.
    bool set(const char *key, const QVariant &value)
    {
        hmi::param::ParamLocker locker;
        hmi::param::Param *member = probe()->child(QLatin1String(key));
        member->setValueFromVariant(value);
        return member->variantValue() == value;
    }

    // A probe without a wedge, as one made new is in older trees.
    void removeWedge()
    {
        hmi::param::ParamLocker locker;
        while (probe()->wedgeList()->childCount() > 0)
            probe()->wedgeList()->remove(probe()->wedgeList()->childAt(0));
    }

    TemporaryProfileFolder profiles;
    FileNode *file = nullptr;
};
