#pragma once

#include "layout/viewframe/viewtyperegistry.h" // the creator is returned by value

// The creators of the view types whose classes are written, one for each
// row of the view-type catalogue marked built: each makes its class with the
// request's file key, scan key and data-source name.

// The creator of the id; empty for an id whose class is not built.
ViewTypeRegistry::Creator builtViewCreator(int viewTypeId);

// Registers the id's creator; false, and nothing registered, for an id
// whose class is not built.
bool registerBuiltViewType(int viewTypeId);
