#pragma once

#include "config/scan/kindtaggednode.h"

#include "param/catalogue/typedparamref.h"

// A reference to one scan of the file's scan list, handed out as the scan
// element base.
using ScanReference = hmi::param::TypedParamRef<KindTaggedNode>;

// Built once, in the scan reference's own unit.
extern template class hmi::param::TypedParamRef<KindTaggedNode>;
