/*
 * Holds the one definition of the destructor, which the class itself only declares.
 */
#include "param/values/computeddoubleleafecho.h"

ComputedDoubleLeafEcho::~ComputedDoubleLeafEcho() = default;
