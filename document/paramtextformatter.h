#pragma once

#include <QString>
#include <QStringList>

class FileNode;

// The name of the next data file that an open file records automatically,
// made from its naming pattern ("dataFilename") and increment rule
// ("incrementType", "startIndex"): the texts that the pattern's keywords name,
// then the running index, the date and time or the encoder positions. Texts
// of the configuration cannot lead the name out of its folder: characters
// that cannot stand in a file name become "_", and "." or ".." counts as no
// text.
class ParamTextFormatter
{
public:
    explicit ParamTextFormatter(FileNode *file);

    // The name without its suffix for a file written in the folder; an empty
    // folder text skips the look at the files already there. Under the lock.
    QString format(const QString &folder);

    // A configuration text as a part of a file name: blanks removed, every
    // path separator and control character made "_"; empty for "." and "..".
    static QString namePart(const QString &text);

private:
    void appendKeywordParts(const QString &pattern);
    void appendRunningIndex(const QString &folder);
    void appendDateAndTime();
    void appendPositions();
    void appendPart(const QString &text);

    FileNode *m_file;
    QStringList m_parts;
};

// Gives the naming pattern's description the name for an empty folder; the
// document layer calls it once at start-up.
void installDataFilenameDescription();
