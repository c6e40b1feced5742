/*
 * Defines the destructor of ScanComputedNode outside the class body.
 */
#include "config/scan/scancomputedmember.h"

ScanComputedNode::~ScanComputedNode() = default;
