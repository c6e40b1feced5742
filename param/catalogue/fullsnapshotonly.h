#pragma once

// The clause of the rows whose node is written only in the snapshot modes
// above the identity mode: the observation and debug snapshots carry it, the
// files (written in the normal mode) and the identity snapshots leave no
// trace of it, not even an empty element. Rows that use it hold values that
// the program computes or restores by other means, never a user's setting.

#include "param/core/xmlsnapshot.h" // the mode the clause reads

#include <QDomElement>

#define QUILLON_WRITTEN_IN_FULL_SNAPSHOTS_ONLY                                                                         \
    QDomElement writeXml(::hmi::param::XmlSnapshot &snapshot) override                                                 \
    {                                                                                                                  \
        return snapshot.mode() > ::hmi::param::XmlIdentity ? CatalogueParent::writeXml(snapshot) : QDomElement();      \
    }
