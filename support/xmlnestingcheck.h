#pragma once

#include <QString>

class QByteArray;

// Measures how deep the elements of an XML text nest and how many there are,
// with a stream reader that builds no tree. Every reader of XML bytes asks it
// before it builds a DOM or walks one recursively: a document far beyond what
// the program writes is refused before its nesting exhausts the stack (the
// DOM is freed and walked recursively) or its elements the memory.
class XmlNestingCheck
{
public:
    // Far above what the program writes: a snapshot of the whole root in the
    // debug mode nests 12 levels; a configuration of five probes and eight
    // scans holds 1 300 elements (4 000 in the debug mode), the benchmarks'
    // tree of 100 000 leaves 101 000.
    static constexpr int kMaxDepth = 256;
    static constexpr qint64 kMaxElements = 2000000;

    enum Verdict {
        // Within both limits, or too short to nest deeper than the limit.
        Acceptable,
        TooDeep,
        TooManyElements,
        // The reader stopped on an error before the end, in a text holding
        // more markup than the depth limit: what a DOM parser would build of it
        // was not measured.
        NotWellFormed
    };

    // A reader whose format nests less gives a lower depth limit of its own.
    explicit XmlNestingCheck(const QByteArray &bytes, int maxDepth = kMaxDepth);

    Verdict verdict() const { return m_verdict; }
    // Where the verdict was reached.
    qint64 line() const { return m_line; }
    qint64 column() const { return m_column; }
    // The reader's error, for NotWellFormed.
    const QString &errorText() const { return m_errorText; }

    // Where and why the stream reader stopped, whatever the verdict; an empty
    // text when it read to the end. A reader that keeps only what it can
    // write back refuses such a text, which a more lenient DOM parser may
    // take (control characters, NUL).
    struct StreamError
    {
        qint64 line = 0;
        qint64 column = 0;
        QString text;
    };
    const StreamError &streamError() const { return m_streamError; }

    // The refusal of a document too deep or too large, naming its source
    // (a file, a settings key, a store property; empty when the caller names
    // it itself); an empty text for the other verdicts.
    QString limitMessage(const QString &source) const;

private:
    int m_maxDepth;
    Verdict m_verdict = Acceptable;
    qint64 m_line = 0;
    qint64 m_column = 0;
    QString m_errorText;
    StreamError m_streamError;
};
