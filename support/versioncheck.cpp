/*
 * Lets a version difference pass or throws.
 */
#include "support/versioncheck.h"

#include "support/versioncheckscope.h"
#include "support/versionmismatchexception.h"

void checkVersion(const QString &what, unsigned found, unsigned expected, int code)
{
    if (found == expected)
        return;
    // Newer data throws without asking the scope; with 5 expected, 6 always throws, 4 only under a
    // strict scope.
    if (found > expected || VersionCheckScope::rejectsOlder())
        throw VersionMismatchException(what, found, expected, code);
}
