#pragma once

#include <QStringList>

class QString;

namespace hmi {
namespace gui {

// The rows of the properties dock's cursor tab for the cursor of the id in
// the file's cursor containers: the cursor's title, kind and colour (none
// for the curve and data-position kinds), then, when its data source
// resolves to a scan, the rows that its layer kind selects, nested under the
// cursor's group rows, and the file's cursor action last. The three group
// entries are made sure of first. Never throws: a failure part-way is logged
// (a warning for HException) and gives the rows gathered so far. Under the
// parameter lock, which it takes itself.
QStringList cursorPropertiesParamList(const QString &fileId, const QString &cursorId);

// The file rows, below the file's node: the three group rows and the action.
extern const char *const cursorMeasuresRowTail;
extern const char *const cursorSettingsRowTail;
extern const char *const cursorTriggerRowTail;
extern const char *const cursorActionRowTail;

} // namespace gui
} // namespace hmi
