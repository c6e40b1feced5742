// The focal-law file command of a window: the action that follows the
// focal-law source of a configuration and not that of a data file, the
// refusal for another source, and what a cancelled, vanished or imported
// file leaves behind.
#include "windowfixture.h"

#include "app/window/lawfilereaction.h"

#include "gui/settings/appsettings.h"

#include "compute/laws/lawfilepair.h"
#include "config/configflags.h"
#include "config/configroot.h"
#include "config/inspection/focallawfilenameparam.h"
#include "config/inspection/focallawsourceparam.h"
#include "config/inspection/inspectionconfig.h"

#include "common/filedialoganswer.h"
#include "compute/laws/civalawtext.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStatusBar>

namespace {

// The settings entry that holds the folder of the last import. SetUp fills it, and storedFolder()
// reads it back after each command.
const char kFolderKey[] = "lastdirectorylawfiles";
const QString kWrongSource =
    QStringLiteral(".law file importation is only available for CIVA focal law source type. You can change the "
                   "source type in the \"Inspection\" tab of your configuration.");

// Each test starts with a known stored folder, before(), which differs from the folder its law
// files are written to. A changed entry therefore shows that an import stored its folder, and an
// unchanged one that it did not.
class LawFileReactionTest : public FileWindowFixture
{
protected:
    void SetUp() override
    {
        FileWindowFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(before()));
        AppSettings::instance().setValue(QLatin1String(kFolderKey), before());
    }

    void TearDown() override
    {
        // Removed so that the folder of this test does not reach a later one through the shared
        // settings.
        AppSettings::instance().remove(QLatin1String(kFolderKey));
        FileWindowFixture::TearDown();
    }

    // The folder of the imports before the test's.
    QString before() const { return pathOf(QStringLiteral("before")); }

    // A new file, with acquisition data when asked, shown by the window.
    void showNewFile(bool data)
    {
        QString id;
        {
            // The block ends the lock before the window shows the file; only the file's id leaves
            // it. The data flag is set inside, so the window meets the file with its final kind.
            hmi::param::ParamLocker locker;
            auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
            file->configRoot()->acquisitionDataFlag()->setValue(data);
            id = file->objectName();
        }
        window->showFile(id);
    }

    // Needs a file shown by the window: the child looked up by the current id is used without a
    // null check.
    InspectionConfig *inspection() const
    {
        return fileList()->typedChild(window->currentFileId())->configRoot()->inspection();
    }

    void setSource(unsigned source)
    {
        {
            // Released before the events are processed, so that the receivers of the change do not
            // run under this lock.
            hmi::param::ParamLocker locker;
            inspection()->focalLawsSource()->setValue(source);
        }
        // The source's change is announced through the event loop.
        QCoreApplication::processEvents();
    }

    QAction *lawAction() const { return window->actions().action(QStringLiteral("file_loadLawFile")); }
    LawFileReaction *reaction() const { return lawAction()->findChild<LawFileReaction *>(); }

    // The folder as a file there names it.
    QString folder() const { return QFileInfo(pathOf(QStringLiteral("x"))).absolutePath(); }
    QString storedFolder() const { return AppSettings::instance().value(QLatin1String(kFolderKey)).toString(); }

    // Empties the queue of pending messages and finishes each one, so a second call returns only
    // what was posted in between.
    static QStringList postedTexts()
    {
        QStringList texts;
        for (const UserMessage &message : takePendingUserMessages()) {
            texts << message.text;
            finishUserMessage(userMessageDigest(message));
        }
        return texts;
    }

    // Writes the pair an import reads: the .law file and its companion of the same base name, each
    // with its signature and one row. Both files are flushed and closed when the function returns,
    // before a test hands the path to the command.
    QString writeLaws(const QString &name)
    {
        const QString path = pathOf(name + QStringLiteral(".law"));
        QFile laws(path);
        EXPECT_TRUE(laws.open(QIODevice::WriteOnly));
        laws.write(civaLawFileOf(LawFilePair::lawSignature(), {"0;0;0;0;1;0.5;1;0.25;1"}));
        QFile points(pathOf(name + LawFilePair::companionSuffix()));
        EXPECT_TRUE(points.open(QIODevice::WriteOnly));
        points.write(civaLawFileOf(LawFilePair::companionSignature(), {"0;0;0;P;-1;0;5"}));
        return path;
    }
};

