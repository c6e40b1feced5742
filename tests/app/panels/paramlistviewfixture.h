#pragma once

// An open file as the document model makes it, with the shipped menu
// definition, for the Probe, Wedge and Scan pages; the group entries' stored
// states are cleared before and after each test.

#include "gui/menudefinition/applicationmenudefinition.h"
#include "gui/menudefinition/menugroupentry.h"
#include "gui/settings/appsettings.h"

#include "config/configroot.h"
#include "config/probe/probelist.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "document/openfilesfixture.h"

class ParamListViewTest : public OpenFilesTest
{
protected:
    void SetUp() override
    {
        OpenFilesTest::SetUp();
        AppSettings::instance().remove(hmi::gui::MenuGroupEntry::settingsKey(QString()));
        hmi::gui::loadMenuDefinition(QStringLiteral(":/menudefinition.txt"));
        hmi::param::ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    }

    void TearDown() override
    {
        AppSettings::instance().remove(hmi::gui::MenuGroupEntry::settingsKey(QString()));
        OpenFilesTest::TearDown();
    }

    // The probe list holds that many probes.
    void setProbeCount(int count)
    {
        hmi::param::ParamLocker locker;
        ProbeList *probes = file->configRoot()->probes();
        while (probes->childCount() < count)
            probes->append(probes->childAt(0)->elementTypeName());
        while (probes->childCount() > count)
            probes->remove(probes->childAt(probes->childCount() - 1));
        hmi::param::ParamSys::commitOrRejectPending();
    }

    hmi::param::Param *probe(int index) const
    {
        hmi::param::ParamLocker locker;
        return file->configRoot()->probes()->childAt(index);
    }

    FileNode *file = nullptr;
};
