#include "gui/export/installdataexporters.h"

#include "gui/export/amplitudecsvexporter.h"
#include "gui/export/framerangeexportinstaller.h"
#include "gui/export/lawpositioncsvexporter.h"
#include "gui/export/positioncsvexporter.h"
#include "gui/export/viewdatarow.h"

#include "views/types/viewdataexport.h"

#include <memory>

namespace installdataexporters {

// The exporter bound to the request's scan.
std::unique_ptr<FileExportWidget> bound(std::unique_ptr<DataExporter> exporter, const ViewDataExport &request)
{
    exporter->setScanKey(request.scanKey);
    return exporter;
}

} // namespace installdataexporters

void installDataExporters()
{
    using installdataexporters::bound;
    ViewDataExport::setMaker(ViewDataExport::ImageData, [](const ViewDataExport &request) {
        const int withAxisRow = request.mode == ViewDataExport::FrameLinesMode ? 1 : 0;
        return bound(std::make_unique<AmplitudeCsvExporter>(request.parent, viewDataRows(request), withAxisRow),
                     request);
    });
    ViewDataExport::setMaker(ViewDataExport::FrameTable, [](const ViewDataExport &request) {
        return bound(std::make_unique<LawPositionCsvExporter>(request.parent, viewDataRows(request)), request);
    });
    ViewDataExport::setMaker(ViewDataExport::CScan, [](const ViewDataExport &request) {
        return bound(
            std::make_unique<PositionCsvExporter>(request.parent, viewDataRows(request), request.referenceUnset),
            request);
    });
    installFrameRangeExport();
}
