// The window's side of opening files: File > Open with its folder, a path
// handed to the window, and a second file that goes to a window of its own.
#include "windowfixture.h"

#include "app/window/quillonmainwindowcontainer.h"

#include "gui/settings/appsettings.h"

#include "support/usermessages.h"

#include "common/loggedtext.h"
#include "common/waituntil.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>

namespace {

// Types the path into the dialog's file name, as the user does, and accepts.
void chooseFile(QFileDialog *dialog, const QString &path)
{
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(path);
    static_cast<QDialog *>(dialog)->accept();
}

class MainWindowFilesTest : public WindowFixture
{
protected:
    void TearDown() override
    {
        QuillonMainWindowContainer &container = mainWindowContainer();
        for (QuillonMainWindow *shown : container.mainWindows())
            container.closeMainWindow(shown, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window->closeFileAndSheets();
        WindowFixture::TearDown();
    }

    int openFileCount() const
    {
        hmi::param::ParamLocker locker;
        return fileList()->childCount();
    }

    QString fileNameShownBy(QuillonMainWindow *shown) const
    {
        hmi::param::ParamLocker locker;
        return QFileInfo(fileList()->typedChild(shown->currentFileId())->filePath()).fileName();
    }

    // Chooses File > Open in the window's menu; the dialog that the command
    // shows meets the answer. True when the dialog came while the menu was
    // still handling the key.
    bool openThroughTheMenu(const std::function<void(QFileDialog *)> &answer)
    {
        bool clicked = false;
        bool shownDuringClick = false;
        bool answered = false;
        std::function<void()> waitForDialog;
        waitForDialog = [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                shownDuringClick = shownDuringClick || !clicked;
                answer(dialog);
                // A dialog still listing its folder may not take the answer yet.
                answered = QApplication::activeModalWidget() != dialog;
            }
            if (!answered)
                QTimer::singleShot(10, waitForDialog);
        };
        QTimer::singleShot(0, waitForDialog);
        auto *fileMenu = window->findChild<QMenu *>(QStringLiteral("m_fileMenu"));
        fileMenu->popup(QPoint(0, 0));
        fileMenu->setActiveAction(window->actions().action(QStringLiteral("file_openFile")));
        QTest::keyClick(fileMenu, Qt::Key_Return);
        clicked = true;
        EXPECT_FALSE(fileMenu->isVisible());
        EXPECT_TRUE(waitUntil([&] { return answered && !QApplication::activeModalWidget(); }));
        QCoreApplication::processEvents();
        return shownDuringClick;
    }
};

// The posted boxes but those about the sheets stored in the fixture's files,
// whose bytes are no layout; those are dealt with.
QList<UserMessage> takeMessagesBesideStoredSheets()
{
    QList<UserMessage> kept;
    for (const UserMessage &message : takePendingUserMessages()) {
        if (message.title == QLatin1String("Error loading session")
            && message.text.contains(QLatin1String("the sheets stored in"))) {
            // It names the file whose stored sheets it could not read.
            EXPECT_TRUE(message.text.contains(QLatin1String(".utcfg"))) << qPrintable(message.text);
            finishUserMessage(userMessageDigest(message));
        } else
            kept << message;
    }
    return kept;
}

TEST_F(MainWindowFilesTest, aSecondFileOpensInANewWindowWhichGoesAgainWhenTheFileIsRefused)
{
    writeValidFile(QStringLiteral("first.utcfg"));
    writeValidFile(QStringLiteral("second.utcfg"));
    QFile damaged(pathOf(QStringLiteral("damaged.utcfg")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a configuration");
    damaged.close();

    QuillonMainWindowContainer &container = mainWindowContainer();
    QuillonMainWindow *first = container.createMainWindow(pathOf(QStringLiteral("first.utcfg")));
    ASSERT_FALSE(first->currentFileId().isEmpty());
    const QString firstId = first->currentFileId();

    EXPECT_TRUE(first->openFilePath(pathOf(QStringLiteral("second.utcfg"))));
    ASSERT_EQ(container.mainWindows().size(), 2);
    QuillonMainWindow *second = container.mainWindows().at(1);
    EXPECT_EQ(fileNameShownBy(second), QStringLiteral("second.utcfg"));
    EXPECT_EQ(first->currentFileId(), firstId);

    EXPECT_FALSE(first->openFilePath(pathOf(QStringLiteral("damaged.utcfg"))));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(container.mainWindows(), QList<QuillonMainWindow *>({first, second}));
    int windows = 0;
    for (QWidget *topLevel : QApplication::topLevelWidgets())
        windows += qobject_cast<QuillonMainWindow *>(topLevel) ? 1 : 0;
    EXPECT_EQ(windows, 3); // the fixture's own window too
    EXPECT_EQ(first->currentFileId(), firstId);
    EXPECT_EQ(fileNameShownBy(first), QStringLiteral("first.utcfg"));
    EXPECT_EQ(openFileCount(), 2);
    const QList<UserMessage> messages = takeMessagesBesideStoredSheets();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().title, QStringLiteral("Error loading file"));
    EXPECT_TRUE(messages.first().text.contains(QLatin1String("damaged.utcfg"))) << qPrintable(messages.first().text);
}

TEST_F(MainWindowFilesTest, fileOpenAsksAfterTheMenuClosedInTheLastFolderAndStoresTheFolderBeforeTheFileIsTested)
{
    writeValidFile(QStringLiteral("chosen.utcfg"));
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("sub")));
    writeValidFile(QStringLiteral("sub/gone.utcfg"));
    const QString lastFolder = QDir(m_folder.path()).absolutePath();
    AppSettings::instance().setValue(QStringLiteral("lastdirectory"), lastFolder);

