/*
 * Converts between a flat byte string and the settings of a law computation. Reading and writing
 * pass different lambdas to the same visitor templates, so one field list fixes the layout for
 * both directions. The masks are packed separately, between the parameters and the probe
 * descriptions. Both entry points set up the stream first, then go through the sections in the
 * same order.
 */
#include "lawsetupinput.h"

#include <QDataStream>

namespace {

constexpr int kMaskPatternWords = 2;
constexpr int kMaskWordBits = 64;

// Hands every field of the parameters to the visitor, in the order of the
// input.
template <class Visitor, class Params>
void visitParams(Visitor &&visit, Params &p)
{
    // The position in this list is the format: adding, removing or moving a visit shifts every
    // later field and gives existing inputs another meaning.
    visit(p.scanType);
    visit(p.focusingMode);
    visit(p.startAngle);
    visit(p.stopAngle);
    visit(p.angleStep);
    visit(p.arcSampleSpacing);
    visit(p.unfocused);
    visit(p.focalDistance);
    visit(p.pairMode);
    visit(p.cylindricalPart);
    visit(p.elementPairLaws);
    visit(p.perElementLaws);
    visit(p.skipWedgeGeometry);
    visit(p.autoPairAngle);
    visit(p.secondFocusValue);
    visit(p.indexOffset);
    visit(p.aperture);
    visit(p.elementStep);
    visit(p.partVelocity);
    visit(p.firstElement0);
    visit(p.lastElement0);
    visit(p.firstElement1);
    visit(p.lastElement1);
    visit(p.arcSampleCount);
    visit(p.radialSampleCount);
    visit(p.outerRadius);
    visit(p.partThickness);
    visit(p.arcStart);
    visit(p.arcOffset);
    visit(p.extraPath);
    visit(p.modeVelocity);
}

// Reading assigns through the accessors, so they must return references to the coordinates.
template <class Visitor, class Point>
void visitPoint(Visitor &&visit, Point &point)
{
    visit(point.x());
    visit(point.y());
    visit(point.z());
}

template <class Visitor, class Description>
void visitDescription(Visitor &&visit, Description &d)
{
    visit(d.kind);
    visit(d.orientation);
    visit(d.elementCount);
    visit(d.columns);
    visit(d.rows);
    visit(d.gapX);
    visit(d.gapY);
    visit(d.elementWidth);
    visit(d.elementLength);
    visit(d.gridOffsetX);
    visit(d.gridOffsetY);
    visit(d.numbering);
    visit(d.frequency);
    visit(d.largeArray);
    visit(d.hasWedge);
    visit(d.contactSurface);
    visit(d.height1);
    visit(d.height2);
    visit(d.extentA);
    visit(d.extentB);
    visit(d.extentC);
    visit(d.wedgeAngle);
    visit(d.secondWedgeAngle);
    visitPoint(visit, d.faceOffset);
    visit(d.curvatureRadius);
    visit(d.wedgeVelocity);
    visitPoint(visit, d.pivot);
    visitPoint(visit, d.rotation);
    visitPoint(visit, d.offset);
}

// Must run before the first field in both directions, since QDataStream is big-endian by default.
void setUpStream(QDataStream &stream)
{
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

void readMask(QDataStream &in, BeamSetParams::ElementMask &mask)
{
    quint64 words[kMaskPatternWords] = {};
    for (quint64 &word : words)
        in >> word;
    // The 128-bit pattern repeats over the mask: bit 70 takes bit 6 of the second word, and bit
    // 130 wraps to bit 2 of the first.
    for (std::size_t bit = 0; bit < mask.size(); ++bit) {
        const std::size_t inPattern = bit % (kMaskPatternWords * kMaskWordBits);
        mask[bit] = (words[inPattern / kMaskWordBits] >> (inPattern % kMaskWordBits)) & 1u;
    }
}

// Packs only the first 128 bits, so a mask survives a round trip only if its later bits repeat
// them. The mask must have at least that many bits.
void writeMask(QDataStream &out, const BeamSetParams::ElementMask &mask)
{
    for (int w = 0; w < kMaskPatternWords; ++w) {
        quint64 word = 0;
        for (int bit = 0; bit < kMaskWordBits; ++bit)
            word |= quint64(mask[std::size_t(w * kMaskWordBits + bit)]) << bit;
        out << word;
    }
}

} // namespace

LawSetupInput readLawSetupInput(const QByteArray &bytes)
{
    LawSetupInput input;
    QDataStream in(bytes);
    setUpStream(in);
    const auto read = [&in](auto &field) { in >> field; };
    read(input.oneSide);
    read(input.allowKind1Probes);
    visitParams(read, input.params);
    readMask(in, input.params.transmitMask);
    readMask(in, input.params.receiveMask);
    // The receiving probe comes first so that the transmitting one, last in the input, can be left
    // out.
    visitDescription(read, input.receive);
    visitDescription(read, input.transmit);
    return input;
}

QByteArray lawSetupInputBytes(const LawSetupInput &input)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    setUpStream(out);
    // The visitors get a mutable object, as in reading, so the same accessors serve both.
    LawSetupInput copy = input;
    const auto write = [&out](auto &field) { out << field; };
    write(copy.oneSide);
    write(copy.allowKind1Probes);
    visitParams(write, copy.params);
    writeMask(out, copy.params.transmitMask);
    writeMask(out, copy.params.receiveMask);
    visitDescription(write, copy.receive);
    if (!copy.oneSide)
        visitDescription(write, copy.transmit);
    return bytes;
}
