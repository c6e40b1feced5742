// The window's reference A-scan import in a real window over a data file:
// the user picks a CSV file in the file dialog, and the file's A-scan is
// appended to the reference A-scans of the window's file, or the user is
// told that the file cannot be imported and nothing is added. The file is
// read without the parameter lock, and a full list opens no dialog.
#include "../containers/ascanwindowfixture.h"

#include "app/window/referenceascanimportreaction.h"

#include "gui/export/framerangecsvexporter.h"

#include "common/filedialoganswer.h"
#include "common/loggederrors.h"
#include "common/qtwarnings.h"

#include <QFile>
#include <QFileDialog>
#include <QProgressDialog>
#include <QStatusBar>

#include <chrono>
#include <functional>
#include <future>

namespace {

using Samples = ReferenceAScan::Samples;

// The format line decides how the rows are read: as whole codes under this head, as percentages
// turned into codes under the next.
const QByteArray kRawHead = "File,a.utdata\n#Version,4.5.7\n#Format,Raw codes\n#Frame,1,to,1\n";
const QByteArray kAmplitudeHead = "#Version,4.5.7\n#Format,Amplitude %FSH\n";

// Runs the action once the reader's progress dialog exists, before the
// file is read.
class ProgressDialogWatch : public QObject
{
public:
    // The dialog is made deep inside the command, where a test has no pointer to it, so the filter
    // sits on the application and sees the events of every widget.
    explicit ProgressDialogWatch(std::function<void(QProgressDialog &)> action)
        : m_action(std::move(action))
    {
        qApp->installEventFilter(this);
    }
    ~ProgressDialogWatch() override { qApp->removeEventFilter(this); }

    // Lets a test prove that its action ran once, and not that the import ended before any dialog
    // was made.
    int seen = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The reader titles its dialog once it is made.
        auto *dialog = qobject_cast<QProgressDialog *>(watched);
        // The title change is sent at once, so the action runs inside the reader's own call and
        // the reader waits until it returns.
        if (dialog && event->type() == QEvent::WindowTitleChange) {
            ++seen;
            m_action(*dialog);
        }
        // The event goes on to the dialog, which behaves as it would without the watch.
        return false;
    }

private:
    std::function<void(QProgressDialog &)> m_action;
};

