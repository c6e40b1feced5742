#pragma once

#include "app/sheets/sheetcsvdialog.h" // the facts and the request

class QString;
class QWidget;

// The sheet's CSV export of the window's current file: asks what to export
// (remembering the choice in the preferences) and where, then writes the
// configuration details through the scan exporter or the chosen frames and
// focal laws through the frame-range exporter. Failures to write are told
// by the exporters, with the file.
namespace sheetcsvexport {

// Under the lock: what the dialog shows of the open file of the id; the
// frame count of an encoded inspection is its position count.
SheetCsvFacts factsOf(const QString &fileId);
// The whole command with the sheet as parent; nothing for an empty id.
void run(QWidget &sheet, const QString &fileId);
// What follows the dialog's accept: the choice remembered, then, for a
// path, its folder stored and the export written there, unless data were
// chosen for a file without any. False when nothing was written.
bool exportAccepted(QWidget &sheet, const SheetCsvRequest &request, bool hasData, const QString &path);

} // namespace sheetcsvexport
