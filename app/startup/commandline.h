#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of this process.
struct CommandLine
{
    // The arguments, the program first, without any "--force".
    QStringList arguments;
    // "--force" was given (in any position): this process starts even while
    // another instance runs.
    bool forced = false;
    // The file to open, the first argument after the program once "--force"
    // is removed, as an absolute path; empty when there is none.
    QString file;

    // Whether this process hands its file to a running instance and ends,
    // should one run.
    bool handsOver() const { return !forced; }
};

// Reads the process's arguments (the program first). A relative file name is
// taken from the folder the program was started in, which start-up leaves
// for the user files folder before the file is opened.
CommandLine readCommandLine(const QStringList &arguments, const QString &startFolder);

// The text a second instance prints before it hands over.
QString secondInstanceNotice();
