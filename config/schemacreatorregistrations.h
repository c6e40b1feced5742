#pragma once

// The creator registrations that units of the configuration schema make at
// load for the classes that lists re-create by type name, one row per class;
// each is reached through creatorRegistration<Class>().

#include "config/creatablestructures.h"            // the structure rows
#include "config/filters/filterselectionelement.h" // complete for every user of the table

class CreatableClassF;

#define QUILLON_SCHEMA_CREATOR_REGISTRATIONS(X)                                                                        \
    QUILLON_CREATABLE_STRUCTURES(X)                                                                                    \
    X(CreatableClassF)                                                                                                 \
    X(FilterSelectionElement)
