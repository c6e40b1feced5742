// The anchor that other threads hold of an acquisition link: deleted in its
// own thread, at once when its last holder lets it go there, later when the
// last holder is another thread.
#include "document/live/linkanchor.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(LinkAnchorTest, theLastHolderInTheAnchorsThreadDeletesItAtOnce)
{
    std::shared_ptr<LinkAnchor> anchor = LinkAnchor::create(nullptr);
    const QPointer<LinkAnchor> watched(anchor.get());
    anchor.reset();
    // No deferred delete: the application may be deleting its events.
    EXPECT_TRUE(watched.isNull());
}

TEST(LinkAnchorTest, theLastHolderInAnotherThreadLeavesTheDeleteToTheAnchorsThread)
{
    std::shared_ptr<LinkAnchor> anchor = LinkAnchor::create(nullptr);
    const QPointer<LinkAnchor> watched(anchor.get());
    std::unique_ptr<QThread> other(QThread::create([held = std::move(anchor)]() mutable { held.reset(); }));
    other->start();
    other->wait();
    EXPECT_FALSE(watched.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

} // namespace
