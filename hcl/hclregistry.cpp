#include "hcl/hclregistry.h"

#include "hcl/hclregistry_p.h"

QHash<QString, HclObject *> &hclWritableRegistry()
{
    // Built on first use, so that objects made during static initialisation
    // find it.
    static QHash<QString, HclObject *> registry;
    return registry;
}

const QHash<QString, HclObject *> &hclRegistry()
{
    return hclWritableRegistry();
}
