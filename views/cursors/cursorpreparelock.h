#pragma once

#include "views/framework/hviewlock.h"

#include "param/core/paramlocker.h"

#include <QMutexLocker>

class HViewCursor;

// The three locks a cursor takes to place itself on its view, as one scope,
// in the only order that cannot deadlock: the view's (its pixels), the
// parameter lock, then the cursor's drawing state. They are given up in the
// reverse order.
class CursorPrepareLock
{
public:
    explicit CursorPrepareLock(HViewCursor *cursor);

    CursorPrepareLock(const CursorPrepareLock &) = delete;
    CursorPrepareLock &operator=(const CursorPrepareLock &) = delete;

private:
    HViewLock m_viewLock;
    hmi::param::ParamLocker m_paramLock;
    QMutexLocker m_cursorLock;
};
