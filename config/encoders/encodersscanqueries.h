#pragma once

#include "param/core/paramfwd.h"

class ConfigRoot;

// What the encoders ask of the configuration that holds them. The caller
// holds the lock.
namespace encodersscanqueries {

// The configuration root that encloses the node, the node itself first;
// null outside a configuration.
ConfigRoot *enclosingConfigRoot(const hmi::param::Param *node);
// Whether the configuration's scan list holds a scan of kind 6.
bool anyScanOfKindSix(const ConfigRoot &configuration);

} // namespace encodersscanqueries
