#pragma once

#include <QSettings> // base class

// The program's per-user settings store, on the application's organisation
// and application names: window geometry and state, recent lists, the
// folders last used by the file dialogs, the last product. One object per
// process, made at the first call of instance() and destroyed at exit;
// default-constructed QSettings of other code reach the same store.
class AppSettings : public QSettings
{
    Q_OBJECT

public:
    static AppSettings &instance();

private:
    AppSettings();
};
