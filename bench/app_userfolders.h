#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

// The folders of a user of its own for the programs a benchmark starts: a
// home and a settings folder below one temporary folder, and a private
// runtime folder (where the single-instance lock and socket go) in memory, as
// a user's /run/user/<uid> is: a lock taken on a disk folder waits for its
// sync to the disk, which no user pays. All are removed at the end; its data
// and cache folders are those below the home.
// Kept across a benchmark's rounds, as a user's folders are across starts.
class UserFolders
{
public:
    UserFolders();

    // The bench's environment with these folders, on the X server's platform.
    QProcessEnvironment environment() const;
    QString home() const;
    // The private runtime folder, where the single-instance socket listens.
    QString runtime() const;

private:
    QTemporaryDir m_root;
    QTemporaryDir m_runtime;
};
