/*
 * Turns a caught exception into log text, with the program's own type tried first.
 */
#include "views/cursors/cursorfailuretext.h"

#include "support/hexception.h"

QString cursorFailureText(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const HException *>(&error))
        return own->message();
    return QString::fromLocal8Bit(error.what());
}
