#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// How a test ends a dialog that runs modally.
enum class DialogEnd {
    ClickSave,
    ClickDoNotSave,
    ClickCancel,
    PressEscape,
    CloseWindow,
};

inline const char *dialogEndName(DialogEnd end)
{
    switch (end) {
    case DialogEnd::ClickSave:
        return "Save";
    case DialogEnd::ClickDoNotSave:
        return "Do not Save";
    case DialogEnd::ClickCancel:
        return "Cancel";
    case DialogEnd::PressEscape:
        return "Escape";
    case DialogEnd::CloseWindow:
        return "close button";
    }
    return "";
}

// Runs the dialog with exec, then, once it shows, lets the test work on it
// and ends it the given way; returns exec's result.
inline int execAndEnd(QDialog &dialog, DialogEnd end, const std::function<void()> &whileShown = {})
{
    QTimer::singleShot(0, &dialog, [&dialog, end, whileShown] {
        if (whileShown)
            whileShown();
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        switch (end) {
        case DialogEnd::ClickSave:
            QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
            break;
        case DialogEnd::ClickDoNotSave:
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ignore), Qt::LeftButton);
            break;
        case DialogEnd::ClickCancel:
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            break;
        case DialogEnd::PressEscape:
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        case DialogEnd::CloseWindow:
            dialog.close();
            break;
        }
        // A dialog that the way of ending did not end fails the test instead
        // of hanging it.
        if (dialog.isVisible())
            dialog.done(-1);
    });
    return dialog.exec();
}
