#pragma once

#include "gui/dialogs/languagechangenotice.h" // embedded member

#include <QDialog> // base class

class QStringList;

namespace hmi {
namespace gui {
class ParamTreeView;
} // namespace gui
} // namespace hmi

// Edits the given rows of the preferences ("prefs") in a parameter view;
// every edit takes effect at once, so the dialog has only a button that
// closes it. When the dialog ends with another language than it started
// with, a message tells that the language follows at the next start.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    // The rows are paths below the preferences node.
    PreferencesDialog(QWidget *parent, const QStringList &rows, const QString &objectName);
    ~PreferencesDialog() override;

    hmi::gui::ParamTreeView *view() const { return m_ptrView; }

    // Every way of ending the dialog, Escape among them, runs the language
    // check once.
    void done(int result) override;

private:
    hmi::gui::ParamTreeView *m_ptrView;
    LanguageChangeNotice m_languageNotice;
};
