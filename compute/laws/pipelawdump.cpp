/*
 * Writes four text files, each by handing dumpFile a name and a lambda that fills the stream.
 * dumpFile does the opening, flushing and error handling, so the lambdas only format rows; they
 * run before it returns, which keeps their captures by reference valid. The files are written in
 * turn and a failure throws at once, leaving the earlier ones on disk. Laws are read from their
 * receive side only.
 */
#include "compute/laws/pipelawdump.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTextStream>

#include <functional>
#include <stdexcept>

namespace {

QString dumpPoint(const Point3D &p)
{
    // Twelve significant digits keep nearly equal points apart: 1234.56789 is written in full,
    // where six would give 1234.57.
    return QStringLiteral("%1 %2 %3").arg(p.x(), 0, 'g', 12).arg(p.y(), 0, 'g', 12).arg(p.z(), 0, 'g', 12);
}

QString dumpPoint2(const Point2D &p)
{
    return QStringLiteral("%1 %2").arg(p.x(), 0, 'g', 12).arg(p.y(), 0, 'g', 12);
}

void dumpFile(const QString &folder, const QString &name, const std::function<void(QTextStream &)> &write)
{
    QFile file(QDir(folder).filePath(name));
    // Both strings go into one arg() call, which replaces the markers in a single pass, so a %2
    // within a file name stays as it is.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("The pipe law dump cannot write %1: %2")
                                     .arg(file.fileName(), file.errorString())
                                     .toStdString());
    QTextStream out(&file);
    write(out);
    // Text passes through two buffers, the stream's and the file's, so a full disk may show only
    // once both are emptied. Flushing here turns that into an exception; the destructors would not
    // report it.
    out.flush();
    if (out.status() != QTextStream::Ok || !file.flush())
        throw std::runtime_error(QStringLiteral("The pipe law dump cannot write %1: %2")
                                     .arg(file.fileName(), file.errorString())
                                     .toStdString());
}

} // namespace

void writePipeLawDump(const QString &folder, const FocalLaws &laws, const std::vector<PipeCandidate> &candidates)
{
    dumpFile(folder, QStringLiteral("elemententries.txt"), [&](QTextStream &out) {
        for (int k = 0; k < laws.size(); ++k) {
            const QVector<LawElement> &elements = laws.at(k).receive.elements;
            for (int e = 0; e < elements.size(); ++e)
                out << "law " << k << " element " << e << " entry " << dumpPoint(elements.at(e).entryPoint) << " exit "
                    << dumpPoint(elements.at(e).exitPoint) << '\n';
        }
    });
    dumpFile(folder, QStringLiteral("candidates.txt"), [&](QTextStream &out) {
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            const PipeCandidate &candidate = candidates.at(c);
            // Unlike the points, the times and the angle take the stream's default of six
            // significant digits: 0.123456789 comes out as 0.123457.
            out << "candidate " << c << " kind " << candidate.kind << " focal " << dumpPoint2(candidate.focalPoint)
                << " entry " << dumpPoint2(candidate.entryPoint) << " turn " << dumpPoint2(candidate.turnPoint)
                << " wedgetime " << candidate.wedgeTime << " parttime " << candidate.partTime << " angle "
                << candidate.steeringAngle << '\n';
        }
    });
    dumpFile(folder, QStringLiteral("lawsides.txt"), [&](QTextStream &out) {
        for (int k = 0; k < laws.size(); ++k) {
            const LawSide &side = laws.at(k).receive;
            out << "law " << k << " focal " << dumpPoint(side.focalPoint) << " entry " << dumpPoint(side.entryPoint)
                << " turn " << dumpPoint(side.pipePoint) << " reference " << dumpPoint(side.referencePoint) << '\n';
        }
    });
    dumpFile(folder, QStringLiteral("elementpositions.txt"), [&](QTextStream &out) {
        for (int k = 0; k < laws.size(); ++k) {
            const QVector<LawElement> &elements = laws.at(k).receive.elements;
            for (int e = 0; e < elements.size(); ++e)
                out << "law " << k << " element " << e << " position " << dumpPoint(elements.at(e).position) << '\n';
        }
    });
}