class ReferenceAScanImportWindowTest : public AScanWindowFixture
{
protected:
    // The bytes are written without text translation, so the line ends of a case reach the reader
    // as given. The file closes at the return, and the import finds all of it on the disk.
    QString writeCsv(const QString &name, const QByteArray &bytes) const
    {
        const QString path = pathOf(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    // The command run as the user does, the path typed into its dialog;
    // the messages it posted.
    QList<UserMessage> importThroughTheCommand(const QString &path)
    {
        // Taken before the command runs, because an import ends in one of two ways: the count
        // changes or a message is pending. A success with two references present is seen as the
        // count becoming 3.
        const int before = referenceCount();
        // Otherwise the success text of an earlier import could pass for that of this one.
        window->statusBar()->clearMessage();
        // The answer must be ready before the trigger, since the file dialog holds up the caller
        // while it is open.
        answerNextFileDialog(path);
        action("file_openReferenceAScan")->trigger();
        waitUntil([&] {
            QCoreApplication::processEvents();
            return referenceCount() != before || hasPendingUserMessages();
        });
        return takeMessages();
    }

    // Checks the Qt warnings, then takes the pending messages and finishes each by its digest
    // before handing them to the test.
    static QList<UserMessage> takeMessages()
    {
        expectOnlyDialogFocusWarnings();
        const QList<UserMessage> messages = takePendingUserMessages();
        for (const UserMessage &message : messages)
            finishUserMessage(userMessageDigest(message));
        return messages;
    }

    // The user reads the same text whether the reader refused the content or the progress dialog
    // was cancelled.
    static QString refusalOf(const QString &path)
    {
        return QStringLiteral("File %1 cannot be opened. Only CSV Ref. A-Scan files can be imported.").arg(path);
    }
};

} // namespace

TEST_F(ReferenceAScanImportWindowTest, aReadableFileAddsOneReferenceOfItsSamplesUnderItsBaseName)
{
    QByteArray thousand = kRawHead;
    Samples thousandSamples;
    for (int i = 0; i < 1000; ++i) {
        // The codes run from -1000 to 1000: row 0 gives -1000, row 1 gives -963, and row 55 gives
        // 2035 % 2001 - 1000 = -966. No value comes twice in the thousand rows, so a lost or
        // swapped row shows in the comparison.
        thousandSamples.append(qint16(i * 37 % 2001 - 1000));
        thousand += QByteArray::number(thousandSamples.last()) + "\n";
    }
    // The amplitudes of the codes 2.5 and -2.5: halves round upward.
    const QByteArray halves = kAmplitudeHead + "0.0076331216414264776\n-0.0076331216414264776\n";
    // Rows without a number are passed over: the title, an empty line, 5, an empty line and 6 give
    // two samples. In the halves case 2.5 becomes 3 and -2.5 becomes -2, not -3.
    const struct
    {
        const char *name;
        QByteArray bytes;
        Samples samples;
    } cases[] = {
        {"thousand rows", thousand, thousandSamples},
        {"halves", halves, {3, -2}},
        {"titles and empty lines", kRawHead + "Sample,Code\n\n5\n\n6\n", {5, 6}},
        {"no line end at the end", kRawHead + "7\n-8", {7, -8}},
        {"carriage returns", QByteArray(kRawHead + "7\n-8\n").replace("\n", "\r\n"), {7, -8}},
    };
    ASSERT_TRUE(action("file_openReferenceAScan")->isEnabled());
    int count = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The file is named after its case, which is therefore also the label expected of the new
        // reference.
        const QString path = writeCsv(QString::fromLatin1(c.name) + QStringLiteral(".csv"), c.bytes);
        const QList<UserMessage> messages = importThroughTheCommand(path);
        EXPECT_TRUE(messages.isEmpty()) << messages.value(0).text.toStdString();
        // The references pile up over the cases, each new one at the end: after the third case the
        // count is 3 and the new one has index 2. A failed count stops the test before that index
        // is used.
        ASSERT_EQ(referenceCount(), ++count);
        const ReferenceAScan *added = reference(count - 1);
        // Held for the reads of this pass and released at its end, before the next import starts.
        hmi::param::ParamLocker locker;
        EXPECT_EQ(added->label(), QString::fromLatin1(c.name));
        EXPECT_EQ(added->samples(), c.samples);
        EXPECT_EQ(window->statusBar()->currentMessage(),
                  QStringLiteral("Reference A-Scan file imported successfully, see A-Scan view properties panel."));
        EXPECT_EQ(AppSettings::instance().value(QStringLiteral("lastdirectoryrefascan")).toString(),
                  QFileInfo(path).absolutePath());
    }
}

TEST_F(ReferenceAScanImportWindowTest, aFileTheReaderRefusesIsToldWithItsPathAndAddsNothing)
{
    // The loop runs up to and including the limit, which makes one row too many. Each row takes
    // two bytes, hence the reserve.
    QByteArray beyondTheCap = kRawHead;
    beyondTheCap.reserve(beyondTheCap.size() + 2 * (FrameRangeCsvExporter::kMaxImportedSamples + 1));
    for (int i = 0; i <= FrameRangeCsvExporter::kMaxImportedSamples; ++i)
        beyondTheCap += "1\n";
    // All six are refused with the same message; logged tells them apart, since a file without a
    // format line leaves no entry in the log. 40000 exceeds 32767, the largest 16-bit code. By the
    // scale of the halves above, 100.1 comes to about 32785, which exceeds it too.
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool logged;
    } cases[] = {
        {"no format line", "1\n2\n", false},
        {"an older version", "#Version,3.9\n#Format,Raw codes\n1\n", true},
        {"an unknown value mode", "#Version,4.5.7\n#Format,Decibels\n1\n", true},
        {"a code beyond 16 bits", kRawHead + "1\n40000\n", true},
        {"an amplitude beyond the codes", kAmplitudeHead + "1\n100.1\n", true},
        {"more samples than an A-scan holds", beyondTheCap, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeCsv(QString::fromLatin1(c.name) + QStringLiteral(".csv"), c.bytes);
        const QList<UserMessage> messages = importThroughTheCommand(path);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.first().text, refusalOf(path));
        EXPECT_EQ(messages.first().icon, int(UserMessage::Critical));
        // Holds as well where the first row is good and the second is not: a file is taken whole
        // or not at all.
        EXPECT_EQ(referenceCount(), 0);
        if (c.logged) {
            EXPECT_FALSE(takeLoggedErrors().isEmpty());
        } else {
            EXPECT_EQ(takeLoggedErrors(), QStringList());
        }
    }
}

