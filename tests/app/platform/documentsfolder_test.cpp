/*
 * Checks where the user files folder lands, with HOME redirected to a temporary folder so that the
 * real home plays no part, and that console output arrives formatted on standard output.
 */
#include "app/platform/console.h"
#include "app/platform/documentsfolder.h"
#include "app/startup/userfilesfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// HOME points at a folder of the test's own while it lives.
class TemporaryHome
{
public:
    TemporaryHome()
        : m_saved(qgetenv("HOME"))
    {
        qputenv("HOME", m_home.path().toLocal8Bit());
    }
    // Runs before the members are destroyed, so HOME is back at its saved value by the time the
    // temporary folder is removed.
    ~TemporaryHome() { qputenv("HOME", m_saved); }
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

    QString path() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
    QByteArray m_saved;
};

TEST(UserFilesFolderTest, liesInTheDocumentsFolderOrElseInTheHomeFolder)
{
    const TemporaryHome home;
    // The expected folders are built from home.path(), so the rows below mean something only if Qt
    // takes its home from HOME.
    ASSERT_EQ(QDir::homePath(), home.path());
    const struct
    {
        const char *what;
        // A null string stands for a desktop that reports no location; the result then falls back
        // to the home folder.
        QString location;
        QString folder;
    } cases[] = {
        {"the desktop's documents location", home.path() + "/Papers", home.path() + "/Papers/My Quillon+ Files"},
        {"no documents location", QString(), home.path() + "/My Quillon+ Files"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(userFilesFolder(documentsFolder(row.location)), row.folder);
    }
}

TEST(ConsolePrintfTest, writesTheFormattedTextToStandardOutput)
{
    testing::internal::CaptureStdout();
    consolePrintf("%s of %d\n", "one", 2);
    // Fetching the text also ends the capture, so it can be read only once.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "one of 2\n");
}

} // namespace
