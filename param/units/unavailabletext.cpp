/*
 * Translates the placeholder text on each call, so it follows the translators installed at that
 * moment.
 */
#include "param/units/unavailabletext.h"

#include "param/units/valuetext.h"

#include <QCoreApplication>

namespace hmi {
namespace param {

QString unavailableValueText()
{
    return QCoreApplication::translate(kValueTextContext, "n/a");
}

} // namespace param
} // namespace hmi
