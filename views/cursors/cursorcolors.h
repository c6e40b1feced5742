#pragma once

#include <QRgb>

// The pen colour of a layer's colour index: the theme's foreground and
// background, twelve fixed colours, black for the rest. The caller holds
// the parameter lock.
QRgb cursorColorOfIndex(int index);
