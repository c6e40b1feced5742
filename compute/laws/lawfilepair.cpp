/*
 * Reads a law file and its companion, from disk or from stored bytes, into sequences of laws with
 * their points. readCivaLawFile walks both files whole and checks their order and completeness;
 * readCivaLaw takes the lines of a single sequence, and read() and lawAt() build on it. The pair
 * holds just its two sources and no read position, since each read opens its devices anew. A
 * parsing error is caught where the file is known and thrown again with its name in front.
 */
#include "compute/laws/lawfilepair.h"

#include "compute/laws/civalawlines.h"
#include "compute/laws/civasequence.h"
#include "compute/laws/civasequencelaw.h"
#include "compute/laws/devicesource.h"
#include "compute/laws/lawfilereader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>

#include <limits>
#include <utility>

namespace {

QString lawPairText(const char *text)
{
    return QCoreApplication::translate("CivaLawReader", text);
}

// toStdString gives UTF-8, and the handlers below decode what() as UTF-8, so a message keeps its
// accented letters when it is wrapped again.
[[noreturn]] void lawPairFail(const QString &message)
{
    throw CivaLawError(message.toStdString());
}

// The bytes at the start of the source, as many as the signature has.
QByteArray lawPairLeadingBytes(const DeviceSource &source, int count)
{
    // An absent file gives no bytes, which cannot equal a signature, so hasCivaLawSignatures
    // answers false for it and nothing is thrown here.
    if (!source.isPresent())
        return QByteArray();
    std::unique_ptr<QIODevice> device = openTextDeviceOrThrow(source);
    return device->read(count);
}

// The sequence number of a split line read leniently: 0 when it is not a
// number.
int lawPairSequenceOf(const QStringList &fields)
{
    // Since a failed conversion also gives 0, an unreadable line counts as one of sequence 0: it
    // reaches the parser, which may refuse it, when sequence 0 is asked for, and is passed over in
    // the search for another.
    return fields.size() > 1 ? fields.at(1).toInt() : 0;
}

// The reader past the header; throws when no data follow it.
void lawPairSkipHeader(LawFileReader &reader)
{
    // A file of exactly kHeaderLines lines passes skipLines, so the end is tested as well.
    if (!reader.skipLines(LawFilePair::kHeaderLines) || reader.atEnd())
        lawPairFail(lawPairText("%1 holds no law after its header.").arg(reader.name()));
}

// The records of one sequence, parsed line by line: a file holds each
// sequence's lines together, so the reading stops after them.
template <class Parse>
auto lawPairSequenceLines(const DeviceSource &source, int sequence, Parse parse)
    -> QVector<decltype(parse(QStringList()))>
{
    // The record type follows from what the parser returns, which lets one function serve both
    // files.
    QVector<decltype(parse(QStringList()))> records;
    LawFileReader reader(source, LawFilePair::separator());
    lawPairSkipHeader(reader);
    // Tells the lines before the wanted block, which are skipped, from the first one after it,
    // which ends the reading. With lines of sequences 0, 0, 1, 1, 2 and sequence 1 wanted, two are
    // skipped, two parsed, and the fifth stops the loop. A sequence that is not there gives an
    // empty result, not an error.
    bool matched = false;
    while (!reader.atEnd()) {
        const QStringList fields = reader.nextFields();
        if (lawPairSequenceOf(fields) != sequence) {
            if (matched)
                break;
            continue;
        }
        matched = true;
        try {
            records.append(parse(fields));
        } catch (const CivaLawError &error) {
            lawPairFail(reader.located(QString::fromUtf8(error.what())));
        }
    }
    return records;
}

} // namespace

const QByteArray &LawFilePair::lawSignature()
{
    static const QByteArray signature("# CIVA focal laws");
    return signature;
}

const QByteArray &LawFilePair::companionSignature()
{
    static const QByteArray signature("# CIVA law points");
    return signature;
}

const QString &LawFilePair::separator()
{
    static const QString text(QStringLiteral(";"));
    return text;
}

const QString &LawFilePair::companionSuffix()
{
    static const QString text(QStringLiteral("_points.txt"));
    return text;
}

