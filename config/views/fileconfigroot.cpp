/*
 * Finds the configuration root that belongs to a node, and through it one of the encoder axes.
 * Null means that there is no root or that it has no encoders.
 */
#include "config/views/fileconfigroot.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"

#include "param/core/paramlocker.h"

namespace fileconfigroot {

const ConfigRoot *enclosingConfigRoot(const hmi::param::Param &node)
{
    hmi::param::ParamLocker locker;
    // Each level tests the node itself, then its direct children, so a root standing beside an
    // ancestor is found too; the nearest level wins.
    for (const hmi::param::Param *current = &node; current; current = current->parentParam()) {
        if (const auto *root = dynamic_cast<const ConfigRoot *>(current))
            return root;
        for (const hmi::param::Param *child : current->children()) {
            if (const auto *root = dynamic_cast<const ConfigRoot *>(child))
                return root;
        }
    }
    return nullptr;
}

EncoderAxisConfig *encoderAxis(const hmi::param::Param &node, bool indexAxis)
{
    hmi::param::ParamLocker locker;
    const ConfigRoot *root = enclosingConfigRoot(node);
    if (!root || !root->encoders())
        return nullptr;
    return &root->encoders()->axis(indexAxis);
}

} // namespace fileconfigroot
