#pragma once

// The set-up of a fuzz target that makes widgets: a widget application
// object before the common set-up (setUpFuzzEnvironment), and the font
// configuration loaded once. Call it at the top of each input; only the first
// call does the work.
void setUpWidgetFuzzEnvironment();
