/*
 * Runs the application services for one test over temporary folders and opens data files through
 * the program's own list of open files. SetUp checks the folders, saves the process-wide state and
 * clears both installed computations before it starts the services; TearDown stops the services
 * first and then restores that state. The helpers take plain file names and resolve them in the
 * test's data folder.
 */
#pragma once

#include "app/startup/applicationservices.h"

#include "common/testhclobject.h"

#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/lawrecordbuilder.h"
#include "config/scan/raypathsolver.h"
#include "config/scan/scanlist.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "hcl/hclpaths.h"
#include "param/core/paramlocker.h"
#include "support/logging.h"
#include "support/usermessages.h"
#include "views/types/framerangeexport.h"
#include "views/types/viewdataexport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Starts the program's services, with an instrument, for a home folder of
// its own and no computation installed before; puts back what was
// installed.
class StartedServicesFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_hclFolder.isValid());
        ASSERT_TRUE(setHclUserFolderForTests(m_hclFolder.path()));
        m_savedHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_savedCurrent = QDir::currentPath();
        m_savedLogLevel = logLevel();
        // Cleared before the start-up, so that what a test finds installed can only come from the
        // services it started.
        RayPathSolver::install(nullptr);
        LawRecordBuilder::install(nullptr);
        // The instrument the data file is recorded with.
        initApplicationServices([](const QString &name, const QString &text) { new TestHclObject(name, text); });
        m_started = true;
    }

    void TearDown() override
    {
        if (m_started)
            shutDownApplicationServices();
        // The start-up's exporters stay installed until they are removed.
        for (int role = 0; role < ViewDataExport::roleCount; ++role)
            ViewDataExport::setMaker(ViewDataExport::Role(role), ViewDataExport::Maker());
        FrameRangeExport::setMaker(FrameRangeExport::Maker());
        RayPathSolver::install(m_solver);
        LawRecordBuilder::install(m_builder);
        QDir::setCurrent(m_savedCurrent);
        qputenv("HOME", m_savedHome);
        setLogLevel(m_savedLogLevel);
        // Messages a test left pending are taken and finished here, so that the next test does not
        // count them as its own.
        for (const UserMessage &message : takePendingUserMessages())
            finishUserMessage(userMessageDigest(message));
    }

    QString pathOf(const QString &name) const { return m_folder.filePath(name); }

    // The file opened through the list of open files, and its first scan.
    FileNode *openFile(const QString &name)
    {
        hmi::param::ParamLocker locker;
        return fileList()->openFile(pathOf(name));
    }
    KindTaggedNode *openScan(const QString &name)
    {
        FileNode *file = openFile(name);
        // openFile has released its own lock by now; this second one covers the walk to the scan.
        // A file that did not open gives null.
        hmi::param::ParamLocker locker;
        return file ? static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0)) : nullptr;
    }

private:
    // Read when the fixture is constructed, which is before SetUp replaces both with null.
    RayPathSolver *const m_solver = RayPathSolver::installed();
    LawRecordBuilder *const m_builder = LawRecordBuilder::installed();
    QTemporaryDir m_home;
    QTemporaryDir m_folder;
    QTemporaryDir m_hclFolder;
    QByteArray m_savedHome;
    QString m_savedCurrent;
    int m_savedLogLevel = 0;
    // Stays false when an assertion ends SetUp early. TearDown runs even then and must not stop
    // services that never started.
    bool m_started = false;
};
