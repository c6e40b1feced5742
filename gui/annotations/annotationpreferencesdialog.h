#pragma once

#include "gui/dialogs/languagechangenotice.h" // embedded member

#include <QDialog> // base class

class QTreeView;

// The dialog in which the user picks the optional columns of the annotation
// table: the tree of the preferences' column switches, edited live (every
// open annotation table follows at once), and a Close button. The caller
// runs it with exec() and deletes it. Closing it after the language
// preference changed tells the user when the new language applies.
class AnnotationPreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    AnnotationPreferencesDialog(QWidget *parent = nullptr, const QString &name = QString(),
                                Qt::WindowFlags flags = Qt::WindowFlags());

    QTreeView *tree() const { return m_ptrTree; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QTreeView *m_ptrTree;
    LanguageChangeNotice m_languageNotice;
};
