// The choice dialog's four functions, driven with keys: accepted, each gives
// what the user entered; cancelled, each reports it and gives the value it
// was handed (getText a null text, getItem the current item's text). A
// validator given to getText keeps refused keys out of the line edit.
#include "gui/editors/productselectorwidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "common/boxdriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using hmi::gui::ProductSelectorWidget;

// Runs the keys on the dialog once it is shown, then Return or Escape.
void answerWith(const std::function<void(QWidget *dialog)> &keys, bool accept)
{
    // The dialog functions block in their own event loop, so this must be called before them; the
    // timer then fires inside that loop. It lives on the heap because it outlasts this function,
    // and it polls every 5 ms until a visible dialog of the right type is the active modal one.
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, keys, accept] {
        auto *dialog = qobject_cast<ProductSelectorWidget *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the keys are sent, as key handling may process events and a further tick
        // would answer twice. deleteLater is needed because the timer is still emitting.
        timer->stop();
        timer->deleteLater();
        keys(dialog);
        QTest::keyClick(dialog, accept ? Qt::Key_Return : Qt::Key_Escape);
    });
    timer->start();
}

// Must be given an editor that is a line edit or contains one, as spin boxes do. A failed ASSERT
// leaves this helper only, so the dialog still gets its closing key and the test does not hang.
template <typename Editor>
void typeInto(QWidget *dialog, const QString &text)
{
    auto *editor = dialog->findChild<Editor *>();
    ASSERT_TRUE(editor);
    auto *line = qobject_cast<QLineEdit *>(editor) ? qobject_cast<QLineEdit *>(editor)
                                                   : editor->template findChild<QLineEdit *>();
    ASSERT_TRUE(line);
    // Typing then replaces the start value: with 7 selected, "42" gives 42 and not a text that
    // still contains the 7.
    line->selectAll();
    QTest::keyClicks(line, text);
}

class ProductSelectorWidgetTest : public testing::Test
{
protected:
    void TearDown() override { EXPECT_TRUE(takeUnexpectedQtWarnings().isEmpty()); }
};

TEST_F(ProductSelectorWidgetTest, theFourFunctionsGiveTheAnswerOrReportTheCancel)
{
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        // Preset to the opposite of the expected result, so a function that never writes ok fails
        // the check.
        bool ok = !accept;
        answerWith([](QWidget *dialog) { typeInto<QLineEdit>(dialog, QStringLiteral("typed")); }, accept);
        const QString text = ProductSelectorWidget::getText(nullptr, QStringLiteral("T"), QStringLiteral("L"),
                                                            QLineEdit::Normal, QStringLiteral("start"), &ok);
        EXPECT_EQ(ok, accept);
        EXPECT_EQ(text, accept ? QStringLiteral("typed") : QString());
        // A null and an empty QString compare equal, so the comparison above cannot tell them
        // apart.
        EXPECT_EQ(text.isNull(), !accept);

        ok = !accept;
        answerWith([](QWidget *dialog) { typeInto<QSpinBox>(dialog, QStringLiteral("42")); }, accept);
        EXPECT_EQ(ProductSelectorWidget::getInt(nullptr, QStringLiteral("T"), QStringLiteral("L"), 7, 0, 100, 1, &ok),
                  accept ? 42 : 7);
        EXPECT_EQ(ok, accept);

        ok = !accept;
        answerWith([](QWidget *dialog) { typeInto<QDoubleSpinBox>(dialog, QStringLiteral("2.5")); }, accept);
        // 2.5 and 1.25 are exact in binary, so plain equality is enough.
        EXPECT_EQ(ProductSelectorWidget::getDouble(nullptr, QStringLiteral("T"), QStringLiteral("L"), 1.25, 0.0, 10.0,
                                                   2, &ok),
                  accept ? 2.5 : 1.25);
        EXPECT_EQ(ok, accept);

        const QStringList items = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
        ok = !accept;
        answerWith(
            [](QWidget *dialog) {
                auto *combo = dialog->findChild<QComboBox *>();
                ASSERT_TRUE(combo);
                // Moves from index 1, "two", to "three". When cancelled, the move must be dropped
                // and "two" returned.
                QTest::keyClick(combo, Qt::Key_Down);
            },
            accept);
        EXPECT_EQ(
            ProductSelectorWidget::getItem(nullptr, QStringLiteral("T"), QStringLiteral("L"), items, 1, false, &ok),
            accept ? QStringLiteral("three") : QStringLiteral("two"));
        EXPECT_EQ(ok, accept);
    }
    bool ok = true;
    answerWith([](QWidget *) {}, false);
    // Index 5 in a list of one item: there is no current text to fall back on, so the cancel gives
    // a null string.
    const QString outside = ProductSelectorWidget::getItem(nullptr, QStringLiteral("T"), QStringLiteral("L"),
                                                           {QStringLiteral("a")}, 5, false, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(outside.isNull()) << "an index outside the items";
}

TEST_F(ProductSelectorWidgetTest, aValidatorKeepsRefusedKeysOutOfTheText)
{
    // Lives on the stack, which suffices because getText returns only after the dialog has closed.
    QIntValidator digits(0, 999);
    bool ok = false;
    // Of the four keys the validator refuses a and b one by one, while 1 and 2 get through and
    // leave "12".
    answerWith([](QWidget *dialog) { typeInto<QLineEdit>(dialog, QStringLiteral("1a2b")); }, true);
    const QString text =
        ProductSelectorWidget::getText(nullptr, QStringLiteral("T"), QStringLiteral("L"), QLineEdit::Normal, QString(),
                                       &ok, Qt::WindowFlags(), Qt::ImhDigitsOnly, &digits);
    EXPECT_TRUE(ok);
    EXPECT_EQ(text, QStringLiteral("12"));
}

} // namespace
