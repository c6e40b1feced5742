#include "support/demangledtypename.h"

#include <cxxabi.h>

#include <cstdlib>

namespace {

// The program's namespace prefix, removed from parameter type names.
const QLatin1String kQualifier("hmi::");

} // namespace

QString demangledTypeName(const char *mangled, bool keepQualifier)
{
    if (!mangled)
        return QString();
    int status = 0;
    char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // The status is not consulted: a null result is the only failure sign.
    QString result = demangled ? QString::fromLatin1(demangled) : QString();
    std::free(demangled);
    if (!keepQualifier)
        result.remove(kQualifier, Qt::CaseSensitive);
    return result;
}
