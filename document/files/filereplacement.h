#pragma once

#include <QString>

// A new file for a path, written beside it and put in its place in one step.
// Until commit the path keeps what it held (or stays absent); a replacement
// that is not committed is removed, so a failed write never costs the file
// it was to replace. The new file has the permissions of the file it
// replaces, or those that the umask gives a new file. Failures throw
// HException naming the path.
class FileReplacement
{
public:
    // Reserves the staged file in the target's folder.
    explicit FileReplacement(const QString &targetPath);
    // Removes the staged file unless it was committed.
    ~FileReplacement();

    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    QString targetPath() const { return m_targetPath; }
    // Where the new content is written until commit.
    QString stagedPath() const { return m_stagedPath; }

    // The staged file becomes a copy of the source.
    void copyFrom(const QString &sourcePath);
    // The source file becomes the staged file, moved in one step; false,
    // with both files as they were, when it lies on another file system.
    bool moveFrom(const QString &sourcePath);
    // Renames the staged file over the target, replacing it in one step.
    void commit();

private:
    void applyPermissions();

    QString m_targetPath;
    QString m_stagedPath;
    bool m_committed = false;
};
