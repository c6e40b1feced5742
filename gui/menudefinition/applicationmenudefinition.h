#pragma once

#include <QStringList>

class QString;

namespace hmi {
namespace gui {

class MenuDefinition;

// The program's one menu definition: empty until loadMenuDefinition fills
// it at start-up, read-only afterwards; the editors' row lists read it.
MenuDefinition &applicationMenuDefinition();

// Reads the file into the program's menu definition. A file that cannot be
// opened throws HException (code Internal) naming it; parse errors pass out
// naming the file and the line.
void loadMenuDefinition(const QString &path);

// Whether the program's menu definition has the section with at least one row.
bool hasMenuSection(const QString &name);

// The section of the program's menu definition expanded, its flags written
// into the nodes it names, as the list of paths that a parameter tree view
// shows. The file's actions that its rows name are made first in the file's
// action list. Throws as MenuDefinition::expandSection does.
QStringList menuSectionParamPaths(const QString &name, const QString &fileReplacement, const QString &marker,
                                  const QString &replacement);

} // namespace gui
} // namespace hmi
