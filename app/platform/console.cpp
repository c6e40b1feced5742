/*
 * Hands the variable arguments to vprintf, then empties the buffer of stdout.
 */
#include "app/platform/console.h"

#include <cstdarg>
#include <cstdio>

void consolePrintf(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::fflush(stdout);
}
