#pragma once

#include <QString>

#include <functional>

class FileNode;
class QWidget;

// What loading a file into the list of open files hands back to the window
// that shows it.
struct FileLoadOutcome
{
    // The new file node's id; empty when the file was refused or the user
    // declined it (its message has been posted).
    QString fileId;
    // A data file whose configuration fails its check: it stays open without
    // analysis, and the window tells the user why once it shows the file.
    bool configurationInvalid = false;
    QString invalidReason;
};

// Under the parameter lock: whether some open file, of any window, has the
// absolute form of this path.
bool isFileAlreadyOpen(const QString &path);

// Under the parameter lock appends a file node to the list of open files and
// loads the file into it; rejectAfter undoes the load at once (rejecting the
// transaction's pending changes) and answers null. A failed load is undone the
// same way and its exception passes on.
FileNode *appendAndLoadFileNode(const QString &path, bool rejectAfter);

// Posts why a path cannot be opened (missing, or already open) and answers
// false; true when it may be opened.
bool checkFileCanBeOpened(const QString &path);

// What the window showing a file does while the file loads; each is called
// with the new file node's id, without the parameter lock held.
struct FileLoadSteps
{
    // Once the node is in the list, before its configuration is checked:
    // the window restores the sheets stored in the file.
    std::function<void(const QString &)> restoreSheets;
    // Before a refused node leaves the list: whatever shows the file lets
    // go of it.
    std::function<void(const QString &)> aboutToRemove;
};

// Loads the file under a strict version check, asks before it accepts an
// older format (questionParent is the asking window), puts a valid data file
// into analysis and locks its file mode. Every refusal posts its message; a
// file that opens although leaves refused some of its values posts one
// warning naming the file with the first of those values and their count.
FileLoadOutcome loadFileIntoModel(const QString &path, QWidget *questionParent, const FileLoadSteps &steps = {});

// The warning for a data file whose configuration fails its check.
void postInvalidConfigurationMessage(const QString &reason);
