#pragma once

#include <QByteArray>
#include <QStringBuilder> // the concatenations

// XML documents that a reader must refuse or take, by the shape of their
// elements: the root element with its first content, then a chain of nested
// elements or a row of empty siblings.

// Elements nest `depth` levels, the root counting as the first; a chain
// element per line, so that the deepest opens on line `depth`.
inline QByteArray nestedDocument(const QByteArray &root, int depth, const QByteArray &firstContent = QByteArray())
{
    const int chain = depth - 1;
    QByteArray bytes;
    bytes.reserve(root.size() * 2 + firstContent.size() + chain * 8 + 8);
    bytes += '<' + root + '>' + firstContent;
    for (int i = 0; i < chain; ++i)
        bytes += "\n<n>";
    for (int i = 0; i < chain; ++i)
        bytes += "</n>";
    bytes += "</" + root + '>';
    return bytes;
}

// The root holds its first content and then `siblings` empty elements.
inline QByteArray wideDocument(const QByteArray &root, qint64 siblings, const QByteArray &firstContent = QByteArray())
{
    QByteArray bytes;
    bytes.reserve(int(root.size() * 2 + firstContent.size() + siblings * 4 + 8));
    bytes += '<' + root + '>' + firstContent;
    for (qint64 i = 0; i < siblings; ++i)
        bytes += "<n/>";
    bytes += "</" + root + '>';
    return bytes;
}
