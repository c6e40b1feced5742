/*
 * Defines the member classes nested in ProcessingConfigGroup by expanding its entry list once,
 * through an adapter that supplies the enclosing class's name.
 */
#include "param/catalogue/processingconfiggroup.h"

#define QUILLON_PROCESSING_CONFIG_GROUP_DEFINITION(Name, Parent, members)                          \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(ProcessingConfigGroup, Name, Parent, members)
QUILLON_PROCESSING_CONFIG_GROUP_ENTRIES(QUILLON_PROCESSING_CONFIG_GROUP_DEFINITION)
#undef QUILLON_PROCESSING_CONFIG_GROUP_DEFINITION

ProcessingConfigGroup::~ProcessingConfigGroup() = default;
