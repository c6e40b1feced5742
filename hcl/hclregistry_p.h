#pragma once

#include <QHash>
#include <QString>

class HclObject;

// The registry as the layer changes it: objects add and remove themselves,
// the layer's shut-down empties it.
QHash<QString, HclObject *> &hclWritableRegistry();
