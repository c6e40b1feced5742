/*
 * Registers one receiver each for the "addprobe" and "addscan" actions; a triggered action passes
 * its file id and its origin on to the matching editing command.
 */
#include "gui/editors/fileactionreceivers.h"

#include "gui/editors/probescanediting.h"

#include "document/fileaction.h"

#include <QCoreApplication>
#include <QWidget>

namespace hmi {
namespace gui {

namespace {

const char kContext[] = "FileActionReceivers";

QWidget *widgetOf(QObject *origin)
{
    // An origin that is no widget gives null, and the command then gets no parent widget.
    return qobject_cast<QWidget *>(origin);
}

} // namespace

void installFileActionReceivers()
{
    FileAction::Receiver addProbeReceiver;
    // Translated once, at installation, so a translator has to be installed before.
    addProbeReceiver.label = QCoreApplication::translate(kContext, "Add probe");
    addProbeReceiver.run = [](const QString &fileId, QObject *origin) { addProbe(widgetOf(origin), fileId); };
    FileAction::setReceiver(QStringLiteral("addprobe"), addProbeReceiver);

    FileAction::Receiver addScanReceiver;
    addScanReceiver.label = QCoreApplication::translate(kContext, "Add scan");
    addScanReceiver.run = [](const QString &fileId, QObject *origin) { addScan(widgetOf(origin), fileId); };
    FileAction::setReceiver(QStringLiteral("addscan"), addScanReceiver);
}

} // namespace gui
} // namespace hmi
