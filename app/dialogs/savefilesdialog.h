#pragma once

#include <QDialog>          // base class
#include <QDialogButtonBox> // the clicked-button codes
#include <QScopedPointer>
#include <QStringList>

class SaveFilesDialogPrivate;

// Lists the open files that have unsaved changes, all selected, and lets
// the user pick those to save. The clicked button is Save (accepted, with
// the ids of the selected files in the order the list reports them), Ignore
// ("Do not Save") or Cancel (both rejected); closing the dialog any other
// way reports Cancel. Reads the open files under the parameter lock while it
// is built, never while it runs.
class SaveFilesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SaveFilesDialog(QWidget *parent);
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
    // A row for each modified file of the list of open files, in list order.
    void listModifiedFiles();

    QDialogButtonBox::StandardButton m_clickedButton = QDialogButtonBox::Cancel;
    QStringList m_filesToSave;
    QScopedPointer<SaveFilesDialogPrivate> d;
};
