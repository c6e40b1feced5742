#pragma once

#include <QStringList>

class QString;

namespace hmi {
namespace param {
class Param;
} // namespace param

namespace gui {

// The row lists of the parameter editors: each builder makes sure of the
// group entries of its menu section for the file (with its captions and
// default expanded states), expands the section with its replacements,
// writes the rows' flags into the nodes and returns the paths, in display
// order, for a ParamTreeView. Under the parameter lock; nothing is caught:
// an unknown section, a node outside every open file and no open file (for
// preferencesParamList) throw, and the group entries made before stay.

QStringList inspectionParamList(const QString &fileId);
QStringList reportOptionsParamList(const QString &fileId);
QStringList partParamList(const QString &fileId);
QStringList geometryParamList(const QString &fileId);
QStringList encodersParamList(const QString &fileId);
QStringList measuresParamList(const QString &fileId);
QStringList displayPreferencesParamList(const QString &fileId);
// The preferences of the first open file.
QStringList preferencesParamList();
// The rows of a probe node of an open file.
QStringList probeParamList(hmi::param::Param *probe);
// The rows of the first wedge of the probe; a probe without wedges still
// gets every row, which then names no node.
QStringList wedgeParamList(hmi::param::Param *probe);
// The rows of a scan element of an open file.
QStringList scanParamList(hmi::param::Param *scan);

} // namespace gui
} // namespace hmi
