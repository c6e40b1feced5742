/*
 * Turns the scan into a transmit-receive pair: it adds a second probe of the first one's element
 * type, gives both the same wedge class and cut angle, and then names the new probe as the scan's
 * receiver.
 */
#include "tofddatafile.h"

#include "config/probe/partgeometryboundlist.h"
#include "config/scan/probeparamref.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/leaf.h"
#include "tests/common/probewedge.h"

void TofdDataFileTest::configureWrittenScan(ConfigRoot *config, KindTaggedNode *scan)
{
    // Child 0 must already exist and be a ProbeConfig, since the cast does not check it.
    auto *transmitter = static_cast<ProbeConfig *>(config->probes()->childAt(0));
    const QString receiving = QStringLiteral("receiver");
    static_cast<ProbeConfig *>(config->probes()->createElement(receiving, transmitter->elementTypeName()))
        ->kindMember()
        ->setValue(FiveWayChoiceD(kReceiverKind));
    // A probe of another kind is made anew under its name.
    auto *receiver = static_cast<ProbeConfig *>(config->probes()->child(receiving));
    setProbeWedgeClass(receiver, WedgeParams::typeName());
    setProbeWedgeClass(transmitter, WedgeParams::typeName());
    for (ProbeConfig *probe : {transmitter, receiver})
        probe->wedge()->cutAngle()->setValue(kCutAngle);
    // The offset goes to the receiver alone; the transmitter's position is left as it was.
    receiver->wedgePosition()->child(QStringLiteral("scanOffset"))->setValueFromVariant(kSpacing);
    auto *tofdConfig = static_cast<TofdScanConfig *>(scan->scanParameters());
    tofdConfig->separateRxProbe()->setValue(true);
    tofdConfig->probeNameRx()->setValue(receiver->objectName());
}
