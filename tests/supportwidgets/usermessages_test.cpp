/*
 * Posts messages and questions from worker threads and from the interface thread, then processes
 * events and checks which boxes open, in what order and with what answers. A posting call only
 * queues its request, so the tests post first and then wait on a condition over what m_driver has
 * recorded. The driver also closes the boxes, in its default way or through a handler set by the
 * test. The last two tests call the blocking functions, which return the answer directly.
 */
#include "support/usermessages.h"

#include "common/boxdriver.h"
#include "common/qtprinters.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <thread>

namespace {

// Takes the answers of queued questions, noting the thread they arrive in.
class AnswerReceiver : public QObject
{
    Q_OBJECT

public:
    QList<int> answers;
    bool answeredInInterfaceThread = true;

public slots:
    // The tests pass this slot's name as a string, so renaming it breaks them at run time, not
    // when compiling.
    void slotAnswer(QMessageBox::StandardButtons answer)
    {
        answers << int(answer);
        // Once false, the flag stays false, so a single answer in a wrong thread is remembered
        // whatever follows.
        answeredInInterfaceThread = answeredInInterfaceThread && QThread::currentThread() == thread();
    }
};

// Returns only after the worker has finished, so lambdas may capture the caller's locals by
// reference. The calling thread processes no events while it waits in join(): a post that waited
// for the interface thread would hang here.
void postFromWorker(const std::function<void()> &post)
{
    std::thread worker(post);
    worker.join();
}

class QueuedUserMessages : public testing::Test
{
protected:
    void TearDown() override
    {
        // Nothing may wait for the next test.
        EXPECT_TRUE(processEventsUntil([] { return !hasPendingUserMessages(); }));
        // Gives late events time to run, so that a Qt warning they cause is counted against this
        // test and not the next.
        processEventsFor(20);
        EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
    }

    // As a member it is destroyed after TearDown(), so it still exists while events are processed
    // there.
    BoxDriver m_driver;
};

} // namespace

TEST_F(QueuedUserMessages, areShownInTheInterfaceThreadOnceEachInPostingOrder)
{
    // Six posts make three distinct requests. "first" is repeated by the same worker, "second" by
    // another worker and "third" by the interface thread.
    postFromWorker([] {
        postUserMessage(UserMessage::Information, QStringLiteral("first"));
        postUserMessage(UserMessage::Information, QStringLiteral("second"));
        postUserMessage(UserMessage::Information, QStringLiteral("first"));
    });
    postFromWorker([] {
        postUserMessage(UserMessage::Warning, QStringLiteral("third"));
        postUserMessage(UserMessage::Information, QStringLiteral("second"));
    });
    postUserMessage(UserMessage::Warning, QStringLiteral("third"));
    EXPECT_TRUE(m_driver.seen().isEmpty()) << "a box opened inside a posting call";

    ASSERT_TRUE(processEventsUntil([&] { return m_driver.seen().size() >= 3; }));
    // The wait above ends at the third box; this one gives a repeat that was wrongly kept the time
    // to appear.
    processEventsFor(100);
    EXPECT_EQ(m_driver.seenTexts(),
              (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}));
    for (const SeenBox &box : m_driver.seen()) {
        EXPECT_TRUE(box.inInterfaceThread) << box.text.toStdString();
        EXPECT_EQ(box.otherDialogsVisible, 0) << box.text.toStdString();
    }
}

TEST_F(QueuedUserMessages, identicalRequestIsDroppedOnlyWhileTheFirstWaitsOrIsOnScreen)
{
    const QString a = QStringLiteral("A");
    m_driver.setHandler([&](QMessageBox *box) {
        // The driver has already recorded the box when the handler runs, so a size of 1 means the
        // first box. Without that check the later boxes with text A would post the request again
        // when it is no longer on screen, and more boxes would follow.
        if (box->text() == a && m_driver.seen().size() == 1)
            postUserMessage(UserMessage::Critical, a); // A is on screen: dropped
        BoxDriver::clickFirstButton(box);
    });
    postUserMessage(UserMessage::Critical, a);
    postUserMessage(UserMessage::Critical, QStringLiteral("B"));
    // Same text, other icon or title: other requests.
    postUserMessage(UserMessage::Warning, a);
    postUserMessage(UserMessage::Critical, a, QStringLiteral("Other title"));

    ASSERT_TRUE(processEventsUntil([&] { return m_driver.seen().size() >= 4; }));
    processEventsFor(100);
    EXPECT_EQ(m_driver.seenTexts(), (QStringList{a, QStringLiteral("B"), a, a}));

    postUserMessage(UserMessage::Critical, a); // closed since: shown again
    EXPECT_TRUE(processEventsUntil([&] { return m_driver.seen().size() == 5; }));
}

TEST_F(QueuedUserMessages, messagePostedWhileADispatchedBoxIsOpenWaitsUntilItCloses)
{
    m_driver.setHandler([](QMessageBox *box) {
        if (box->text() != QStringLiteral("open"))
            return BoxDriver::clickFirstButton(box);
        // Posted while "open" is still on screen; the delayed click below keeps it there for
        // another 150 ms, long enough for a box that did not wait to show up.
        postFromWorker([] { postUserMessage(UserMessage::Information, QStringLiteral("later")); });
        QTimer::singleShot(150, box->buttons().first(), &QAbstractButton::click);
    });
    postUserMessage(UserMessage::Information, QStringLiteral("open"));

    ASSERT_TRUE(processEventsUntil([&] { return m_driver.seen().size() >= 2; }));
    EXPECT_EQ(m_driver.seenTexts(), (QStringList{QStringLiteral("open"), QStringLiteral("later")}));
    EXPECT_EQ(m_driver.seen().at(1).otherDialogsVisible, 0);
}

