#pragma once

class QObject;
class QString;
struct UserMessage;

// Puts the boxes of the message services on screen. The widget layer
// implements it and installs one at start-up, so that the libraries below the
// interface ask the user without linking widgets; without one, requests go to
// the log. Called in the interface thread only.
class UserMessagePresenter
{
public:
    virtual ~UserMessagePresenter();

    // When a modal dialog is open: arranges for the receiver's member (a slot
    // signature as SLOT() gives it) to be called, queued, once that dialog has
    // finished, and returns true. False when none is open.
    virtual bool deferWhileModalDialogOpen(QObject *receiver, const char *member) = 0;
    // Shows the record modally, a message with one Ok button, a question with
    // the record's buttons and default button; returns the standard button
    // that closed the box, or -1 when the modal run failed.
    virtual int execMessage(const UserMessage &message) = 0;
    virtual int execQuestion(const UserMessage &message) = 0;
    // Hands a queued question's answer to the receiver's slot through a
    // queued call, as the standard-buttons type that the slot takes.
    virtual void deliverAnswer(QObject *receiver, const QString &slot, int answer) = 0;
};

// The presenter is not owned and must outlive its installation; null
// uninstalls it. Any thread may ask which one is installed.
void setUserMessagePresenter(UserMessagePresenter *presenter);
UserMessagePresenter *userMessagePresenter();
