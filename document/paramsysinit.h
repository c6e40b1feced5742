#pragma once

// The parameter-system start-up: the root "System", the world frame, the
// device list "dev" (which starts the device worker thread and publishes the
// hardware layer's objects), the list of open files "files" and the
// preferences "prefs", in this order.
void paramSysInit();
// The shut-down: the device list, then its worker thread, the list of open
// files, the preferences, the world frame and last the root.
void paramSysDeInit();
