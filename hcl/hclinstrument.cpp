/*
 * Defines the virtual destructor out of line, so including files do not each emit it.
 */
#include "hcl/hclinstrument.h"

HclInstrument::~HclInstrument() = default;
