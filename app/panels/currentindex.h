#pragma once

#include <QObject>

// The index of the element that a parameter list view shows, -1 before the
// first; every change announces the old and the new value.
class CurrentIndex : public QObject
{
    Q_OBJECT

public:
    CurrentIndex() = default;

    int value() const { return m_value; }
    // Announces only a change.
    void set(int value);
    CurrentIndex &operator++();
    CurrentIndex &operator--();

signals:
    void indexChanged(int oldIndex, int newIndex);

private:
    int m_value = -1;
};
