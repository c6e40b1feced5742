/*
 * Runs the font database's fill on a thread that the destructor joins.
 */
#include "app/startup/fontdatabasefill.h"

#include <QFontDatabase>

FontDatabaseFill::FontDatabaseFill()
    : m_thread([] { const QFontDatabase filled; })
{
}

FontDatabaseFill::~FontDatabaseFill()
{
    m_thread.join();
}
