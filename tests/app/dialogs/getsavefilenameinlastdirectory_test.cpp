// The save-file question in the folder used last: it proposes the name in
// the folder stored under the key (the user files folder without one), and
// stores the folder of the chosen file; a cancelled question stores nothing.
#include "app/dialogs/getsavefilenameinlastdirectory.h"

#include "common/filedialoganswer.h"
#include "common/offscreenwarnings.h"
#include "gui/settings/appsettings.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Uses three separate temporary folders, so the folder a dialog starts in tells whether it came
// from the stored setting or from the user files folder. The application property that names the
// latter is swapped for the length of a test.
class GetSaveFileNameInLastDirectoryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_savedMyFiles = qApp->property("MyFilesPath");
        qApp->setProperty("MyFilesPath", myFiles.path());
    }
    void TearDown() override
    {
        qApp->setProperty("MyFilesPath", m_savedMyFiles);
        // The settings are one shared instance, so folders stored here would otherwise be seen by
        // later tests.
        for (const char *key : {"lastdirectorycsv", "lastdirectoryrefascan"})
            AppSettings::instance().remove(QLatin1String(key));
    }

    QTemporaryDir myFiles;
    QTemporaryDir exports;
    QTemporaryDir elsewhere;

private:
    QVariant m_savedMyFiles;
};

TEST_F(GetSaveFileNameInLastDirectoryTest, startsInTheStoredFolderAndStoresTheFolderOfTheChosenFile)
{
    // In these rows a null string means that no value is there, while an empty answer cancels the
    // dialog.
    struct Row
    {
        const char *what;
        QString key;
        QString stored; // under the key before the question; none when null
        QString answer; // typed into the dialog; empty cancels it
        QString startFolder;
        QString chosen;
        QString storedAfter; // none when null
    };
    const QString exportsFolder = QDir(exports.path()).absolutePath();
    const QString myFilesFolder = QDir(myFiles.path()).absolutePath();
    const QString otherFolder = QDir(elsewhere.path()).absolutePath();
    // A bare answer such as "view.csv" lands in the start folder, while a full path moves the
    // stored folder to its own. Without a key the question starts in the user files folder and
    // remembers nothing.
    const Row rows[] = {
        {"stored folder", QStringLiteral("lastdirectorycsv"), exportsFolder, QStringLiteral("view.csv"), exportsFolder,
         exportsFolder + QStringLiteral("/view.csv"), exportsFolder},
        {"chosen in another folder", QStringLiteral("lastdirectorycsv"), exportsFolder,
         otherFolder + QStringLiteral("/table.csv"), exportsFolder, otherFolder + QStringLiteral("/table.csv"),
         otherFolder},
        {"nothing stored yet", QStringLiteral("lastdirectoryrefascan"), QString(), QStringLiteral("refAScan.csv"),
         myFilesFolder, myFilesFolder + QStringLiteral("/refAScan.csv"), myFilesFolder},
        {"cancelled", QStringLiteral("lastdirectorycsv"), exportsFolder, QString(), exportsFolder, QString(),
         exportsFolder},
        {"cancelled before anything was stored", QStringLiteral("lastdirectoryrefascan"), QString(), QString(),
         myFilesFolder, QString(), QString()},
        {"no key", QString(), QString(), QStringLiteral("plain.csv"), myFilesFolder,
         myFilesFolder + QStringLiteral("/plain.csv"), QString()},
    };
    for (const Row &row : rows) {
        AppSettings &settings = AppSettings::instance();
        // Each row starts without stored folders, since an earlier row may have left one under the
        // same key.
        settings.remove(QStringLiteral("lastdirectorycsv"));
        settings.remove(QStringLiteral("lastdirectoryrefascan"));
        if (!row.stored.isNull())
            settings.setValue(row.key, row.stored);
        // Taken after the row's own value is set, so any difference later comes from the question
        // itself.
        const QStringList keysBefore = settings.allKeys();

        SeenFileDialog seen;
        // The answer must be ready before the call, which returns only when its dialog has ended.
        answerNextFileDialog(row.answer, &seen);
        const QString chosen =
            getSaveFileNameInLastDirectory(nullptr, QStringLiteral("refAScan.csv"), QStringLiteral("Save to CSV file"),
                                           QStringLiteral("*.csv"), row.key);
        EXPECT_EQ(seen.directory, row.startFolder) << row.what;
        EXPECT_EQ(seen.proposedName, QStringLiteral("refAScan.csv")) << row.what;
        EXPECT_EQ(seen.caption, QStringLiteral("Save to CSV file")) << row.what;
        EXPECT_EQ(seen.filters, QStringList{QStringLiteral("*.csv")}) << row.what;
        EXPECT_EQ(chosen, row.chosen) << row.what;
        // With no key there is no single value to look up, so the whole list of keys must be
        // unchanged.
        if (row.key.isEmpty()) {
            EXPECT_EQ(settings.allKeys(), keysBefore) << row.what << ": nothing stored";
        } else {
            // A missing key reads as an invalid QVariant, which is what a row that stores nothing
            // expects; an empty string stored by mistake would differ from it.
            EXPECT_EQ(settings.value(row.key), row.storedAfter.isNull() ? QVariant() : QVariant(row.storedAfter))
                << row.what;
        }
    }
    // Checked once after the loop, so a warning from any row fails the test.
    EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
}

} // namespace
