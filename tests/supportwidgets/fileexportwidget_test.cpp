/*
 * Runs exports and imports through a small FileExportWidget subclass and checks the answer, the
 * file left on disk and the queued user messages. exportToFile leads to writeTo, which writes the
 * rows and may be cancelled or given up at a chosen row; importFromFile leads to readFrom, which
 * records what it was given. A test that expects messages must take them itself, because any left
 * at the end fail it.
 */
#include "support/widgets/fileexportwidget.h"

#include "support/usermessages.h"

#include "common/filesizelimit.h"
#include "common/qtprinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QProgressDialog>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Exports its rows the way the data exporters do: base writeTo first, an
// optional progress dialog, a loop that stops when the dialog is cancelled,
// then finishExport.
class RowExport : public FileExportWidget
{
public:
    QStringList rows;
    bool withProgress = false;
    // -1 matches no row, so by default an export neither cancels nor fails. cancelAtRow has an
    // effect only with a progress dialog.
    int cancelAtRow = -1;
    int failAtRow = -1;
    // A QPointer turns null when its dialog is destroyed. Nothing in this class deletes the
    // dialog, so a null pointer after the export shows that the base class did.
    QPointer<QProgressDialog> dialog;

    bool readResult = false;
    QByteArray readBytes;
    bool readCalled = false;

protected:
    void writeTo(QFile *file) override
    {
        FileExportWidget::writeTo(file);
        if (withProgress) {
            dialog = new QProgressDialog;
            dialog->setRange(0, rows.size());
            setProgressDialog(dialog);
        }
        for (int i = 0; i < rows.size(); ++i) {
            if (dialog) {
                // Cancels before the row is written: with cancelAtRow = 2, rows 0 and 1 are
                // already out when the loop breaks, and finishExport still runs.
                if (i == cancelAtRow)
                    dialog->cancel();
                if (dialog->wasCanceled())
                    break;
                dialog->setValue(i);
            }
            writer().writeRow(rows[i]);
            if (i == failAtRow) {
                failExport();
                // Asked after failExport, so both ways out are covered: without a dialog writeTo
                // returns and finishExport is skipped; while a dialog exists the loop goes back to
                // its cancel check and ends in finishExport.
                if (!dialog)
                    return;
            }
        }
        finishExport();
    }

    bool readFrom(QFile *file) override
    {
        readCalled = true;
        readBytes = file->readAll();
        return readResult;
    }
};

class FileExportWidgetTest : public testing::Test
{
protected:
    // Also empties the queue, so a message left by one test cannot turn up in the next.
    void TearDown() override { EXPECT_TRUE(takeMessages().isEmpty()); }

    // The queued warnings, taken so that they are never shown.
    static QList<UserMessage> takeMessages()
    {
        const QList<UserMessage> messages = takePendingUserMessages();
        for (const UserMessage &message : messages)
            finishUserMessage(userMessageDigest(message));
        return messages;
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A file that cannot be opened reads as empty, so absence has to be checked with
    // QFile::exists.
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    RowExport m_export;
};

} // namespace

TEST_F(FileExportWidgetTest, exportWritesTheRowsClosesTheFileAndEndsWithAnEmptyLine)
{
    m_export.rows = QStringList{QStringLiteral("first"), QStringLiteral("a,b")};
    for (bool withProgress : {false, true}) {
        SCOPED_TRACE(withProgress ? "with a progress dialog" : "without a progress dialog");
        m_export.withProgress = withProgress;
        const QString file = path(QStringLiteral("export.csv"));
        EXPECT_TRUE(m_export.exportToFile(file));
        // The row with a comma comes out quoted, and the last line break is the empty line that
        // closes the export. Both passes use one file name, so the second also shows that old
        // contents are replaced and not appended to.
        EXPECT_EQ(contents(file), QByteArray("first\n\"a,b\"\n\n"));
        EXPECT_TRUE(m_export.dialog.isNull()) << "the progress dialog outlived the export";
    }
}

TEST_F(FileExportWidgetTest, cancellingTheProgressDialogRemovesThePartlyWrittenFile)
{
    m_export.rows = QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    m_export.withProgress = true;
    m_export.cancelAtRow = 2;
    const QString file = path(QStringLiteral("cancelled.csv"));
    // Cancelling is the user's choice and not a failure: the answer is true although no file
    // remains.
    EXPECT_TRUE(m_export.exportToFile(file));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(m_export.dialog.isNull());
}

