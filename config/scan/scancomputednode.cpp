/*
 * Holds the out-of-line destructor of the record tables' base class.
 */
#include "config/scan/scancomputednode.h"

ScanComputedNode::~ScanComputedNode() = default;