LawFilePair::LawFilePair(const QFileInfo &lawFile, const QFileInfo &companionFile)
    : m_law(std::make_unique<FileDeviceSource>(lawFile.filePath()))
    , m_companion(std::make_unique<FileDeviceSource>(companionFile.filePath()))
{
}

LawFilePair::LawFilePair(BlobNode *lawContent, BlobNode *companionContent)
    : m_law(std::make_unique<StoredDeviceSource>(lawContent))
    , m_companion(std::make_unique<StoredDeviceSource>(companionContent))
{
}

// The sources are held by unique_ptr, so a copy needs clones of its own; clone() goes through
// here.
LawFilePair::LawFilePair(const LawFilePair &other)
    : FocalLawSource()
    , m_law(other.m_law->clone())
    , m_companion(other.m_companion->clone())
{
}

LawFilePair::~LawFilePair() = default;

std::unique_ptr<FocalLawSource> LawFilePair::clone() const
{
    return std::make_unique<LawFilePair>(*this);
}

// A sequence without lines gives an empty set here, and points are not counted against laws;
// lawAt() refuses both cases.
std::unique_ptr<FocalLawSet> LawFilePair::read(int sequence) const
{
    return std::make_unique<CivaSequence>(readCivaLaw(*this, sequence));
}

int LawFilePair::sequenceCount() const
{
    // Parses the last line alone, so the count relies on sequences being in ascending order, which
    // readCivaLawFile checks. A last line of sequence 4 gives 5.
    const LawLineRecord last = readFocalLawDevice(*m_law, separator());
    // Sequences count from 0, and the count must follow the last one.
    if (last.sequence < 0 || last.sequence == std::numeric_limits<qint32>::max()) {
        lawPairFail(lawPairText("%1, last line: sequence %2 is out of range.").arg(m_law->name()).arg(last.sequence));
    }
    return last.sequence + 1;
}

std::unique_ptr<SequenceLaw> LawFilePair::lawAt(int sequence) const
{
    CivaSequence read = readCivaLaw(*this, sequence);
    // Tested before the points, because no laws and no points would pass the comparison of the two
    // counts.
    if (read.lawCount() == 0)
        lawPairFail(lawPairText("%1 holds no sequence %2.").arg(m_law->name()).arg(sequence));
    // Each law is taken with its point: a companion file cut short, or one
    // of another law file, does not fit.
    if (read.points().size() != read.lawCount()) {
        lawPairFail(lawPairText("%1 holds %2 points for the %3 laws of sequence %4 in %5.")
                        .arg(m_companion->name())
                        .arg(read.points().size())
                        .arg(read.lawCount())
                        .arg(sequence)
                        .arg(m_law->name()));
    }
    return std::make_unique<CivaSequenceLaw>(std::move(read));
}

std::unique_ptr<FocalLawSource> makeCivaLawPair(BlobNode *laws, BlobNode *companion)
{
    return std::make_unique<LawFilePair>(laws, companion);
}

// Only the last suffix is replaced: "plate.v2.law" leads to "plate.v2_points.txt". Whether the
// companion exists is not asked here.
LawFilePair civaLawCompanionPath(const QFileInfo &lawFile)
{
    const QString companion = lawFile.dir().filePath(lawFile.completeBaseName() + LawFilePair::companionSuffix());
    return LawFilePair(lawFile, QFileInfo(companion));
}

CivaLawHeaders readCivaLawHeaders(const LawFilePair &pair)
{
    return {lawPairLeadingBytes(pair.lawSource(), LawFilePair::lawSignature().size()),
            lawPairLeadingBytes(pair.companionSource(), LawFilePair::companionSignature().size())};
}

bool hasCivaLawSignatures(const CivaLawHeaders &headers)
{
    return headers.law == LawFilePair::lawSignature() && headers.companion == LawFilePair::companionSignature();
}

