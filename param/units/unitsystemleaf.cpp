#include "param/units/unitsystemleaf.h"
