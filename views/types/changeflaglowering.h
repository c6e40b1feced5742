#pragma once

class HView;

// Lowers one of the view's change flags again, under a parameter lock of
// its own, so that the flag's next change calls its handler anew.
void lowerChangeFlag(const HView &view, int flag);
