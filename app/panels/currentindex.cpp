/*
 * Steps go through set(), which stores the new value before it emits, so a slot that reads value()
 * already sees it.
 */
#include "app/panels/currentindex.h"

void CurrentIndex::set(int value)
{
    if (value == m_value)
        return;
    const int old = m_value;
    m_value = value;
    emit indexChanged(old, value);
}

CurrentIndex &CurrentIndex::operator++()
{
    set(m_value + 1);
    return *this;
}

CurrentIndex &CurrentIndex::operator--()
{
    set(m_value - 1);
    return *this;
}