QVector<CivaSequence> readCivaLawFile(const LawFilePair &pair)
{
    LawFileReader laws(pair.lawSource(), LawFilePair::separator());
    laws.skipLines(LawFilePair::kHeaderLines);
    LawFileReader points(pair.companionSource(), LawFilePair::separator());
    points.skipLines(LawFilePair::kHeaderLines);
    if (laws.atEnd())
        lawPairFail(lawPairText("%1 holds no law after its header.").arg(laws.name()));
    if (points.atEnd())
        lawPairFail(lawPairText("%1 holds no point after its header.").arg(points.name()));

    // Neither pointer is null, as both readers were just found not to be at their end.
    std::unique_ptr<LawLineRecord> law = laws.readLawLine();
    std::unique_ptr<CompanionLineRecord> point = points.readCompanionLine();
    // The loop below depends on this: with no sequence open yet, a first line of sequence -1 would
    // equal count - 1 and reach last() on an empty vector.
    if (law->sequence != 0 || law->law != 0)
        lawPairFail(laws.located(lawPairText("the first law is not law 0 of sequence 0.")));
    if (point->sequence != 0 || point->law != 0)
        lawPairFail(points.located(lawPairText("the first point is not that of law 0 of sequence 0.")));

    QVector<CivaSequence> sequences;
    for (; law; law = laws.readLawLine()) {
        // A line may continue the last sequence or open the next one. With sequences 0 and 1 open,
        // count is 2: a line of 2 opens a sequence, 1 continues, and 0 or 3 is refused.
        const int count = sequences.size();
        if (law->sequence == count)
            sequences.append(CivaSequence());
        else if (law->sequence != count - 1)
            lawPairFail(laws.located(lawPairText("sequence %1 is out of order.").arg(law->sequence)));
        try {
            sequences.last().addLawLine(*law);
        } catch (const CivaLawError &error) {
            lawPairFail(laws.located(QString::fromUtf8(error.what())));
        }
    }
    const QString mismatch = lawPairText("%1 and %2 do not describe the same laws.").arg(laws.name(), points.name());
    // Runs after all laws are in, so that each point can be held against the complete list of
    // sequences.
    for (; point; point = points.readCompanionLine()) {
        // A sequence before the first is as unknown as one past the last.
        if (point->sequence < 0 || point->sequence >= sequences.size())
            lawPairFail(points.located(mismatch));
        try {
            sequences[point->sequence].addCompanionLine(*point);
        } catch (const CivaLawError &error) {
            lawPairFail(points.located(QString::fromUtf8(error.what())));
        }
    }
    // Missing points leave no line to complain about, so they show only in this count, once both
    // files are read.
    for (const CivaSequence &sequence : qAsConst(sequences)) {
        if (sequence.points().size() != sequence.lawCount())
            lawPairFail(mismatch);
    }
    return sequences;
}

// Lines are parsed first and added afterwards, so an error from adding names the file but no line.
// The number of points is not compared with the number of laws here; lawAt() does that.
CivaSequence readCivaLaw(const LawFilePair &pair, int sequence)
{
    const QVector<LawLineRecord> lawLines = lawPairSequenceLines(pair.lawSource(), sequence, parseLawRecordFields);
    const QVector<CompanionLineRecord> pointLines =
        lawPairSequenceLines(pair.companionSource(), sequence, parseCompanionRecordFields);
    CivaSequence result;
    try {
        for (const LawLineRecord &line : qAsConst(lawLines))
            result.addLawLine(line);
    } catch (const CivaLawError &error) {
        lawPairFail(lawPairText("%1: %2").arg(pair.lawSource().name(), QString::fromUtf8(error.what())));
    }
    try {
        for (const CompanionLineRecord &line : qAsConst(pointLines))
            result.addCompanionLine(line);
    } catch (const CivaLawError &error) {
        lawPairFail(lawPairText("%1: %2").arg(pair.companionSource().name(), QString::fromUtf8(error.what())));
    }
    return result;
}

// Three pieces mean exactly two newlines in the header. The first line must be two words, so
// "Version 7" gives "7"; a tag is cut at its first NUL byte, and whatever does not fit gives
// "unknown".
QString civaHeaderTag(const QByteArray &header)
{
    const QList<QByteArray> lines = header.split('\n');
    if (lines.size() == 3) {
        const QList<QByteArray> words = lines.first().simplified().split(' ');
        if (words.size() == 2 && words.first() == "Version") {
            const QByteArray tag = words.at(1);
            const int end = tag.indexOf('\0');
            return QString::fromLatin1(end < 0 ? tag : tag.left(end));
        }
    }
    return QStringLiteral("unknown");
}
