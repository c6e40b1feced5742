#pragma once

#include <QStringList>

// The call stack as text lines; this build reports one fixed line, whatever
// the depth asked for.
QStringList stackTrace(int depth);
