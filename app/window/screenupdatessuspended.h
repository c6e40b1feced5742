#pragma once

#include <QWidget>

// A window's screen updates are off for the scope, and on again however the
// scope ends.
class ScreenUpdatesSuspended
{
public:
    explicit ScreenUpdatesSuspended(QWidget &window)
        : m_window(window)
    {
        m_window.setUpdatesEnabled(false);
    }
    ~ScreenUpdatesSuspended() { m_window.setUpdatesEnabled(true); }

    ScreenUpdatesSuspended(const ScreenUpdatesSuspended &) = delete;
    ScreenUpdatesSuspended &operator=(const ScreenUpdatesSuspended &) = delete;

private:
    QWidget &m_window;
};
