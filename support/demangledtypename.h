#pragma once

#include <QString>

// The readable class name of a mangled run-time type name (typeid(T).name()),
// as the parameter system uses it for type names and type paths. Unless
// keepQualifier is true, every occurrence of the program's namespace prefix
// "hmi::" is removed. A name that cannot be demangled gives an empty text.
// Keeps no state; callable from any thread.
QString demangledTypeName(const char *mangled, bool keepQualifier = false);
