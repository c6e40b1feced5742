/*
 * Keeps one exporter factory per role in a table shared by the whole process, and runs a request
 * by passing itself to the factory of its role.
 */
#include "views/types/viewdataexport.h"

#include "support/logging.h"
#include "support/widgets/fileexportwidget.h"

#include <array>

namespace {

std::array<ViewDataExport::Maker, ViewDataExport::roleCount> &installedMakers()
{
    // Built on the first call, so registration does not depend on the order in which static
    // objects are initialised; each slot starts as an empty function.
    static std::array<ViewDataExport::Maker, ViewDataExport::roleCount> makers;
    return makers;
}

const char *roleName(ViewDataExport::Role role)
{
    switch (role) {
    case ViewDataExport::FrameTable:
        return "frame-table";
    case ViewDataExport::CScan:
        return "c-scan";
    default:
        return "image-data";
    }
}

} // namespace

void ViewDataExport::setMaker(Role role, Maker maker)
{
    installedMakers()[size_t(role)] = std::move(maker);
}

bool ViewDataExport::hasMaker(Role role)
{
    return bool(installedMakers()[size_t(role)]);
}

void ViewDataExport::forEachFrame(const FrameReceiver &receiver) const
{
    // A frame source takes precedence, and data.frames is then not read.
    if (frameSource) {
        frameSource(receiver);
        return;
    }
    for (const SampleBlock &frame : data.frames)
        receiver(frame);
}

bool ViewDataExport::exportTo(const QString &path) const
{
    const Maker &maker = installedMakers()[size_t(role)];
    // Calling an empty std::function throws, so the maker is tested first; a missing maker and a
    // null result share the error path below.
    std::unique_ptr<FileExportWidget> exporter = maker ? maker(*this) : nullptr;
    if (!exporter) {
        logError(QStringLiteral("The view data of scan %1 are not exported to %2: no %3 exporter is available")
                     .arg(scanKey, path, QLatin1String(roleName(role))));
        return false;
    }
    return exporter->exportToFile(path);
}
