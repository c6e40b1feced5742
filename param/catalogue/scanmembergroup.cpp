#include "param/catalogue/scanmembergroup.h"

#define QUILLON_SCAN_MEMBER_GROUP_DEFINITION(Name, Parent, members)                                \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(ScanMemberGroup, Name, Parent, members)
QUILLON_SCAN_MEMBER_GROUP_ENTRIES(QUILLON_SCAN_MEMBER_GROUP_DEFINITION)
#undef QUILLON_SCAN_MEMBER_GROUP_DEFINITION

ScanMemberGroup::~ScanMemberGroup() = default;
