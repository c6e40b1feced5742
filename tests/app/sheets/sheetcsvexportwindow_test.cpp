// The sheet's CSV export in a real window over files of the program's
// writers: the user answers the export's question and its file dialog, and
// the chosen frames and focal laws of the data file, or the configuration
// details, are written under the name typed, as Python's csv module reads
// them; the choice is remembered for the next export.
#include "../sectorscandatafile.h"
#include "../startup/startedservicesfixture.h"

#include "app/sheets/sheetcsvdialog.h"
#include "app/window/quillonmainwindow.h"

#include "gui/actions/actions.h"
#include "gui/settings/appsettings.h"

#include "config/configroot.h"
#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"
#include "config/preferences.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/values/intvalueleaf.h"

#include "common/filedialoganswer.h"
#include "common/loggederrors.h"
#include "common/pythoncsv.h"
#include "common/qtwarnings.h"
#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using namespace sectorscandatafile;

// Runs the export in a shown main window. Each test writes a file, loads it, and answers the
// dialogs from a timer while the command is under way.
class SheetCsvExportWindowTest : public RealWindows::Fixture<StartedServicesFixture>
{
protected:
    void SetUp() override
    {
        RealWindows::Fixture<StartedServicesFixture>::SetUp();
        // Returning from the base's SetUp() does not end this one, so a skip or a fatal failure
        // there has to be checked before a window is made.
        if (IsSkipped() || HasFatalFailure())
            return;
        // With no directory remembered, the one found after an export was stored by that export.
        AppSettings::instance().remove(QStringLiteral("lastdirectorycsv"));
        // The choice of an export before this test is not this test's.
        {
            // The lock covers only the writing of the preference and is released before the window
            // is built.
            hmi::param::ParamLocker locker;
            preferences()->csvExportChoice()->setValue(Preferences::CsvConfigurationDetails);
        }
        window = std::make_unique<QuillonMainWindow>(nullptr, QStringLiteral("MainWindow_0"), QString());
        window->resize(1000, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        // TearDown() also runs after a SetUp() that returned early, when there is no window.
        if (window)
            window->closeFileAndSheets();
        // The window goes before the base fixture is torn down, and the deferred deletions are
        // then carried out at once, so no object of the window is left for a later event loop.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RealWindows::Fixture<StartedServicesFixture>::TearDown();
    }

    void showFile(const QString &path)
    {
        ASSERT_TRUE(window->loadFile(path));
        QCoreApplication::processEvents();
    }

    static void writeConfiguration(const QString &path)
    {
        // One lock spans the whole life of the temporary file node, from appending it to removing
        // it.
        hmi::param::ParamLocker locker;
        FileNode *written = appendFile();
        written->configRoot()->inspection()->hardwareProfile()->setTargetName(QString());
        written->writePropertiesTo(path);
        // Taken out again once it is written, so that the list does not keep this node beside the
        // file the window loads later.
        fileList()->remove(written);
    }

    // Under the lock.
    static Preferences *preferences()
    {
        return qobject_cast<Preferences *>(hmi::param::ParamSys::rootNode()->child(QStringLiteral("prefs")));
    }
    // Takes the lock itself, unlike preferences(), which relies on its caller for it.
    static unsigned storedChoice()
    {
        hmi::param::ParamLocker locker;
        return preferences()->csvExportChoice()->value();
    }

    // The command run as the user does: the question answered by the step
    // once it shows, then the file dialog with the path (empty: no file
    // dialog comes).
    void exportThroughTheCommand(const std::function<void(SheetCsvDialog &)> &answer, const QString &path)
    {
        // A modal dialog keeps its own event loop running, so the answer has to come from a timer
        // that fires inside that loop.
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
            auto *dialog = qobject_cast<SheetCsvDialog *>(QApplication::activeModalWidget());
            // Other ticks pass without effect: the timer goes on until the export's own dialog is
            // the active one and can be seen.
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped before the answer is given, since the answer may let events run and a
            // further tick would answer twice. The timer is deleted later, as this code is still
            // running from its signal.
            poll->stop();
            poll->deleteLater();
            answer(*dialog);
        });
        poll->start(10);
        // Both answers are prepared before the trigger, because the dialogs may come up while it
        // runs.
        if (!path.isEmpty())
            answerNextFileDialog(path);
        QAction *command = window->actions().action(QStringLiteral("export_generate"));
        // Triggering a disabled action does nothing, which would otherwise show only as a missing
        // answer further on.
        ASSERT_TRUE(command->isEnabled());
        command->trigger();
        // The command has ended once no dialog of its own is left.
        QTest::qWait(100);
        waitUntil([] {
            QCoreApplication::processEvents();
            return !QApplication::activeModalWidget();
        });
        expectOnlyDialogFocusWarnings();
        // A message box would mean that the export reported a problem, and its text is printed
        // with the failure.
        EXPECT_FALSE(hasPendingUserMessages()) << takePendingUserMessages().value(0).text.toStdString();
    }

    // Finds a widget by both its type and its object name; the result is null when there is none.
    template <class Widget>
    static Widget *child(const SheetCsvDialog &dialog, const char *name)
    {
        return dialog.findChild<Widget *>(QLatin1String(name));
    }

    std::unique_ptr<QuillonMainWindow> window;
};

} // namespace

