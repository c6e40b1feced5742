#pragma once

// Indexes into a view's colour table (8193 entries: 8190 colour levels, then
// the colours of the codes 32753 to 32755).

// The colour level of a signed 16-bit sample: 4095 for 0, 8189 for the
// highest level and above, the code colours for the three codes.
int levelIndex(int v);
// The colour level of a fraction of the scale, clamped to 0 to 1: 4095 for 0
// and for a NaN, 8189 for 1.
int fractionIndex(double f);
