#pragma once

#include "param/core/paramfwd.h"

class ConfigRoot;
class EncoderAxisConfig;

// What a view's members reach of the file that shows them: the file's
// configuration root sits beside the views under the file's node, or above
// a node that lives inside it. The caller holds the lock.
namespace fileconfigroot {

// The configuration root above the node, or beside one of its ancestors;
// null when there is none.
const ConfigRoot *enclosingConfigRoot(const hmi::param::Param &node);

// The index or the scan encoder axis of that root; null when there is no
// root or it holds no encoders.
EncoderAxisConfig *encoderAxis(const hmi::param::Param &node, bool indexAxis);

} // namespace fileconfigroot
