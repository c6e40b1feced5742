#include "support/usermessages.h"

#include "support/logging.h"
#include "support/usermessagepresenter.h"

#include "supporttesthelpers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>

#include <thread>

namespace {

// Answers every box at once with the same button, noting the texts shown.
class AnsweringPresenter : public UserMessagePresenter
{
public:
    explicit AnsweringPresenter(int answer)
        : m_answer(answer)
    {
    }

    bool deferWhileModalDialogOpen(QObject *, const char *) override { return false; }
    int execMessage(const UserMessage &message) override { return answer(message); }
    int execQuestion(const UserMessage &message) override { return answer(message); }
    void deliverAnswer(QObject *, const QString &, int) override {}

    QStringList shown;

private:
    int answer(const UserMessage &message)
    {
        shown << message.text;
        return m_answer;
    }

    int m_answer;
};

class UserMessagesBelowTheInterface : public testing::Test
{
protected:
    void SetUp() override
    {
        useTestSettings();
        m_savedLevel = logLevel();
        setLogLevel(3);
    }
    void TearDown() override
    {
        setUserMessagePresenter(nullptr);
        setLogLevel(m_savedLevel);
        QSettings().remove(QStringLiteral("diagnostics/logLevel"));
        EXPECT_FALSE(hasPendingUserMessages());
    }

private:
    int m_savedLevel = 0;
};

const char kUnshown[] = "No interface to show the message";

} // namespace

TEST_F(UserMessagesBelowTheInterface, queuedRequestsGoToTheLogOnceEachWithoutAPresenter)
{
    QObject receiver;
    const auto postTwice = [&] {
        std::thread worker([] {
            postUserMessage(UserMessage::Warning, QStringLiteral("Disk full"), QString(), QStringLiteral("drive D"));
            postUserMessage(UserMessage::Warning, QStringLiteral("Disk full"), QString(), QStringLiteral("drive D"));
        });
        worker.join();
        postUserQuestion(QStringLiteral("Overwrite?"), QString(), QString(), UserMessage::No, &receiver,
                         QStringLiteral("slotAnswer"));
        QCoreApplication::processEvents();
    };

    const CapturedOutput first = captureOutput(postTwice);
    EXPECT_EQ(first.err.count(kUnshown), 2) << first.err.constData();
    EXPECT_TRUE(first.err.contains("\"Disk full\" (drive D)")) << first.err.constData();
    EXPECT_TRUE(first.err.contains("\"Overwrite?\"")) << first.err.constData();
    EXPECT_FALSE(hasPendingUserMessages());
    // Dealt with: the same requests are written again.
    EXPECT_EQ(captureOutput(postTwice).err.count(kUnshown), 2);
}

TEST_F(UserMessagesBelowTheInterface, synchronousBoxesAnswerAsIfClosedWithoutAPresenter)
{
    int message = 0;
    int question = 0;
    const CapturedOutput output = captureOutput([&] {
        message = showCriticalMessage(QStringLiteral("Cannot save"));
        question = askYesNoQuestion(QStringLiteral("Discard?"), QString(), UserMessage::Yes);
    });
    EXPECT_EQ(message, UserMessage::Cancel);
    EXPECT_EQ(question, UserMessage::No);
    EXPECT_EQ(output.err.count(kUnshown), 2) << output.err.constData();
}

// A modal run that failed answers as a closed box; any other answer is the
// clicked button's.
TEST_F(UserMessagesBelowTheInterface, presentersAnswerIsReturnedAndAFailedRunAnswersAsClosed)
{
    struct AnswerCase
    {
        int presenterAnswer;
        int messageResult;
        int questionResult;
    };
    for (const AnswerCase &c : {AnswerCase{-1, UserMessage::Cancel, UserMessage::No},
                                AnswerCase{UserMessage::Yes, UserMessage::Yes, UserMessage::Yes},
                                AnswerCase{UserMessage::Ok, UserMessage::Ok, UserMessage::Ok}}) {
        SCOPED_TRACE(c.presenterAnswer);
        AnsweringPresenter presenter(c.presenterAnswer);
        setUserMessagePresenter(&presenter);
        EXPECT_EQ(showWarningMessage(QStringLiteral("Low battery")), c.messageResult);
        EXPECT_EQ(askYesNoQuestion(QStringLiteral("Continue?")), c.questionResult);
        EXPECT_EQ(presenter.shown, (QStringList{QStringLiteral("Low battery"), QStringLiteral("Continue?")}));
        setUserMessagePresenter(nullptr);
    }
}
