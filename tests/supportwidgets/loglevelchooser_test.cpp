/*
 * Drives the modal log level dialog without a user and checks what it offers, which level is in
 * force afterwards and whether the choice reached the settings. Each case sets a starting level,
 * queues an answer and then opens the dialog, which blocks until that answer arrives.
 */
#include "support/widgets/loglevelchooser.h"

#include "support/logging.h"

#include "common/boxdriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QSettings>
#include <QTimer>

namespace {

const QString kChooserLevelKey = QStringLiteral("diagnostics/logLevel");

struct ChooserCase
{
    const char *name;
    int levelBefore;
    // Null: the dialog's text is left as it is.
    QString answer;
    bool accept;
    int levelAfter;
    bool stored;
};

// What the dialog offered when it was answered.
struct OfferedChoice
{
    QStringList items;
    QString shown;
};

// Answers the next input dialog: sets its text (unless null) and accepts it,
// or rejects it.
void answerNextInputDialog(const ChooserCase &c, OfferedChoice *offered)
{
    // Must be queued before the dialog opens: the zero timer fires once the dialog's own event
    // loop runs. The case is copied, but offered is written through a pointer and has to outlive
    // the call.
    QTimer::singleShot(0, [c, offered] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QInputDialog *>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            offered->items = dialog->comboBoxItems();
            offered->shown = dialog->textValue();
            if (!c.answer.isNull())
                dialog->setTextValue(c.answer);
            if (c.accept)
                dialog->accept();
            else
                dialog->reject();
            return;
        }
        ADD_FAILURE() << "no input dialog shown";
    });
}

class LogLevelChooserTest : public testing::TestWithParam<ChooserCase>
{
protected:
    void SetUp() override { m_savedLevel = logLevel(); }
    void TearDown() override
    {
        // The level and the settings outlast a single test, so both are put back for the next one.
        setLogLevel(m_savedLevel);
        QSettings().remove(kChooserLevelKey);
        EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
    }

private:
    int m_savedLevel = 0;
};

} // namespace

TEST_P(LogLevelChooserTest, offersTheSevenLevelsFromTheCurrentOneAndSetsWhatTheUserTook)
{
    const ChooserCase &c = GetParam();
    setLogLevel(c.levelBefore);
    QSettings().remove(kChooserLevelKey);
    OfferedChoice offered;
    answerNextInputDialog(c, &offered);
    chooseLogLevel(nullptr);

    EXPECT_EQ(offered.items, (QStringList{"TRACE", "DEBUG", "INFO", "WARN", "ERROR", "FATAL", "SILENCE"}));
    // A level is an index into the names: 2 is shown as INFO.
    EXPECT_EQ(offered.shown, logLevelNames().at(c.levelBefore));
    EXPECT_EQ(logLevel(), c.levelAfter);
    EXPECT_EQ(QSettings().contains(kChooserLevelKey), c.stored);
    if (c.stored) {
        EXPECT_EQ(QSettings().value(kChooserLevelKey).toInt(), c.levelAfter);
    }
}

// ERROR is entry 4 of the list. A text that is no level name gives -1 and is stored all the same,
// while an accepted empty text changes and stores nothing. QStringLiteral("") is empty but not
// null, so it does clear the dialog's text, whereas QString() leaves it alone.
INSTANTIATE_TEST_SUITE_P(Answers, LogLevelChooserTest,
                         testing::Values(ChooserCase{"aLevelName", 2, QStringLiteral("ERROR"), true, 4, true},
                                         ChooserCase{"cancelled", 3, QString(), false, 3, false},
                                         ChooserCase{"anUnknownText", 2, QStringLiteral("everything please"), true, -1,
                                                     true},
                                         ChooserCase{"anEmptyText", 5, QStringLiteral(""), true, 5, false}),
                         [](const testing::TestParamInfo<ChooserCase> &info) { return std::string(info.param.name); });
