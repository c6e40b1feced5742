#pragma once

#include <QDomDocument> // base class
#include <QString>

class QByteArray;
struct PaletteRecord;

// The DOM document through which layout files, session files and palette
// files are read and written. It remembers the file it came from and turns
// every failure to open, parse or write into HException code 4 whose message
// names the file. Every input is outside input: a file larger than
// kMaxFileBytes, or a document nested deeper than kMaxDepth, is refused
// before a DOM is built. Copies share one DOM tree, as QDomDocument's do.
class HXmlDoc : public QDomDocument
{
public:
    // A sheet holds at most 24 areas, so its split tree nests far less; the
    // readers of the tree recurse once per level.
    static constexpr int kMaxDepth = 128;
    // A session of 16 sheets of 24 views is about 1 MB.
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
    // Spaces per level of the file form and of the embedded form.
    static constexpr int kFileIndent = 4;
    static constexpr int kBytesIndent = 1;

    HXmlDoc();
    // A document that starts with a document type declaration of the name.
    explicit HXmlDoc(const QString &typeName);

    // Parse the text or bytes into the document; the file name becomes empty.
    // A refusal (line, column and the parser's message) leaves the file name
    // as it was.
    void setContentFromText(const QString &text);
    void setContentFromBytes(const QByteArray &bytes);
    // Replaces the content by the file's; the file name becomes the path.
    void load(const QString &path);
    // Replaces the file in one step, in the file form: a write that fails
    // midway leaves the old file as it was. The file name becomes the path.
    // Neither form is written of a document nested deeper than kMaxDepth,
    // which no reader would open again (HException code 4).
    void save(const QString &path);

    // Replaces the file by the bytes as save does, for a writer that streams
    // the bytes of a document it does not build. The file name becomes the
    // path.
    void saveBytes(const QString &path, const QByteArray &bytes);

    // A palette file (palettefile.h): the document becomes the record's and
    // is saved, or the file is loaded and read into the record. Every
    // failure is HException code 4 that names the path and carries the
    // reason.
    void saveFileFrom(const PaletteRecord &record, const QString &path);
    void loadFileInto(PaletteRecord &record, const QString &path);

    // The embedded form, kept inside a data file or the settings store.
    QByteArray toXmlBytes() const;

    // Throws code 4 when a document of so many element levels is not to be
    // written: saved to the path, or, for an empty path, given as bytes.
    static void refuseTooDeepToWrite(int levels, const QString &path);

    // The number of element levels of the node's tree, the node's own
    // included when it is an element.
    static int nestingDepth(const QDomNode &node);

    QDomDocument &document() { return *this; }
    const QDomDocument &document() const { return *this; }
    // The path last loaded or saved; empty after parsing a text.
    const QString &fileName() const { return m_fileName; }

private:
    QString m_fileName;
};