TEST_F(FileExportWidgetTest, aFileThatCannotBeOpenedOrWrittenIsReportedByName)
{
    struct Case
    {
        const char *what;
        QString path;
        // The system's reason, which the message gives after the name.
        int error;
        // The export's size limit; 0 for none.
        rlim_t sizeLimit;
    };
    QList<Case> cases = {{"folder missing", path(QStringLiteral("missing/export.csv")), ENOENT, 0},
                         // A disk that fills up midway: a short write first.
                         {"file size limit", path(QStringLiteral("limited.csv")), EFBIG, 100}};
    // A device that accepts the open and refuses every byte.
    if (QFile::exists(QStringLiteral("/dev/full")))
        cases.append({"device full", QStringLiteral("/dev/full"), ENOSPC, 0});
    // Nearly 89000 bytes at the least, far beyond the limit of 100, so that case fails in the
    // middle of the rows and not at the open.
    for (int i = 0; i < 10000; ++i)
        m_export.rows << QStringLiteral("row %1").arg(i);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The limit object lives just for the export: the inner scope ends it before the
            // messages are taken and the next case starts.
            std::unique_ptr<FileSizeLimit> limit;
            if (c.sizeLimit != 0) {
                limit = std::make_unique<FileSizeLimit>(c.sizeLimit);
                ASSERT_TRUE(limit->ok());
            }
            EXPECT_FALSE(m_export.exportToFile(c.path));
        }
        const QList<UserMessage> messages = takeMessages();
        ASSERT_EQ(messages.size(), 1);
        // A file that could not be written whole is no export: it goes, and
        // the user is told as of a failure.
        const bool opened = c.error != ENOENT;
        EXPECT_EQ(messages[0].icon, int(opened ? UserMessage::Critical : UserMessage::Warning));
        // Leaves out /dev/full, which lies outside the temporary folder and must survive its
        // failed export.
        if (opened && c.path.startsWith(m_dir.path())) {
            EXPECT_FALSE(QFile::exists(c.path)) << "the truncated file stays";
        }
        EXPECT_TRUE(messages[0].text.contains(c.path)) << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.endsWith(QString::fromLocal8Bit(std::strerror(c.error)) + QLatin1Char('.')))
            << messages[0].text.toStdString();
        EXPECT_FALSE(messages[0].title.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(cases[0].path));
    if (cases.size() > 2) {
        EXPECT_TRUE(QFile::exists(QStringLiteral("/dev/full"))) << "a device is not removed";
    }
}

TEST_F(FileExportWidgetTest, anExportGivenUpLeavesNoFileAndAnswersFalseWithoutAMessage)
{
    m_export.rows = QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    m_export.failAtRow = 1;
    for (bool withProgress : {false, true}) {
        SCOPED_TRACE(withProgress ? "with a progress dialog" : "without a progress dialog");
        m_export.withProgress = withProgress;
        const QString file = path(QStringLiteral("given-up.csv"));
        EXPECT_FALSE(m_export.exportToFile(file));
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_TRUE(m_export.dialog.isNull());
    }
    // Uses the same widget again, so a failure remembered from the last export would show here.
    m_export.failAtRow = -1;
    EXPECT_TRUE(m_export.exportToFile(path(QStringLiteral("next.csv")))) << "the next export starts afresh";
}

TEST_F(FileExportWidgetTest, importHandsTheOpenFileToReadFromAndReturnsItsAnswer)
{
    const QString file = path(QStringLiteral("import.csv"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("1,2\n");
    }
    for (bool answer : {true, false}) {
        m_export.readResult = answer;
        EXPECT_EQ(m_export.importFromFile(file), answer);
        EXPECT_EQ(m_export.readBytes, QByteArray("1,2\n"));
    }

    // The loop above set the flag, so it is cleared first. readResult is true, so a false answer
    // can come only from the file that did not open.
    m_export.readCalled = false;
    m_export.readResult = true;
    EXPECT_FALSE(m_export.importFromFile(path(QStringLiteral("absent.csv"))));
    EXPECT_FALSE(m_export.readCalled);
}