TEST_F(SheetCsvExportWindowTest, theChosenFramesAndLawsOfTheDataAreWrittenUnderTheNameTyped)
{
    write(pathOf(QStringLiteral("recorded.utdata")));
    showFile(pathOf(QStringLiteral("recorded.utdata")));
    // Typed without a suffix, and written so.
    const QString path = pathOf(QStringLiteral("frames"));
    // Set inside the answer, so the assertion after the export shows that the question really came
    // up. Without it the checks in the answer could be passed over unnoticed.
    bool answered = false;
    exportThroughTheCommand(
        [&answered](SheetCsvDialog &dialog) {
            EXPECT_TRUE(child<QRadioButton>(dialog, "configurationDetails")->isChecked());
            EXPECT_TRUE(child<QRadioButton>(dialog, "data")->isEnabled());
            EXPECT_FALSE(child<QGroupBox>(dialog, "dataOptions")->isEnabled());
            child<QRadioButton>(dialog, "data")->click();
            EXPECT_TRUE(child<QGroupBox>(dialog, "dataOptions")->isEnabled());
            EXPECT_EQ(child<QSpinBox>(dialog, "frameTo")->maximum(), kFrames);
            EXPECT_EQ(child<QSpinBox>(dialog, "lawTo")->maximum(), kLaws);
            // The second entry is the raw data, which the file names "Raw codes" in its format
            // row.
            child<QComboBox>(dialog, "dataFormat")->setCurrentIndex(1);
            // Frames 2 to 3 and laws 5 to 8 as the user counts them are frames 1 and 2 and laws 4
            // to 7 counted from 0, as the loops below do.
            child<QSpinBox>(dialog, "frameFrom")->setValue(2);
            child<QSpinBox>(dialog, "frameTo")->setValue(3);
            child<QSpinBox>(dialog, "lawFrom")->setValue(5);
            child<QSpinBox>(dialog, "lawTo")->setValue(8);
            Screenshots::keep(dialog.grab().toImage(), Screenshots::currentTestName());
            // Set before the click, which ends the dialog.
            answered = true;
            child<QPushButton>(dialog, "exportButton")->click();
        },
        path);
    ASSERT_TRUE(answered);
    EXPECT_EQ(AppSettings::instance().value(QStringLiteral("lastdirectorycsv")).toString(), pathOf(QString()));
    EXPECT_EQ(storedChoice(), 1u);
    const auto rows = pythonCsvRows(path);
    ASSERT_TRUE(rows) << "no file, or Python does not read it";
    EXPECT_EQ(rows->value(6), (QStringList{QStringLiteral("#Format"), QStringLiteral("Raw codes")}));
    // A table a frame: its laws' codes, a row a sample.
    for (int frame = 1; frame <= 2; ++frame) {
        SCOPED_TRACE(frame);
        // Finds the table by its heading row. Frame 1 counted from 0 is headed "#Frame", 2, "to",
        // 3, and frame 2 is headed "#Frame", 3, "to", 3. A heading that is not there gives -1 and
        // stops the test.
        const int start = rows->indexOf(QStringList{QStringLiteral("#Frame"), QString::number(frame + 1),
                                                    QStringLiteral("to"), QStringLiteral("3")});
        ASSERT_GT(start, 0);
        // The law names stand three rows below the heading and the samples start at the fourth, so
        // sample 0 is at start + 4.
        ASSERT_EQ(rows->value(start + 3),
                  (QStringList{QStringLiteral("#FL5"), QStringLiteral("#FL6"), QStringLiteral("#FL7"),
                               QStringLiteral("#FL8")}));
        for (int sample = 0; sample < kSamples; ++sample) {
            const QStringList row = rows->value(start + 4 + sample);
            ASSERT_EQ(row.size(), 4) << sample;
            // Column 0 holds law 4, which is headed "#FL5". The peak level is expected at the one
            // sample that peakSample() gives for this law and frame, and the low level at all
            // others.
            for (int law = 4; law < 8; ++law) {
                const qint16 code = sample == peakSample(law, frame) ? kPeakLevel : kLowLevel;
                EXPECT_EQ(row.at(law - 4), QString::number(code)) << "sample " << sample << " law " << law;
            }
        }
    }

    // The next export asks with the data chosen; a cancel writes nothing.
    QFile::remove(path);
    exportThroughTheCommand(
        [](SheetCsvDialog &dialog) {
            EXPECT_TRUE(child<QRadioButton>(dialog, "data")->isChecked());
            EXPECT_TRUE(child<QGroupBox>(dialog, "dataOptions")->isEnabled());
            child<QPushButton>(dialog, "cancelButton")->click();
        },
        QString());
    EXPECT_FALSE(QFile::exists(path));
    // The cancelled question leaves the remembered choice at the data.
    EXPECT_EQ(storedChoice(), 1u);
}

