// The container of main windows: their names, the one receiver of the
// single-instance message after windows close, Close File closing all but
// the last window, quitting with a window that refuses to close, the Close
// File and Exit commands, and the developer's key chord.
#include "app/window/quillonmainwindow.h"
#include "app/window/quillonmainwindowcontainer.h"

#include "gui/settings/appsettings.h"

#include "panetypes.h"

#include "common/offscreenwarnings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// What the single-instance application emits when a second start hands over
// its file.
class MessageSource : public QObject
{
    Q_OBJECT

public:
    int receiverCount() const { return receivers(SIGNAL(messageReceived(QString))); }

signals:
    void messageReceived(const QString &message);
};

// Refuses every close of the window it watches, as the user who cancels the
// question about unsaved work does.
class CloseRefusal : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        return true;
    }
};

class QuillonMainWindowContainerTest : public testing::Test
{
protected:
    void SetUp() override { container.setMessageSource(&source); }

    void TearDown() override
    {
        for (QuillonMainWindow *window : container.mainWindows())
            container.closeMainWindow(window, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        container.setMessageSource(nullptr);
        EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
    }

    // Every window minimised, then one message: the windows that came back
    // to the front are the receivers.
    QList<QuillonMainWindow *> receiversOfAMessage()
    {
        for (QuillonMainWindow *window : container.mainWindows())
            window->setWindowState(Qt::WindowMinimized);
        emit source.messageReceived(QString());
        QList<QuillonMainWindow *> receivers;
        for (QuillonMainWindow *window : container.mainWindows()) {
            if (!(window->windowState() & Qt::WindowMinimized))
                receivers << window;
        }
        return receivers;
    }

    PaneTypes paneTypes;
    QuillonMainWindowContainer &container = mainWindowContainer();
    MessageSource source;
};

TEST_F(QuillonMainWindowContainerTest, theFirstRemainingWindowReceivesTheMessageAfterAWindowCloses)
{
    QuillonMainWindow *first = container.createMainWindow(QString());
    QuillonMainWindow *second = container.createMainWindow(QString());
    QuillonMainWindow *third = container.createMainWindow(QString());
    EXPECT_EQ(first->objectName(), QStringLiteral("MainWindow_0"));
    EXPECT_EQ(third->objectName(), QStringLiteral("MainWindow_2"));
    EXPECT_TRUE(third->isVisible());
    EXPECT_EQ(source.receiverCount(), 0);
    // As main does for the first window.
    QObject::connect(&source, SIGNAL(messageReceived(QString)), first, SLOT(handleMessageReceived(QString)));
    EXPECT_EQ(receiversOfAMessage(), QList<QuillonMainWindow *>({first}));

    QPointer<QuillonMainWindow> closed(first);
    AppSettings::instance().remove(QStringLiteral("geometry"));
    AppSettings::instance().remove(QStringLiteral("state"));
    container.closeMainWindow(first, true);
    // The closed window left its geometry and its tool-bar state behind.
    EXPECT_FALSE(AppSettings::instance().value(QStringLiteral("geometry")).toByteArray().isEmpty());
    QMainWindow restored;
    restored.addToolBar(QStringLiteral("File"))->setObjectName(QStringLiteral("m_ptrFileToolBar"));
    EXPECT_TRUE(restored.restoreState(AppSettings::instance().value(QStringLiteral("state")).toByteArray(), 0));
    EXPECT_EQ(container.mainWindows(), QList<QuillonMainWindow *>({second, third}));
    EXPECT_EQ(source.receiverCount(), 1);
    EXPECT_EQ(receiversOfAMessage(), QList<QuillonMainWindow *>({second}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());

    // Closing a window that does not receive changes nothing.
    container.closeMainWindow(third, true);
    EXPECT_EQ(source.receiverCount(), 1);
    EXPECT_EQ(receiversOfAMessage(), QList<QuillonMainWindow *>({second}));
    EXPECT_TRUE(container.isLastWindow());

    // The number counts the windows registered, so names come again.
    EXPECT_EQ(container.createMainWindow(QString())->objectName(), QStringLiteral("MainWindow_1"));
    EXPECT_FALSE(container.isLastWindow());
}

TEST_F(QuillonMainWindowContainerTest, closeFileClosesAWindowBesideOthersAndLeavesTheLastOneOpen)
{
    QuillonMainWindow *first = container.createMainWindow(QString());
    QPointer<QuillonMainWindow> second(container.createMainWindow(QString()));
    second->slotCloseCurrentFile();
    EXPECT_EQ(container.mainWindows(), QList<QuillonMainWindow *>({first}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());

    first->slotCloseCurrentFile();
    EXPECT_EQ(container.mainWindows(), QList<QuillonMainWindow *>({first}));
    EXPECT_TRUE(first->isVisible());
}

TEST_F(QuillonMainWindowContainerTest, quitLeavesAWindowThatRefusesOpenRegisteredAndTheEventLoopRunning)
{
    QPointer<QuillonMainWindow> closing(container.createMainWindow(QString()));
    QuillonMainWindow *refusing = container.createMainWindow(QString());
    CloseRefusal refusal;
    refusing->installEventFilter(&refusal);

    QTimer::singleShot(0, &container, &QuillonMainWindowContainer::quit);
    // Still running long after the windows were asked: the loop ends only
    // here, with this code.
    QTimer::singleShot(200, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QApplication::exec(), 7);
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(container.mainWindows(), QList<QuillonMainWindow *>({refusing}));
    EXPECT_TRUE(refusing->isVisible());
    EXPECT_EQ(source.receiverCount(), 1);
    refusing->removeEventFilter(&refusal);
}

// Both commands run from the event loop. Close File, offered only with a
// file, closes its window beside others; Exit closes every window.
TEST_F(QuillonMainWindowContainerTest, closeFileClosesItsWindowAndExitEveryWindowOnceTheLoopRuns)
{
    const struct
    {
        const char *command;
        bool enabled;
        int leftOpen;
    } cases[] = {
        {"file_closeFile", false, 1},
        {"file_closeApp", true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        QuillonMainWindow *first = container.createMainWindow(QString());
        QuillonMainWindow *second = container.createMainWindow(QString());
        QAction *command = first->actions().action(QLatin1String(c.command));
        EXPECT_EQ(command->isEnabled(), c.enabled);
        command->trigger();
        EXPECT_EQ(container.mainWindows().size(), 2);
        QCoreApplication::processEvents();
        EXPECT_EQ(container.mainWindows().size(), c.leftOpen);
        EXPECT_EQ(container.mainWindows().contains(second), c.leftOpen == 1);
        for (QuillonMainWindow *window : container.mainWindows())
            container.closeMainWindow(window, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(QuillonMainWindowContainerTest, onlyTheExactDeveloperChordIsConsumed)
{
    struct Case
    {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool consumed;
    };
    const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    const Case cases[] = {
        {QEvent::KeyPress, Qt::Key_D, chord, true},
        {QEvent::KeyPress, Qt::Key_D, chord | Qt::MetaModifier, false},
        {QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier, false},
        {QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, false},
        {QEvent::KeyPress, Qt::Key_E, chord, false},
        {QEvent::KeyRelease, Qt::Key_D, chord, false},
    };
    for (const Case &c : cases) {
        QKeyEvent event(c.type, c.key, c.modifiers);
        EXPECT_EQ(container.eventFilter(nullptr, &event), c.consumed) << c.key << " " << int(c.modifiers);
    }
}

} // namespace

#include "quillonmainwindowcontainer_test.moc"