    // The file goes while the dialog closes: the folder is stored all the same,
    // and the file is named as a path handed over that does not exist. The
    // window test shows no boxes: the message comes to the log once the
    // events after the dialog run.
    QString startFolder;
    const QString gone = pathOf(QStringLiteral("sub/gone.utcfg"));
    const std::string logged = loggedText(3, [&] {
        EXPECT_FALSE(openThroughTheMenu([&](QFileDialog *dialog) {
            startFolder = dialog->directory().absolutePath();
            QObject::connect(dialog, &QFileDialog::fileSelected, [gone] { QFile::remove(gone); });
            chooseFile(dialog, gone);
        }));
    });
    EXPECT_NE(logged.find(QStringLiteral("File %1 not found.").arg(gone).toStdString()), std::string::npos) << logged;
    EXPECT_EQ(startFolder, lastFolder);
    EXPECT_EQ(AppSettings::instance().value(QStringLiteral("lastdirectory")).toString(),
              QDir(pathOf(QStringLiteral("sub"))).absolutePath());
    EXPECT_EQ(window->currentFileId(), QString());
    EXPECT_EQ(openFileCount(), 0);

    EXPECT_FALSE(
        openThroughTheMenu([&](QFileDialog *dialog) { chooseFile(dialog, pathOf(QStringLiteral("chosen.utcfg"))); }));
    ASSERT_FALSE(window->currentFileId().isEmpty());
    EXPECT_EQ(fileNameShownBy(window.get()), QStringLiteral("chosen.utcfg"));
    EXPECT_EQ(AppSettings::instance().value(QStringLiteral("lastdirectory")).toString(), lastFolder);
}

TEST_F(MainWindowFilesTest, aHandedOverPathOpensWhenItIsAFileIsNamedWhenItIsRefusedAndTheWindowComesForwardInAnyCase)
{
    struct Case
    {
        const char *name;
        bool written;
        bool opened;
        // The one message, which names the file; empty when none is posted.
        const char *says;
    };
    const Case cases[] = {
        {"missing.utcfg", false, false, "not found"},
        {"missing.utsession", false, false, "not found"},
        {"", false, false, ""},
        // Read as a session, which a configuration is not; the suffix is
        // told apart by case, so the capitals make an ordinary file, of a
        // type that is refused.
        {"saved.utsession", true, false, "Error loading session: "},
        {"saved.UTSESSION", true, false, "suffix"},
        {"plain.utcfg", true, true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = *c.name ? pathOf(QLatin1String(c.name)) : QString();
        if (c.written)
            writeValidFile(QLatin1String(c.name));
        window->setWindowState(Qt::WindowMinimized | Qt::WindowFullScreen);
        window->handleMessageReceived(path);
        EXPECT_EQ(window->windowState(), Qt::WindowFullScreen | Qt::WindowActive);
        EXPECT_EQ(!window->currentFileId().isEmpty(), c.opened);
        if (c.opened && !window->currentFileId().isEmpty()) {
            EXPECT_EQ(fileNameShownBy(window.get()), QLatin1String(c.name));
        }
        const QList<UserMessage> messages = takeMessagesBesideStoredSheets();
        EXPECT_EQ(messages.size(), *c.says ? 1 : 0);
        for (const UserMessage &message : messages) {
            EXPECT_TRUE(message.text.contains(path)) << qPrintable(message.text);
            EXPECT_TRUE(message.text.contains(QLatin1String(c.says))) << qPrintable(message.text);
            finishUserMessage(userMessageDigest(message));
        }
        window->closeFileAndSheets();
        window->setUpdatesEnabled(true);
    }
}

} // namespace