TEST_F(QueuedUserMessages, waitForAnOpenModalDialogToClose)
{
    QDialog dialog;
    bool dialogClosed = false;
    QTimer::singleShot(0, &dialog, [&] {
        postFromWorker([] { postUserMessage(UserMessage::Warning, QStringLiteral("behind")); });
        // Has to be started before exec(), which does not return until the dialog is closed.
        QTimer::singleShot(150, &dialog, &QDialog::accept);
        dialog.exec();
        dialogClosed = true;
    });

    ASSERT_TRUE(processEventsUntil([&] { return m_driver.seen().size() == 1; }));
    EXPECT_TRUE(dialogClosed);
    EXPECT_EQ(m_driver.seen().first().otherDialogsVisible, 0);
}

TEST_F(QueuedUserMessages, questionReturnsAtOnceAndItsAnswerReachesTheReceiversSlot)
{
    // Same text, other receivers: two questions.
    AnswerReceiver first;
    AnswerReceiver second;
    first.setObjectName(QStringLiteral("first"));
    second.setObjectName(QStringLiteral("second"));
    m_driver.setHandler([&](QMessageBox *box) {
        // The first question gets Yes and the second No, each the opposite of its default button,
        // so an answer that merely repeated the default would fail the test.
        BoxDriver::clicking(m_driver.seen().size() == 1 ? UserMessage::Yes : UserMessage::No)(box);
    });
    postFromWorker([&] {
        postUserQuestion(QStringLiteral("Overwrite?"), QString(), QString(), UserMessage::No, &first,
                         QStringLiteral("slotAnswer"));
        postUserQuestion(QStringLiteral("Overwrite?"), QString(), QString(), UserMessage::Yes, &second,
                         QStringLiteral("slotAnswer"));
    });
    EXPECT_TRUE(m_driver.seen().isEmpty());
    EXPECT_TRUE(first.answers.isEmpty());

    ASSERT_TRUE(processEventsUntil([&] { return first.answers.size() == 1 && second.answers.size() == 1; }));
    EXPECT_EQ(first.answers, QList<int>{UserMessage::Yes});
    EXPECT_EQ(second.answers, QList<int>{UserMessage::No});
    EXPECT_TRUE(first.answeredInInterfaceThread);
    ASSERT_EQ(m_driver.seen().size(), 2);
    EXPECT_EQ(m_driver.seen().at(0).defaultButton, UserMessage::No);
    EXPECT_EQ(m_driver.seen().at(1).defaultButton, UserMessage::Yes);
}

TEST_F(QueuedUserMessages, questionWhoseReceiverIsGoneIsDroppedAndCanBeAskedAgain)
{
    const QString text = QStringLiteral("Still there?");
    auto *gone = new AnswerReceiver;
    postUserQuestion(text, QString(), QString(), UserMessage::No, gone, QStringLiteral("slotAnswer"));
    // No events have been processed since the post, so the question is still queued when its
    // receiver goes.
    delete gone;
    // Queued behind the question, so once this box is seen the question's turn has passed.
    postUserMessage(UserMessage::Information, QStringLiteral("marker"));
    ASSERT_TRUE(processEventsUntil([&] { return m_driver.seen().size() == 1; }));
    processEventsFor(50);
    EXPECT_EQ(m_driver.seenTexts(), QStringList{QStringLiteral("marker")});

    AnswerReceiver receiver;
    postUserQuestion(text, QString(), QString(), UserMessage::No, &receiver, QStringLiteral("slotAnswer"));
    EXPECT_TRUE(processEventsUntil([&] { return receiver.answers.size() == 1; }));
}

TEST_F(QueuedUserMessages, synchronousMessageIdenticalToTheBoxOnScreenAnswersCancel)
{
    // Stands for "not answered yet"; the wait below ends when a real answer replaces it.
    int nestedAnswer = -1;
    m_driver.setHandler([&](QMessageBox *box) {
        // Not from the handler itself: Qt does not re-enter the driver's timer.
        QTimer::singleShot(0, box, [&, box] {
            nestedAnswer = showUserMessage(UserMessage::Critical, QStringLiteral("Disk full"), QStringLiteral("Saving"),
                                           QStringLiteral("details"));
            // Clicked only after the nested call has returned, so the identical box is on screen
            // throughout that call.
            BoxDriver::clickFirstButton(box);
        });
    });
    postUserMessage(UserMessage::Critical, QStringLiteral("Disk full"), QStringLiteral("Saving"),
                    QStringLiteral("details"));

    ASSERT_TRUE(processEventsUntil([&] { return nestedAnswer != -1; }));
    processEventsFor(50);
    EXPECT_EQ(nestedAnswer, UserMessage::Cancel);
    EXPECT_EQ(m_driver.seen().size(), 1);
}

TEST_F(QueuedUserMessages, yesNoQuestionClosedWithTheWindowButtonAnswersNo)
{
    m_driver.setHandler([](QMessageBox *box) { box->close(); });
    // Yes is the default button here, so the answer No can only come from closing the window.
    EXPECT_EQ(askYesNoQuestion(QStringLiteral("Discard the changes?"), QString(), UserMessage::Yes), UserMessage::No);
    ASSERT_EQ(m_driver.seen().size(), 1);
    EXPECT_FALSE(m_driver.seen().first().title.isEmpty());
}

#include "usermessages_test.moc"
