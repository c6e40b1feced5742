#pragma once

#include "config/unitheldmember.h" // the members' template

#include "param/values/doublevalueleafbravo.h"
#include "param/values/fileboundleaf.h"
#include "param/values/leafcompanion.h"    // the shown value is the stored one
#include "param/values/realvalueclasses.h" // DoubleValueLeafCharlie

// What the traits child of a scan's stored double shows: the stored value
// in the member's own unit. Not the plain conversion, so that the child
// still follows the unit-system preference and editors refresh with it.
struct ScanSettingConversion : hmi::param::SameValueConversion
{
};

// The scan's stored doubles with a traits child of their own. They start
// at 0, what files that lack them have always read, so building a scan
// stores nothing and marks no file. A and C mark their file at every
// stored edit.
using ScanTraitsDoubleB = UnitHeldMember<hmi::param::DoubleValueLeafBravo, ScanSettingConversion>;
using ScanTraitsDoubleD = ScanTraitsDoubleB;
using ScanTraitsDoubleE = ScanTraitsDoubleB;
using ScanTraitsDoubleC =
    hmi::param::FileBoundLeaf<UnitHeldMember<hmi::param::DoubleValueLeafCharlie, ScanSettingConversion>>;
using ScanTraitsDoubleA = ScanTraitsDoubleC;
