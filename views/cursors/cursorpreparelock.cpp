/*
 * Takes the locks in the order the members are declared, the parameter lock by its default
 * constructor.
 */
#include "views/cursors/cursorpreparelock.h"

#include "views/cursors/hviewcursor.h"

CursorPrepareLock::CursorPrepareLock(HViewCursor *cursor)
    : m_viewLock(cursor->view())
    , m_cursorLock(HViewCursor::lockCursor(cursor))
{
}