TEST_F(LawFileReactionTest, theActionFollowsTheSourceOfAConfigurationBothWaysAndNotThatOfADataFile)
{
    EXPECT_FALSE(lawAction()->isEnabled()) << "without a file";
    showNewFile(false);
    EXPECT_FALSE(lawAction()->isEnabled()) << "computed laws";
    // On, off and on again: the third step shows that the action recovers after it was disabled,
    // not only that it starts right.
    const struct
    {
        unsigned source;
        bool enabled;
    } steps[] = {{FocalLawSourceParam::kCustomLaws, true},
                 {FocalLawSourceParam::kComputedLaws, false},
                 {FocalLawSourceParam::kCustomLaws, true}};
    for (const auto &step : steps) {
        setSource(step.source);
        EXPECT_EQ(lawAction()->isEnabled(), step.enabled) << step.source;
    }
    window->closeFileAndSheets();
    window->setUpdatesEnabled(true);
    EXPECT_FALSE(lawAction()->isEnabled()) << "closed";

    showNewFile(true);
    EXPECT_TRUE(lawAction()->isEnabled()) << "a data file of computed laws";
    // The source ends at computed laws, the value that disables the action for a configuration in
    // the steps above. Here the action must still be enabled.
    setSource(FocalLawSourceParam::kCustomLaws);
    setSource(FocalLawSourceParam::kComputedLaws);
    EXPECT_TRUE(lawAction()->isEnabled()) << "a data file's source is not followed";
}

TEST_F(LawFileReactionTest, aDataFileOfAnotherSourceIsToldWhyAndNoDialogOpens)
{
    // The action is enabled for a data file whatever its source, so the command itself has to
    // refuse computed laws.
    showNewFile(true);
    SeenFileDialog seen;
    // An answer is armed although no dialog is expected: had one opened, it would have left its
    // caption in seen.
    answerNextFileDialog(QString(), &seen);
    reaction()->slotLoadLawFile();
    EXPECT_EQ(postedTexts(), QStringList{kWrongSource});
    EXPECT_TRUE(seen.caption.isEmpty());
    EXPECT_EQ(storedFolder(), before());
    // The answer that waits for a dialog is used up by one.
    setSource(FocalLawSourceParam::kCustomLaws);
    // The answer armed above is still waiting and now records a caption, which proves that the
    // empty one before meant no dialog.
    reaction()->slotLoadLawFile();
    EXPECT_EQ(seen.caption, QStringLiteral("Import custom focal law file."));
}

TEST_F(LawFileReactionTest, aCancelledOrVanishedFileChangesNothingAndAnImportStoresItsFolder)
{
    showNewFile(false);
    setSource(FocalLawSourceParam::kCustomLaws);
    const QString laws = writeLaws(QStringLiteral("weld"));
    // A pair of its own, because the vanished case deletes its .law file while the imported case
    // still needs the other.
    const QString vanishing = writeLaws(QStringLiteral("gone"));
    // The import has to come last: it changes the stored folder, and each case expects its dialog
    // to open in before().
    const struct
    {
        const char *what;
        QString answer;
        bool vanish;
        QStringList posted;
        QString folder;
        QString status;
    } cases[] = {
        {"cancelled", QString(), false, {}, before(), QStringLiteral("Ready")},
        {"vanished",
         vanishing,
         true,
         {QStringLiteral("The selected file no longer exists.")},
         before(),
         QStringLiteral("Ready")},
        {"imported", laws, false, {}, folder(), QStringLiteral("Law file succesfully loaded.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SeenFileDialog seen;
        const QString answer = c.answer;
        answerNextFileDialog(answer, &seen, [&] {
            if (c.vanish)
                QFile::remove(answer);
        });
        reaction()->slotLoadLawFile();
        EXPECT_EQ(seen.caption, QStringLiteral("Import custom focal law file."));
        EXPECT_EQ(seen.directory, before());
        EXPECT_EQ(seen.filters, QStringList{QStringLiteral("law files (*.law)")});
        EXPECT_EQ(postedTexts(), c.posted);
        EXPECT_EQ(storedFolder(), c.folder);
        EXPECT_EQ(window->statusBar()->currentMessage(), c.status);
    }
    hmi::param::ParamLocker locker;
    // The parameter shows the bare file name: the import of the full path of weld.law reads back
    // as "weld.law".
    EXPECT_EQ(inspection()->customFocalLawsFilename()->valueText(), QStringLiteral("weld.law"));
}

} // namespace
