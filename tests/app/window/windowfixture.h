#pragma once

#include "app/window/quillonmainwindow.h"

#include "panetypes.h"

#include "document/files/filefixture.h"

#include "common/offscreenwarnings.h"

#include "support/usermessages.h"

#include <QCoreApplication>

#include <memory>

// A tree with the list of open files and a main window made directly (not
// through the container), under a known application name and version, with
// the types of its panes registered.
class WindowFixture : public FileFixture
{
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        m_savedName = QCoreApplication::applicationName();
        m_savedVersion = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationName(QStringLiteral("Quillon+"));
        QCoreApplication::setApplicationVersion(QStringLiteral("4.5.7"));
        paneTypes.reset(new PaneTypes);
        window.reset(new QuillonMainWindow(nullptr, QStringLiteral("MainWindow_0"), QString()));
    }

    void TearDown() override
    {
        window.reset();
        paneTypes.reset();
        EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
        QCoreApplication::setApplicationName(m_savedName);
        QCoreApplication::setApplicationVersion(m_savedVersion);
        FileFixture::TearDown();
    }

    // Opens the file into the list of open files, as the model does.
    QString openedFileId(const QString &name)
    {
        hmi::param::ParamLocker locker;
        return fileList()->openFile(pathOf(name))->objectName();
    }

    std::unique_ptr<PaneTypes> paneTypes;
    std::unique_ptr<QuillonMainWindow> window;

private:
    QString m_savedName;
    QString m_savedVersion;
};

// A window fixture whose tests open files: the messages the window posted
// are answered and its file closed before the tree goes.
class FileWindowFixture : public WindowFixture
{
protected:
    void TearDown() override
    {
        for (const UserMessage &message : takePendingUserMessages())
            finishUserMessage(userMessageDigest(message));
        window->closeFileAndSheets();
        WindowFixture::TearDown();
    }
};
