#pragma once

#include "support/csvwriter.h" // the writer is held by value

#include <QWidget> // base class

#include <memory>

class QFile;
class QProgressDialog;

// Base of the widgets that export data to a file or import them from one.
// The export opens the file for writing, lets the subclass write it in
// writeTo (through the writer), closes it and tells whether it worked; a
// file that cannot be opened is reported to the user with its name, and one
// that cannot be written whole is removed and reported with its name and
// the system's reason, so that no truncated export stays. A subclass that
// shows progress hands its dialog over for the duration of the export;
// finishExport ends the export, and removes the file when the user
// cancelled the dialog (the export still counts as done).
class FileExportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FileExportWidget(QWidget *parent = nullptr);
    ~FileExportWidget() override;

    // False, after a message naming the file, when it could not be opened
    // for writing or not all of the export reached it (the file is then
    // removed); false without a message when the subclass gave the export
    // up (failExport).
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
    // Gives the export up: the file is removed and the export answers
    // false. For a subclass that finds its data unusable part-way; it tells
    // why itself. Inside a row loop under the progress dialog the dialog is
    // cancelled, so that the loop stops and finishExport removes the file.
    void failExport();

    CsvWriter &writer() { return m_writer; }
    QProgressDialog *progressDialog() const { return m_ptrProgressDialog.get(); }
    // Takes the dialog over, deleting one set before.
    void setProgressDialog(QProgressDialog *dialog);

private:
    void removeExportFile();

    CsvWriter m_writer;
    std::unique_ptr<QProgressDialog> m_ptrProgressDialog;
    // The file of the running export; null outside one.
    QFile *m_ptrFile = nullptr;
    bool m_failed = false;
};
