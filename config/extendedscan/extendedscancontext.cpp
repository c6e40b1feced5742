#include "config/extendedscan/extendedscancontext.h"

ExtendedScanContext::~ExtendedScanContext() = default;
