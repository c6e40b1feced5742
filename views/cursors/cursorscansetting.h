#pragma once

class HView;

// The switch of the view's scan that lets a cursor of kind 12 to 15 exist:
// the TCG group's peak display (12), the DAC (13), the DGS (14) and the
// interface trigger (15). Read under the parameter lock; false for any other
// kind. Throws what the lookup of the view's file and scan throws.
bool cursorScanSettingOn(const HView &view, int kind);
