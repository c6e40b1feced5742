/*
 * Anchors the virtual destructor, so a law can be deleted through the base.
 */
#include "config/scan/sequencelaw.h"

SequenceLaw::~SequenceLaw() = default;
