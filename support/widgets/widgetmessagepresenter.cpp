/*
 * Puts the message services' requests on screen as application-modal boxes. Messages and questions
 * differ only in icon and buttons and share one routine that runs the box and returns the button.
 * A queued request first asks whether a modal dialog is open, and a question's answer travels back
 * through the receiver's event loop.
 */
#include "support/widgets/widgetmessagepresenter.h"

#include "support/usermessagepresenter.h"
#include "support/usermessages.h"
#include "support/widgets/messagebox.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QMetaObject>

namespace {

// The box casts the record's icon number straight to Qt's enum, so a differing value would show
// the wrong icon.
static_assert(int(UserMessage::Critical) == int(QMessageBox::Critical)
                  && int(UserMessage::Question) == int(QMessageBox::Question),
              "icons must keep Qt's values");
// Button numbers are cast both ways, into the box and back as the answer.
static_assert(int(UserMessage::Ok) == int(QMessageBox::Ok) && int(UserMessage::Yes) == int(QMessageBox::Yes)
                  && int(UserMessage::No) == int(QMessageBox::No)
                  && int(UserMessage::Cancel) == int(QMessageBox::Cancel),
              "buttons must keep Qt's values");

class WidgetMessagePresenter : public UserMessagePresenter
{
public:
    bool deferWhileModalDialogOpen(QObject *receiver, const char *member) override
    {
        // A modal widget that is not a QDialog has no finished signal to wait for, so it does not
        // defer the box.
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return false;
        // Queued, so that the member runs from the event loop and not inside the closing dialog's
        // signal. Unique, so that several deferrals behind one dialog still call the member once.
        QObject::connect(dialog, SIGNAL(finished(int)), receiver, member,
                         static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
        return true;
    }

    int execMessage(const UserMessage &message) override
    {
        MessageBox box(message.icon, message.title, message.text, QMessageBox::Ok);
        return runModally(box, message);
    }

    int execQuestion(const UserMessage &message) override
    {
        MessageBox box(UserMessage::Question, message.title, message.text,
                       QMessageBox::StandardButtons(QFlag(message.buttons)));
        box.setDefaultButton(static_cast<QMessageBox::StandardButton>(message.defaultButton));
        return runModally(box, message);
    }

    void deliverAnswer(QObject *receiver, const QString &slot, int answer) override
    {
        const QMessageBox::StandardButtons buttons(QFlag{answer});
        // Takes the bare method name, without the SLOT macro or an argument list. The argument
        // type must match the slot's exactly, and its registration at installation lets Qt copy it
        // into the queued event.
        QMetaObject::invokeMethod(receiver, slot.toLocal8Bit().constData(), Qt::QueuedConnection,
                                  Q_ARG(QMessageBox::StandardButtons, buttons));
    }

private:
    static int runModally(MessageBox &box, const UserMessage &message)
    {
        // Tests null, not empty: an empty but non-null text is still handed to the box.
        if (!message.details.isNull())
            box.setDetailedText(message.details);
        // Modal from the first show: some window managers refuse modality to
        // a window that is already visible.
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        box.raise();
        box.activateWindow();
        if (box.exec() == -1)
            return -1;
        // Read from the clicked button; without one the result is NoButton, 0.
        return box.standardButton(box.clickedButton());
    }
};

} // namespace

bool installWidgetMessagePresenter()
{
    // The cast also fails for a null instance and for an application object without widgets.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    // The type in which queued questions get their answers.
    qRegisterMetaType<QMessageBox::StandardButtons>("QMessageBox::StandardButtons");
    // Never destroyed: a box may still be asked for while the statics go.
    static WidgetMessagePresenter *const presenter = new WidgetMessagePresenter;
    setUserMessagePresenter(presenter);
    return true;
}
