/*
 * Passes an export request to whichever exporter maker is installed, through one process-wide slot
 * that setMaker fills and exportTo reads at each call.
 */
#include "views/types/framerangeexport.h"

#include "support/logging.h"
#include "support/widgets/fileexportwidget.h"

namespace {

FrameRangeExport::Maker &installedMaker()
{
    // Created on first use, so a maker can be registered even during static initialisation
    // elsewhere.
    static FrameRangeExport::Maker maker;
    return maker;
}

} // namespace

void FrameRangeExport::setMaker(Maker maker)
{
    installedMaker() = std::move(maker);
}

bool FrameRangeExport::hasMaker()
{
    return bool(installedMaker());
}

bool FrameRangeExport::exportTo(const QString &path) const
{
    const Maker &maker = installedMaker();
    std::unique_ptr<FileExportWidget> exporter = maker ? maker(*this) : nullptr;
    if (!exporter) {
        logError(QStringLiteral("The frames of scan %1 are not exported to %2: no frame-range exporter is available")
                     .arg(scanKey, path));
        return false;
    }
    return exporter->exportToFile(path);
}
