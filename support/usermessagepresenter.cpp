/*
 * Keeps the installed presenter in one atomic pointer, null until one is set, so that threads can
 * read it without a lock.
 */
#include "support/usermessagepresenter.h"

#include <atomic>

namespace {

std::atomic<UserMessagePresenter *> g_presenter{nullptr};

} // namespace

UserMessagePresenter::~UserMessagePresenter() = default;

void setUserMessagePresenter(UserMessagePresenter *presenter)
{
    g_presenter.store(presenter);
}

UserMessagePresenter *userMessagePresenter()
{
    return g_presenter.load();
}
