#pragma once

#include <QHash> // returned by reference
#include <QString>

class HclObject;

// Every live object of the hardware layer by the name it was built with.
// Objects enter and leave it themselves; callers look names up or iterate.
// Used from the user-interface thread only; not locked.
const QHash<QString, HclObject *> &hclRegistry();
