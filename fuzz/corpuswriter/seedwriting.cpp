/*
 * Holds the corpus folder and the helpers that the seed writers share. setCorpusFolder has to run
 * first, since writeSeed and writeShapeSeeds build their paths from that one string. Seeds go to
 * disk through writeSeed, and a failure there ends the program, so a finished run has no seed
 * silently left out. The other helpers edit or build bytes and XML in memory for callers to write.
 */
#include "seedwriting.h"

#include "document/frames/grouprecordwriter.h"
#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace hmi::param;

namespace corpuswriter {

DoubleListValueMap keyedTableSeed()
{
    DoubleListValueMap table;
    for (double key : {0.0, -3.0, 4.0}) {
        DoubleListValue curve(key);
        // The first value falls as the key rises: key -3 gives 4, key 0 gives -2 and key 4 gives
        // -10. The second point is the same in the three curves.
        curve.append(Point2D(1.0, -2.0 * (key + 1.0)));
        curve.append(Point2D(5.0, -8.5));
        table.insert(key, curve);
    }
    return table;
}

namespace {

QString g_corpus;

constexpr int kSeedDepth = 100000;
constexpr int kSeedSiblings = 200000;

} // namespace

void setCorpusFolder(const QString &folder)
{
    g_corpus = folder;
}

QString corpusFolder()
{
    return g_corpus;
}

void writeSeed(const QString &target, const QString &name, const QByteArray &bytes)
{
    const QString folder = QDir(g_corpus).filePath(target);
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    // A short write counts as a failure too, so a partly written seed is not taken for a whole
    // one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "Cannot write the seed %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

void writeModes(const QString &target, const QString &name, Param *node)
{
    ParamLocker locker;
    // Counting through the modes relies on their enumerators being consecutive from XmlFromFile to
    // XmlDebug.
    for (int mode = XmlFromFile; mode <= XmlDebug; ++mode) {
        const XmlSnapshot snapshot(node, static_cast<XmlMode>(mode));
        writeSeed(target, name + QLatin1Char('_') + XmlSnapshot::modeLabel(mode) + QStringLiteral(".xml"),
                  snapshot.bytes());
    }
}

bool keepOnlySection(QDomElement &element, const QStringList &tags)
{
    bool holdsSection = false;
    for (QDomElement e = element.firstChildElement(); !e.isNull();) {
        // The next sibling is fetched first, because an element that has been removed no longer
        // leads to its old neighbours.
        const QDomElement next = e.nextSiblingElement();
        if (tags.contains(e.tagName()))
            holdsSection = true;
        else
            element.removeChild(e);
        e = next;
    }
    return holdsSection;
}

void setSeedValue(QDomElement &element, const char *tag, const QString &value)
{
    QDomElement child = element.firstChildElement(QString::fromLatin1(tag));
    if (child.isNull()) {
        std::fprintf(stderr, "No %s under %s in the seed\n", tag, qPrintable(element.tagName()));
        std::exit(1);
    }
    child.setAttribute(QStringLiteral("value"), value);
}

const QString &deepSeedName()
{
    static const QString name = QStringLiteral("stack_overflow_nested_%1_levels.xml").arg(kSeedDepth);
    return name;
}

const QString &wideSeedName()
{
    static const QString name = QStringLiteral("wide_%1_elements.xml").arg(kSeedSiblings);
    return name;
}

QByteArray withInnerShape(const QByteArray &document, bool deep)
{
    QByteArray inner;
    if (deep) {
        inner.reserve(kSeedDepth * 7);
        for (int i = 0; i < kSeedDepth; ++i)
            inner += "<n>";
        for (int i = 0; i < kSeedDepth; ++i)
            inner += "</n>";
    } else {
        inner.reserve(kSeedSiblings * 4);
        for (int i = 0; i < kSeedSiblings; ++i)
            inner += "<n/>";
    }
    // The document must end in a written-out closing tag, not a self-closed root. In <a><b/></a>
    // the last "</" is at 7, so the shape goes between <b/> and </a>. The deep shape adds 700000
    // bytes, the wide one 800000.
    const int close = document.lastIndexOf("</");
    return document.left(close) + inner + document.mid(close);
}

void writeShapeSeeds(const QString &target, const QString &seed)
{
    QFile file(QDir(QDir(g_corpus).filePath(target)).filePath(seed));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot read the seed %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
    const QByteArray bytes = file.readAll();
    // The two names are the same for whichever seed is given, so a second call for one target
    // replaces the files of the first.
    writeSeed(target, deepSeedName(), withInnerShape(bytes, true));
    writeSeed(target, wideSeedName(), withInnerShape(bytes, false));
}

QByteArray echoGroups(quint32 groups, quint32 beams, quint32 samplesPerBeam)
{
    QByteArray frame;
    for (quint32 g = 0; g < groups; ++g) {
        std::vector<qint16> samples(std::size_t(beams * samplesPerBeam), 3);
        // Over a floor of 3, each beam gets one peak, later and lower than the last: with 100
        // samples, beam 0 has 900 at sample 10 and beam 1 has 800 at 17.
        for (quint32 b = 0; b < beams; ++b)
            samples[std::size_t(b * samplesPerBeam + (10 + 7 * b) % samplesPerBeam)] = qint16(900 - 100 * b);
        GroupRecordWriter::Group group;
        // Three groups are numbered 0, 2 and 3.
        group.groupNumber = g == 0 ? 0 : g + 1;
        group.groupCount = groups;
        group.scanPosition = qint32(g) * 10;
        group.beamCount = beams;
        group.samplesPerBeam = samplesPerBeam;
        GroupRecordWriter::append(frame, group, samples.data());
    }
    return frame;
}

void putSeedWord(QByteArray &bytes, int offset, quint32 value)
{
    char word[4];
    qToLittleEndian<quint32>(value, word);
    // Overwrites in place, so the length stays the same as long as all four bytes lie within the
    // array. The value 1 is stored as 01 00 00 00.
    bytes.replace(offset, 4, word, 4);
}

} // namespace corpuswriter
