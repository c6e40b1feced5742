#pragma once

// The parameter-system start-up: the root "System", the world frame, the
// list of open files "files" and the preferences "prefs", in this order.
void paramSysInit();
// The shut-down in the reverse roles: the list of open files, the
// preferences, the world frame and last the root.
void paramSysDeInit();