TEST_F(ReferenceAScanImportWindowTest, aCancelledProgressDialogAddsNothingAndIsTold)
{
    const QString path = writeCsv(QStringLiteral("cancelled.csv"), kRawHead + "1\n2\n3\n");
    // Cancelled while the title is being set, before any row is read.
    ProgressDialogWatch watch([](QProgressDialog &dialog) { dialog.cancel(); });
    const QList<UserMessage> messages = importThroughTheCommand(path);
    // Without this count the refusal below could have come from the file and not from the cancel.
    EXPECT_EQ(watch.seen, 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().text, refusalOf(path));
    EXPECT_EQ(referenceCount(), 0);
}

TEST_F(ReferenceAScanImportWindowTest, anotherThreadTakesTheParameterLockWhileTheProgressDialogIsOpen)
{
    const QString path = writeCsv(QStringLiteral("shared.csv"), kRawHead + "1\n2\n");
    bool taken = false;
    ProgressDialogWatch watch([&taken](QProgressDialog &) {
        // The lock is tried from a second thread because the command's own thread is busy in this
        // callback. The async policy matters: a deferred task would not start during wait_for,
        // which would then not report it as ready.
        std::future<void> other = std::async(std::launch::async, [] { hmi::param::ParamLocker locker; });
        // Ready means that the other thread both took and released the lock within 100
        // milliseconds.
        taken = other.wait_for(std::chrono::milliseconds(100)) == std::future_status::ready;
        // A thread still waiting is let in once the command has the lock no more.
        other.wait();
    });
    EXPECT_TRUE(importThroughTheCommand(path).isEmpty());
    EXPECT_EQ(watch.seen, 1);
    EXPECT_TRUE(taken);
    EXPECT_EQ(referenceCount(), 1);
}

TEST_F(ReferenceAScanImportWindowTest, aFullListIsRefusedWithItsLimitBeforeAnyDialog)
{
    fillReferences(int(ReferenceAScanList::kMaximumCount));
    // Any file dialog that opens is noted and closed.
    int dialogs = 0;
    QTimer poll;
    // The timer also fires in the event loop of a modal dialog, so an unwanted dialog is closed
    // and counted instead of stopping the test.
    QObject::connect(&poll, &QTimer::timeout, [&dialogs] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            ++dialogs;
            dialog->reject();
        }
    });
    poll.start(10);
    action("file_openReferenceAScan")->trigger();
    waitUntil([] {
        QCoreApplication::processEvents();
        return hasPendingUserMessages();
    });
    poll.stop();
    const QList<UserMessage> messages = takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().text,
              QStringLiteral("References A-Scan files imported limit (100) is already reached."));
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(referenceCount(), int(ReferenceAScanList::kMaximumCount));
}

TEST_F(ReferenceAScanImportWindowTest, theFolderIsStoredEvenForAFileThatIsGoneAndACancelChangesNothing)
{
    const QString folder = pathOf(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkpath(folder));
    answerNextFileDialog(QString());
    action("file_openReferenceAScan")->trigger();
    // A cancel adds nothing and posts nothing, so there is no sign to wait for, just a fixed time.
    QTest::qWait(300);
    // The key itself must be absent: a cancel does not even store the folder the dialog stood in.
    EXPECT_FALSE(AppSettings::instance().contains(QStringLiteral("lastdirectoryrefascan")));

    // The dialog asks for an existing file: the file goes once it is chosen.
    const QString path = writeCsv(QStringLiteral("gone/soon.csv"), kRawHead + "1\n");
    answerNextFileDialog(path, nullptr, [path] { QFile::remove(path); });
    action("file_openReferenceAScan")->trigger();
    QTest::qWait(300);
    EXPECT_EQ(AppSettings::instance().value(QStringLiteral("lastdirectoryrefascan")).toString(), folder);
    // A file that has gone ends the import silently, unlike one whose content is refused.
    EXPECT_TRUE(takeMessages().isEmpty());
    EXPECT_EQ(referenceCount(), 0);
}
