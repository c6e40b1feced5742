#pragma once

#include <QElapsedTimer> // held by value
#include <QMutex>        // held by value

// What a view may show of its content, as one flag that starts as its maker
// says and can only be narrowed: the view narrows it once, at construction,
// with whether the file's positions come from encoders. Owned by the view.
class ViewContentDescriptor
{
public:
    explicit ViewContentDescriptor(bool value);
    virtual ~ViewContentDescriptor();

    ViewContentDescriptor(const ViewContentDescriptor &) = delete;
    ViewContentDescriptor &operator=(const ViewContentDescriptor &) = delete;

    virtual bool value() const;
    // The flag becomes flag AND b.
    virtual void limitTo(bool b);

private:
    bool m_value;
};

// A descriptor that lets content through at most once per interval: its
// value is true while no more than the interval has passed since the clock
// last started, and otherwise restarts the clock and is false. Narrowing
// does not change it. The value may be asked from any thread: the render
// thread asks it for every pushed frame.
class ThrottledContentDescriptor : public ViewContentDescriptor
{
public:
    explicit ThrottledContentDescriptor(int intervalMs);

    bool value() const override;
    void limitTo(bool b) override;

private:
    mutable QMutex m_clockMutex;
    mutable QElapsedTimer m_clock;
    const int m_intervalMs;
};
