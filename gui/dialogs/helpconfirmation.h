#pragma once

#include "param/catalogue/preferenceleaves.h" // the switch being confirmed

#include <QString>

// The confirmation of a switch of the help preference: switching off asks
// for a code twice, which must match the code pattern and each other;
// switching on asks for it once. Modal, over the active window. The entered
// texts are compared only, never kept.
namespace helpconfirmation {

// Letters and digits, 4 to 16 of them.
bool isCodeAcceptable(const QString &text);
// Asks; true when the user confirmed.
bool confirm(hmi::param::DisplayHelpFlag::Switch which);
// Makes the help preference ask through confirm.
void install();

} // namespace helpconfirmation
