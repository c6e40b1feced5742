// The confirmation of the help switch: the codes asked for, the pattern and
// the two entries that must agree, driven through the dialogues themselves.
#include "gui/dialogs/helpconfirmation.h"

#include "common/offscreenwarnings.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Switch = hmi::param::DisplayHelpFlag::Switch;

// Answers each input dialogue with the next entry (none: cancel) and closes
// every message box, remembering its text.
class DialogueDriver
{
public:
    explicit DialogueDriver(QList<std::optional<QString>> entries)
        : m_entries(std::move(entries))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }

    int asked = 0;
    QStringList boxTexts;

private:
    void poll()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto *input = qobject_cast<QInputDialog *>(widget)) {
                ++asked;
                const std::optional<QString> entry = m_entries.isEmpty() ? std::nullopt : m_entries.takeFirst();
                if (entry) {
                    input->setTextValue(*entry);
                    input->accept();
                } else {
                    input->reject();
                }
                return;
            }
            if (auto *box = qobject_cast<QMessageBox *>(widget)) {
                boxTexts << box->text();
                box->accept();
                return;
            }
        }
    }

    QList<std::optional<QString>> m_entries;
    QTimer m_timer;
};

TEST(HelpConfirmationTest, codesAreLettersAndDigitsOfFourToSixteen)
{
    struct Case
    {
        const char *text;
        bool acceptable;
    };
    const Case cases[] = {{"abcd", true},   {"A1b2C3d4E5f6G7h8", true},  {"abc", false}, {"", false}, {"abcd ", false},
                          {"ab-cd", false}, {"A1b2C3d4E5f6G7h8x", false}};
    for (const Case &c : cases)
        EXPECT_EQ(helpconfirmation::isCodeAcceptable(QLatin1String(c.text)), c.acceptable) << c.text;
}

TEST(HelpConfirmationTest, switchingOffNeedsTheSameGoodCodeTwiceAndOnNeedsOneCode)
{
    struct Case
    {
        const char *what;
        Switch which;
        QList<std::optional<QString>> entries;
        bool confirmed;
        int asked;
        int boxes;
    };
    const QString good = QStringLiteral("abcd1");
    const Case cases[] = {
        {"off, the same code twice", Switch::Off, {good, good}, true, 2, 0},
        {"off, two codes", Switch::Off, {good, QStringLiteral("abcd2")}, false, 2, 1},
        {"off, a bad code", Switch::Off, {QStringLiteral("a b")}, false, 1, 1},
        {"off, an empty code", Switch::Off, {QString()}, false, 1, 0},
        {"off, cancelled", Switch::Off, {std::nullopt}, false, 1, 0},
        {"off, second cancelled", Switch::Off, {good, std::nullopt}, false, 2, 0},
        {"on, a code", Switch::On, {QStringLiteral("x")}, true, 1, 0},
        {"on, cancelled", Switch::On, {std::nullopt}, false, 1, 0},
    };
    for (const Case &c : cases) {
        DialogueDriver driver(c.entries);
        EXPECT_EQ(helpconfirmation::confirm(c.which), c.confirmed) << c.what;
        EXPECT_EQ(driver.asked, c.asked) << c.what;
        EXPECT_EQ(driver.boxTexts.size(), c.boxes) << c.what;
    }
    takeUnexpectedQtWarnings();
}

} // namespace
