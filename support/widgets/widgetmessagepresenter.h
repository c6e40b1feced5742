#pragma once

// Shows the boxes of the message services (support/usermessages.h) as
// MessageBox dialogs from now on. The application calls it once, in the
// interface thread, after making its QApplication; without a QApplication
// it installs nothing and returns false, and the boxes stay in the log.
bool installWidgetMessagePresenter();
