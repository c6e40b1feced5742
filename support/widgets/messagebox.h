#pragma once

#include <QMessageBox> // base class

// The message box of the system: Qt's box without a parent window, titled
// with the application's name when no title is given. Showing one while the
// calling thread holds the parameter lock is allowed but logged as an error.
class MessageBox : public QMessageBox
{
    Q_OBJECT

public:
    // The parent is not used: queued boxes outlive the widgets of their
    // callers. Flags 0 stand for a fixed-size dialog.
    MessageBox(int icon, const QString &title, const QString &text,
               const QMessageBox::StandardButtons &buttons = QMessageBox::NoButton,
               const Qt::WindowFlags &flags = Qt::WindowFlags(), QWidget *parent = nullptr);
    ~MessageBox() override;

protected:
    void showEvent(QShowEvent *event) override;
};
