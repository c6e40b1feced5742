/*
 * Holds only the destructor, since the constructors are inherited from DeviceFeature.
 */
#include "config/filters/filtergroup.h"

FilterGroup::~FilterGroup() = default;
