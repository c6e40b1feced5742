#pragma once

#include "layout/records/filescansignature.h" // held by value
#include "layout/records/layoutcontext.h"     // held by value

// One layout file of the layout catalogue: the scans its first file record
// needs (scan count and kinds) and the context read from the file.
struct CatalogEntry
{
    FileScanSignature signature;
    LayoutContext context;
};
