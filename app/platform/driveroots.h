#pragma once

#include <QStringList>

// The root paths of the drives present on the machine, written with "/":
// "C:/" and the like on Windows, "/" elsewhere.
QStringList driveRoots();
