/*
 * Returns 32 null characters, which QString counts, so the result is not empty.
 */
#include "hcl/zerofilledstring32.h"

#include <QString>

QString zeroFilledString32()
{
    return QString(32, QChar(0));
}
