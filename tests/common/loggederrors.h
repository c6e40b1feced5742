#pragma once

#include <QStringList>

// The messages of the error and critical log writers since the last call,
// written or not at the current log level; a test that expects an error takes
// it, any error left at the end of a test fails the run.
QStringList takeLoggedErrors();
