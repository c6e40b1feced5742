#pragma once

#include <QtGlobal>

// Writes a printf-style text to standard output at once (flushed), for the
// notices that the program prints before or without its log.
void consolePrintf(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
