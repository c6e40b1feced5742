#pragma once

class DoubleLeafIota;
class PartThicknessLeaf;

// The writers through which the parameter-tree inspector edits the part's
// velocities and its thickness as a user's edit of the file: a value within
// the leaf's tolerance of the current one changes nothing and marks nothing;
// any other value marks the owning file modified first, then goes through
// the leaf's own store. Under the lock; whether the value was stored (a
// leaf that another transaction holds stores nothing).
bool setFileBoundDoubleInPartUnit(DoubleLeafIota &velocity, double value);
bool setFileBoundDoubleOtherKindInPartUnit(PartThicknessLeaf &thickness, double value);
