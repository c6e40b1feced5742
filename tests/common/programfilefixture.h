#pragma once

#include "programuser.h"
#include "realwindows.h"

#include "document/files/filefixture.h"

#include "config/configroot.h"
#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"

#include "param/core/paramlocker.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// Tests that start the real program on the X server of the test run, for a
// user of their own, on files written by the project's own writers.
class ProgramFileFixture : public FileFixture
{
protected:
    void SetUp() override
    {
        if (!RealWindows::available())
            GTEST_SKIP() << "starts the program on the X server of test.sh";
        m_treeBuilt = true;
        FileFixture::SetUp();
        ASSERT_TRUE(user.isValid());
    }

    void TearDown() override
    {
        if (m_treeBuilt)
            FileFixture::TearDown();
    }

    // A valid configuration that names no instrument: the program makes
    // none, and a file made for one it lacks is refused. It stores no
    // sheets, so that the program's window keeps its own.
    void writeConfiguration(const QString &name)
    {
        FileNode *file = editedFile();
        hmi::param::ParamLocker locker;
        file->configRoot()->inspection()->hardwareProfile()->setTargetName(QString());
        file->setSessionLayout(QByteArray());
        file->writePropertiesTo(pathOf(name));
        fileList()->remove(file);
    }

    ProgramUser user;

private:
    bool m_treeBuilt = false;
};
