#pragma once

class QWidget;

// Lets the user pick the log level from the list of level names (a modal
// dialog starting at the current level) and sets it, stored in the settings.
// Cancelling, or an empty text, changes nothing; a text that names no level
// sets -1, which writes everything.
void chooseLogLevel(QWidget *parent);
