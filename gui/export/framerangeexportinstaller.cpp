#include "gui/export/framerangeexportinstaller.h"

#include "gui/export/framerangecsvexporter.h"

#include "views/types/framerangeexport.h"

#include "support/logging.h"

void installFrameRangeExport()
{
    FrameRangeExport::setMaker([](const FrameRangeExport &request) -> std::unique_ptr<FileExportWidget> {
        // The exporter hands its samples only to a vector; an object that
        // asks for them would be left empty while the export succeeds.
        if (request.output) {
            logError(QStringLiteral("The frame export of scan %1 cannot hand its samples to the object \"%2\"")
                         .arg(request.scanKey, request.output->objectName()));
            return nullptr;
        }
        auto exporter = std::make_unique<FrameRangeCsvExporter>(request.parent, request.groupIndex, request.firstFrame,
                                                                request.endFrame, request.firstBeam, request.endBeam,
                                                                request.scanOption != 0);
        exporter->setScanKey(request.scanKey);
        exporter->setOutput(request.samples);
        return exporter;
    });
}
