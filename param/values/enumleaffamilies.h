#pragma once

// Every enumerated leaf family, each declared as made by the source of its
// table. Code that makes or derives from leaves over many enumerations (the
// catalogue) includes this, so that none of its translation units makes a
// family's members or tables again.

#include "param/enums/enumleafinstances.h"
#include "param/values/dataviewchoices.h"
#include "param/values/inspectionchoices.h"
#include "param/values/partviewchoices.h"
#include "param/values/preferencechoices.h"
#include "param/values/scanlayerchoices.h"
#include "param/values/scantfmchoices.h"
#include "param/values/scantypechoices.h"
