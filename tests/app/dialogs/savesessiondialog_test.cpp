// The session question: its texts, and the code each way of ending it gives.
#include "app/dialogs/savesessiondialog.h"

#include "dialogdriver.h"

#include "common/offscreenwarnings.h"

#include <QLabel>
#include <QLayout>

#include <gtest/gtest.h>

namespace {

// QDialog's result only tells Save from the rest. Three different endings give Rejected, so a
// caller has to read clickedButton to tell "Do not Save" (Ignore) from giving up (Cancel).
TEST(SaveSessionDialogTest, saveAcceptsWhileDoNotSaveCancelEscapeAndClosingReject)
{
    struct Row
    {
        DialogEnd end;
        QDialogButtonBox::StandardButton code;
        int result;
    };
    const Row rows[] = {
        {DialogEnd::ClickSave, QDialogButtonBox::Save, QDialog::Accepted},
        {DialogEnd::ClickDoNotSave, QDialogButtonBox::Ignore, QDialog::Rejected},
        {DialogEnd::ClickCancel, QDialogButtonBox::Cancel, QDialog::Rejected},
        {DialogEnd::PressEscape, QDialogButtonBox::Cancel, QDialog::Rejected},
        {DialogEnd::CloseWindow, QDialogButtonBox::Cancel, QDialog::Rejected},
    };
    for (const Row &row : rows) {
        // The parent is declared before the dialog and so outlives it; the dialog is destroyed
        // first and never deleted through its parent.
        QWidget parent;
        SaveSessionDialog dialog(&parent);
        EXPECT_EQ(dialog.parent(), &parent);
        // Cancel is the code before any button is clicked, the same one that Escape and closing
        // the window must leave behind.
        EXPECT_EQ(dialog.clickedButton(), QDialogButtonBox::Cancel);
        dialog.setMessage(QStringLiteral("File \"%1\" has unsaved changes.").arg(QStringLiteral("<New Session>")));
        EXPECT_EQ(execAndEnd(dialog, row.end), row.result) << dialogEndName(row.end);
        EXPECT_EQ(dialog.clickedButton(), row.code) << dialogEndName(row.end);
    }
    EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
}

TEST(SaveSessionDialogTest, showsTheMessageAboveSaveDoNotSaveAndCancel)
{
    SaveSessionDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save Session..."));
    // The label is looked up by type alone, which finds the message as long as no other label
    // comes before it in the dialog.
    auto *label = dialog.findChild<QLabel *>();
    ASSERT_NE(label, nullptr);
    // The dialog brings no text of its own; the message is there only after setMessage.
    EXPECT_TRUE(label->text().isEmpty());
    dialog.setMessage(QStringLiteral("File \"/data/weld.utsession\" has unsaved changes."));
    EXPECT_EQ(label->text(), QStringLiteral("File \"/data/weld.utsession\" has unsaved changes."));
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Ignore);
    EXPECT_EQ(buttons->orientation(), Qt::Horizontal);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Ignore)->text(), QStringLiteral("Do not Save"));
    EXPECT_TRUE(buttons->button(QDialogButtonBox::Save)->isDefault());
    // The position in the layout gives the order on screen: item 0 is the message and item 1 the
    // button box beneath it.
    const QList<QWidget *> order = {label, buttons};
    for (int i = 0; i < order.size(); ++i)
        EXPECT_EQ(dialog.layout()->itemAt(i)->widget(), order.at(i));
}

} // namespace
