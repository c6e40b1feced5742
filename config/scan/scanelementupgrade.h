#pragma once

#include <QDomElement>

class KindTaggedNode;
class QString;

// Brings the stored element of a scan written by an older version of the
// program into today's layout, one version step after another, on a working
// copy: the caller's document is never changed.
class ScanElementUpgrade
{
public:
    // The class version of the scan nodes.
    static constexpr unsigned currentVersion = 18;

    // The element as the scan reads it today: a deep copy of the stored
    // element, upgraded step by step from its stored version. A version at
    // or above the current one runs no step. Writes the transmitting probe's
    // pulse width when a file of version 8 or older kept it under the scan.
    static QDomElement upgraded(KindTaggedNode *scan, const QDomElement &stored);

    // The steps of the scan-kind nodes, which run before the steps of every
    // scan: version 1 named the two probe references otherwise.
    static QDomElement upgradedScanKind(const QDomElement &stored);

    // Moves the first child element of that name from one element to the
    // end of the other; nothing happens when there is none.
    static void moveChild(const QString &name, QDomElement &from, QDomElement &to);
};
