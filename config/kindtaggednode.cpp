#include "config/kindtaggednode.h"

#include "config/scanconfig.h"

#include "param/core/paramlocker.h"

KindTaggedNode::~KindTaggedNode() = default;
ScanKindNode::~ScanKindNode() = default;
ScanKindNodeVariant::~ScanKindNodeVariant() = default;
SettingsGroupHolder::~SettingsGroupHolder() = default;

int KindTaggedNode::focalLawCount()
{
    return scanParameters()->focalLawCount()->value();
}

int KindTaggedNode::beamCount()
{
    return scanParameters()->focalLawCount()->value();
}

double KindTaggedNode::scanExtent()
{
    return scanParameters()->scanExtentValue()->value();
}

double KindTaggedNode::scanStart()
{
    return scanParameters()->scanStartValue()->value();
}
