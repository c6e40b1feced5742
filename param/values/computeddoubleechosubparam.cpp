/*
 * Defaults the destructor out of line, so its code belongs to this translation unit.
 */
#include "param/values/computeddoubleechosubparam.h"

ComputedDoubleEchoSubParam::~ComputedDoubleEchoSubParam() = default;
