/*
 * Hands out one settings object from a function-local static, which C++ builds once even when
 * first calls race.
 */
#include "gui/settings/appsettings.h"

AppSettings &AppSettings::instance()
{
    static AppSettings settings;
    return settings;
}

AppSettings::AppSettings() = default;
