#pragma once

#include <QStringList>

// The Qt warnings recorded since the last call; a test that expects a
// warning takes it, any warning left at the end of a test fails the run.
QStringList takeQtWarnings();
