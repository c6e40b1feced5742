/*
 * Anchors the options base by defining its destructor out of line.
 */
#include "config/views/viewoptionsbase.h"

ViewOptionsBase::~ViewOptionsBase() = default;
