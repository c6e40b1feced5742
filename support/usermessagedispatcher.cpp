#include "support/usermessagedispatcher.h"

#include "support/usermessagepresenter.h"
#include "support/usermessages.h"

UserMessageDispatcher *UserMessageDispatcher::instance()
{
    static UserMessageDispatcher dispatcher;
    return &dispatcher;
}

void UserMessageDispatcher::showPendingMessages()
{
    if (!hasPendingUserMessages())
        return;
    // Without a presenter the boxes below go to the log.
    UserMessagePresenter *presenter = userMessagePresenter();
    if (presenter && presenter->deferWhileModalDialogOpen(this, SLOT(showPendingMessages())))
        return;
    for (const UserMessage &message : takePendingUserMessages()) {
        if (message.slot.isNull()) {
            execMessageBox(message);
            continue;
        }
        // Nobody is left to take the answer: asking would be pointless.
        if (!message.receiver) {
            finishUserMessage(userMessageDigest(message));
            continue;
        }
        const int answer = execQuestionBox(message);
        // The box's modal loop may have taken the receiver or the presenter.
        presenter = userMessagePresenter();
        if (message.receiver && presenter)
            presenter->deliverAnswer(message.receiver, message.slot, answer);
    }
}
