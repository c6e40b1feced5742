/*
 * Builds the exception for a version difference from the two numbers alone: the same comparison
 * picks both the code and the detail sentence, so the two agree unless the caller brings a code.
 * The texts are translated once, at construction, and kept as plain strings.
 */
#include "support/versionmismatchexception.h"

#include <QCoreApplication>

namespace {

const char kVersionMismatchContext[] = "VersionMismatchException";

// Static because it runs in the constructor's initializer list, before the base exists: found 7,
// expected 5 gives FileFormat, found 4 gives MissingElement.
HException::Code defaultCode(unsigned found, unsigned expected, int code)
{
    // A caller's code passes through unchanged, whatever its number.
    if (code != 0)
        return static_cast<HException::Code>(code);
    return found > expected ? HException::FileFormat : HException::MissingElement;
}

QString mismatchMessage(const QString &what, unsigned found, unsigned expected)
{
    // One pass, so that place markers inside `what` are not expanded.
    return QCoreApplication::translate(kVersionMismatchContext, "Wrong version of %1: found version %2, expecting %3.")
        .arg(what, QString::number(found), QString::number(expected));
}

// Anything not newer is worded as older; checkVersion never throws for equal numbers.
QString mismatchDetail(unsigned found, unsigned expected)
{
    return found > expected ? QCoreApplication::translate(kVersionMismatchContext,
                                                          "The file has been made by a newer version of the software.")
                            : QCoreApplication::translate(
                                kVersionMismatchContext, "The file has been made by an older version of the software.");
}

} // namespace

VersionMismatchException::VersionMismatchException(const QString &what, unsigned found, unsigned expected, int code)
    : HException(mismatchMessage(what, found, expected), defaultCode(found, expected, code))
    , m_detail(mismatchDetail(found, expected))
{
}

// Takes the texts as they are, with no numbers to compare.
VersionMismatchException::VersionMismatchException(const QString &message, const QString &detail, int code)
    : HException(message, code != 0 ? static_cast<HException::Code>(code) : MissingElement)
    , m_detail(detail)
{
}

VersionMismatchException::~VersionMismatchException() = default;

void VersionMismatchException::setContext(const QString &context)
{
    m_context = context;
}
