#pragma once

class QString;

// Compares a stored version with the expected one. Equal passes; newer throws
// VersionMismatchException (code 4); older passes unless the calling thread's
// innermost VersionCheckScope is strict, then it throws (code 3). A non-zero
// code replaces 3 and 4. `what` names the subject in the message.
void checkVersion(const QString &what, unsigned found, unsigned expected, int code);
