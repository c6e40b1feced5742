/*
 * Writes text seeds for the civa_law target, each a law file and its companion joined into one
 * input. One well-formed pair serves as the base, and most other seeds copy it and alter a single
 * line. The base lists stay untouched, as changing a copied QStringList detaches it.
 */
#include "corpusseeds.h"

#include "seedwriting.h"

#include "compute/laws/lawfilepair.h"

#include <QByteArray>
#include <QString>

using namespace hmi::param;

namespace corpuswriter {

namespace {

// A CIVA pair as the fuzz target takes it: the law file, a form feed, the
// companion file; each a signature line, two more header lines and data
// lines of the given fields.
QByteArray civaPairSeed(const QStringList &lawLines, const QStringList &companionLines)
{
    // The ';' in the literals only stands in for the separator LawFilePair defines, so a field
    // must not contain one itself.
    const QString separator = LawFilePair::separator();
    const auto file = [&](const QByteArray &signature, const QStringList &lines) {
        QByteArray text = signature + "\nVersion 2\nfields\n";
        for (const QString &line : lines)
            text += line.toLatin1().replace(';', separator.toLatin1()) + '\n';
        return text;
    };
    return file(LawFilePair::lawSignature(), lawLines) + '\f' + file(LawFilePair::companionSignature(), companionLines);
}

} // namespace

void writeCivaLawSeeds()
{
    // The first two lines share the leading numbers 0;0;0, so four law lines go with three
    // companion lines.
    const QStringList laws{QStringLiteral("0;0;0;0;1;0.10;1;0.20;1"), QStringLiteral("0;0;0;0;2;0.15;1;0.25;0"),
                           QStringLiteral("0;0;1;0;1;0.12;1;0.22;1"), QStringLiteral("0;1;0;0;3;0.30;1;0.30;1")};
    const QStringList points{QStringLiteral("0;0;0;p;1.0;0.0;5.0"), QStringLiteral("0;0;1;p;2.0;0.0;5.0"),
                             QStringLiteral("0;1;0;p;3.0;0.0;5.0")};
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("two_sequences.law"), civaPairSeed(laws, points));
    // Empty lists leave just the three header lines on either side of the form feed.
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("header_only.law"), civaPairSeed({}, {}));
    QStringList truncated = laws;
    // Drops "0.30;1", so the line ends right after a separator, with its last two values gone.
    truncated.last().chop(6);
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("truncated_line.law"), civaPairSeed(truncated, points));
    QStringList elementZero = laws;
    elementZero[1] = QStringLiteral("0;0;0;0;0;0.15;1;0.25;0");
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("element_zero.law"), civaPairSeed(elementZero, points));
    QStringList lawSkipped = laws;
    // The third number jumps from 0 to 3, while the companion still lists 0 and 1.
    lawSkipped[2] = QStringLiteral("0;0;3;0;1;0.12;1;0.22;1");
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("law_out_of_order.law"), civaPairSeed(lawSkipped, points));
    // Leaves out the companion line for 0;1;0, which the last law line refers to.
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("missing_point.law"), civaPairSeed(laws, points.mid(0, 2)));
    QStringList lastSequence = laws;
    // The largest signed 32-bit value, so adding one to it in an int would overflow.
    lastSequence.last() = QStringLiteral("0;2147483647;0;0;3;0.30;1;0.30;1");
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("last_sequence_max.law"), civaPairSeed(lastSequence, points));
    QStringList farDelay = laws;
    // Both values are finite as doubles but far beyond the range of float.
    farDelay[0] = QStringLiteral("0;0;0;0;1;1e300;1;-1e300;1");
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("delay_out_of_range.law"), civaPairSeed(farDelay, points));
    QStringList farElement = laws;
    farElement[1] = QStringLiteral("0;0;0;0;200;0.15;1;0.25;1");
    writeSeed(QStringLiteral("civa_law"), QStringLiteral("element_beyond_probe.law"), civaPairSeed(farElement, points));
}

} // namespace corpuswriter
