#pragma once

#include "support/csvwriter.h" // the writer is held by value

#include <QWidget> // base class

#include <memory>

class QFile;
class QProgressDialog;

// Base of the widgets that export data to a file or import them from one.
// The export opens the file for writing, lets the subclass write it in
// writeTo (through the writer), closes it and tells whether it worked; a
// file that cannot be opened or written is reported to the user with its
// name. A subclass that shows progress hands its dialog over for the
// duration of the export; finishExport ends the export, and removes the file
// when the user cancelled the dialog (the export still counts as done).
class FileExportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FileExportWidget(QWidget *parent = nullptr);
    ~FileExportWidget() override;

    // False, after a warning naming the file, when it could not be opened for
    // writing or not all of the export reached it.
    bool exportToDevice(QFile &file);
    bool exportToFile(const QString &path);
    // False without a message when the file cannot be opened for reading
    // (the caller reports it); otherwise what readFrom returns.
    bool importFromDevice(QFile &file);
    bool importFromFile(const QString &path);

protected:
    // Writes the export to the open file. Subclasses call this first, which
    // points the writer at the file, then write their rows.
    virtual void writeTo(QFile *file);
    // Reads an import from the open file; true when it was read.
    virtual bool readFrom(QFile *file);
    // Ends the last row, or removes the file when the progress dialog was
    // cancelled, and deletes the dialog.
    virtual void finishExport();

    CsvWriter &writer() { return m_writer; }
    QProgressDialog *progressDialog() const { return m_ptrProgressDialog.get(); }
    // Takes the dialog over, deleting one set before.
    void setProgressDialog(QProgressDialog *dialog);

private:
    CsvWriter m_writer;
    std::unique_ptr<QProgressDialog> m_ptrProgressDialog;
};
