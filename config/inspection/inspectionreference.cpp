#include "config/inspection/inspectionreference.h"
#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"

#include "config/configroot.h"

#include "param/core/findconfigroot.h"

#include "support/hexception.h"

hmi::param::Param *resolveInspectionReference(const hmi::param::Param *node)
{
    // A node of the configuration-root kind that is no configuration (a
    // test's or a tool's own root) has no sections either.
    const auto *root = dynamic_cast<const ConfigRoot *>(hmi::param::findConfigRoot(node));
    // A configuration built without its inspection section designates no
    // profile.
    if (!root || !root->inspection() || !root->inspection()->hardwareProfile())
        throw HException(QStringLiteral("The configuration of %1 has no inspection settings to designate a hardware "
                                        "profile.")
                             .arg(node->path()),
                         HException::MissingElement);
    return root->inspection()->hardwareProfile()->target();
}
