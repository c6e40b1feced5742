#pragma once

#include <QStringList>

class QString;

namespace hmi {
namespace gui {

// The rows of the properties dock's view tab for the view of the key (its
// node's name in the file's view list): the "view" section, then for a 2-D
// data view "view2dtop", a file row of its own for the view types that show
// data, "view_ascan" for A-scan-like views and "view2dbottom", for a 3-D view
// "view3d". The view's group entries are made sure of first. A file or view
// that cannot be read is logged as a warning and gives the rows gathered so
// far; a missing "view" section throws. Under the parameter lock.
QStringList viewPropertiesParamList(const QString &fileId, const QString &viewKey);

// The file row of the data views, below the file's node.
extern const char *const viewDataExportRowTail;

} // namespace gui
} // namespace hmi
