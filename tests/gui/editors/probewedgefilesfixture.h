/*
 * Builds a parameter tree with two open files and gives tests the strings by which the load and
 * save functions address a probe. SetUp creates the preferences and the file list, appends both
 * files and commits; TearDown removes the presenter before destroying them. The static helpers
 * turn a file node and a probe index into ids, or a configuration into text for comparing before
 * and after. Each takes the lock itself, so tests can call them with or without holding it.
 */
#pragma once

// Two open files, the first with two probes, in a tree with the preferences,
// the current product's profile and the widget boxes, which the box driver
// answers; a folder for the probe and wedge files.

#include "config/configroot.h"
#include "config/preferences.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "document/filelist.h"
#include "document/filenode.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"
#include "support/productprofile.h"
#include "support/usermessagepresenter.h"
#include "support/widgets/widgetmessagepresenter.h"

#include "common/boxdriver.h"
#include "common/paramtreefixture.h"
#include "common/temporaryprofilefolder.h"

#include <QTemporaryDir>

#include <memory>

class TwoOpenFilesTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ASSERT_TRUE(profiles.write(currentProductId()));
        ASSERT_TRUE(installWidgetMessagePresenter());
        createPreferences(root(), QStringLiteral("prefs"));
        createFileList(root(), QStringLiteral("files"));
        hmi::param::ParamLocker locker;
        first = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        second = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        // Appended to the probe that the new file already has, which gives the first file the
        // indexes 0 and 1.
        first->configRoot()->probes()->append(QString());
        ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
    }

    void TearDown() override
    {
        driver.reset();
        setUserMessagePresenter(nullptr);
        EXPECT_TRUE(takeUnexpectedQtWarnings().isEmpty());
        destroyFileList();
        destroyPreferences();
        ParamTreeTest::TearDown();
    }

    static QString idOf(FileNode *file)
    {
        hmi::param::ParamLocker locker;
        return file->objectName();
    }

    static ProbeConfig *probeOf(FileNode *file, int index)
    {
        hmi::param::ParamLocker locker;
        return static_cast<ProbeConfig *>(file->configRoot()->probes()->childAt(index));
    }

    static QString keyOf(FileNode *file, int index)
    {
        hmi::param::ParamLocker locker;
        // probeOf locks again while the lock is held here, so ParamLocker has to nest within a
        // thread.
        return probeOf(file, index)->objectName();
    }

    // The configuration with every node's stamp and observers.
    static QString stampedXml(FileNode *file)
    {
        hmi::param::ParamLocker locker;
        return hmi::param::XmlSnapshot(file->configRoot(), hmi::param::XmlObservation).toString(0);
    }

    // Leaves out the stamps and observers, so the text stays equal when a rejected change has
    // renewed stamps but no values.
    static QString valuesXml(FileNode *file)
    {
        hmi::param::ParamLocker locker;
        return hmi::param::XmlSnapshot(file->configRoot()).toString(0);
    }

    QString pathOf(const QString &name) const { return folder.filePath(name); }

    TemporaryProfileFolder profiles;
    QTemporaryDir folder;
    // Created with the fixture object, so it exists before SetUp installs the presenter.
    std::unique_ptr<BoxDriver> driver{new BoxDriver};
    // Nodes of the file list, not owned here; they must not be used once destroyFileList has run.
    FileNode *first = nullptr;
    FileNode *second = nullptr;
};
