#include "views/framework/viewcontentdescriptor.h"

ViewContentDescriptor::ViewContentDescriptor(bool value)
    : m_value(value)
{
}

ViewContentDescriptor::~ViewContentDescriptor() = default;

bool ViewContentDescriptor::value() const
{
    return m_value;
}

void ViewContentDescriptor::limitTo(bool b)
{
    m_value = m_value && b;
}
