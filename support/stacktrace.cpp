/*
 * Stands in for a real stack walk with one fixed text line.
 */
#include "support/stacktrace.h"

QStringList stackTrace(int)
{
    return QStringList(QStringLiteral("(call stack not available)"));
}