TEST_F(SheetCsvExportWindowTest, aConfigurationFileOffersOnlyItsDetailsAndWritesThem)
{
    writeConfiguration(pathOf(QStringLiteral("weld.utcfg")));
    showFile(pathOf(QStringLiteral("weld.utcfg")));
    const QString path = pathOf(QStringLiteral("details.csv"));
    SeenFileDialog seen;
    bool answered = false;
    exportThroughTheCommand(
        [&answered](SheetCsvDialog &dialog) {
            // No choice but the details can be made for this file, so the answer just accepts what
            // is offered.
            EXPECT_TRUE(child<QRadioButton>(dialog, "configurationDetails")->isChecked());
            EXPECT_FALSE(child<QRadioButton>(dialog, "data")->isEnabled());
            EXPECT_FALSE(child<QGroupBox>(dialog, "dataOptions")->isEnabled());
            Screenshots::keep(dialog.grab().toImage(), Screenshots::currentTestName());
            answered = true;
            child<QPushButton>(dialog, "exportButton")->click();
        },
        path);
    ASSERT_TRUE(answered);
    // 0 is the choice of the configuration details.
    EXPECT_EQ(storedChoice(), 0u);
    const auto rows = pythonCsvRows(path);
    ASSERT_TRUE(rows) << "no file, or Python does not read it";
    // Checked before the first row is read, and a file of header rows alone is not enough.
    ASSERT_GT(rows->size(), 6);
    EXPECT_EQ(rows->first(), (QStringList{QStringLiteral("File"), QStringLiteral("weld.utcfg")}));
    // The scan's rows follow the common header.
    EXPECT_TRUE(std::any_of(rows->begin(), rows->end(), [](const QStringList &row) {
        return row.join(QLatin1Char(',')).contains(QLatin1String("Scan 1"));
    }));
}
