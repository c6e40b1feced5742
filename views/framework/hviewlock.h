#pragma once

class HView;

// The view lock as a scope: construction locks the view's recursive mutex,
// destruction unlocks it. The view lock comes before the parameter lock; an
// outermost view lock taken by a thread that already holds the parameter
// lock is logged as an error with the call stack, and taken all the same.
class HViewLock
{
public:
    explicit HViewLock(HView *view);
    virtual ~HViewLock();

    HViewLock(const HViewLock &) = delete;
    HViewLock &operator=(const HViewLock &) = delete;

private:
    HView *m_ptrView;
};
