#pragma once

#include <QDialog>          // base class
#include <QDialogButtonBox> // the clicked-button codes
#include <QScopedPointer>
#include <QStringList>

class SaveFilesDialogPrivate;

// Lists those of the open files given that have unsaved changes, all
// selected, and lets the user pick those to save. The caller names the
// files the user knows as open (those some window shows), in their order. The clicked button is Save (accepted, with
// the ids of the selected files in the order the list reports them), Ignore
// ("Do not Save") or Cancel (both rejected); closing the dialog any other
// way reports Cancel. Reads the open files under the parameter lock while it
// is built, never while it runs.
class SaveFilesDialog : public QDialog
{
    Q_OBJECT

public:
    SaveFilesDialog(QWidget *parent, const QStringList &openFileIds);
    ~SaveFilesDialog() override;

    QDialogButtonBox::StandardButton clickedButton() const { return m_clickedButton; }
    // Meaningful when the clicked button is Save.
    QStringList filesToSave() const { return m_filesToSave; }

private slots:
    void saveClicked();
    void ignoreClicked();
    void cancelClicked();
    void updateSaveBtnText();

private:
    // A row for each modified file of the ids, in their order; an id that
    // names no open file has none.
    void listModifiedFiles(const QStringList &openFileIds);

    QDialogButtonBox::StandardButton m_clickedButton = QDialogButtonBox::Cancel;
    QStringList m_filesToSave;
    QScopedPointer<SaveFilesDialogPrivate> d;
};
