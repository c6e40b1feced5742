#pragma once

#include "compute/laws/focallaw.h"              // FocalLaws
#include "compute/laws/focallawdelaysettings.h" // held by value

#include <QByteArray>

// How the focal-law delays target reads its input, shared with the corpus
// writer: the delay settings, then the laws, each side's points, path and
// elements as eight-byte numbers, the counts as single bytes. What the
// bytes run out of reads as zero.
namespace focallawdelaysinput {

// Bounds that keep one input small; the counts are taken modulo them.
constexpr int kMaxLaws = 8;
constexpr int kMaxElements = 16;

struct Input
{
    FocalLawDelaySettings settings;
    FocalLaws laws;
};

Input read(const QByteArray &bytes);
QByteArray write(const Input &input);

} // namespace focallawdelaysinput
