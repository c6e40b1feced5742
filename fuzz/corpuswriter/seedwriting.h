// What the writers of every corpus share: the corpus folder and the writing
// of a seed into it, the XML editing the writers of older forms need, the
// two shapes of document that the XML limits are about, and group records
// as the system's own writer makes them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QtGlobal>

#include "param/core/paramfwd.h"
#include "support/doublelistvaluemap.h"

class QDomElement;

namespace corpuswriter {

// The folder that holds one folder of seeds per target.
void setCorpusFolder(const QString &folder);
QString corpusFolder();

// Writes the seed into the target's folder; ends the writer when it cannot.
void writeSeed(const QString &target, const QString &name, const QByteArray &bytes);

// A seed in every mode the XML form knows.
void writeModes(const QString &target, const QString &name, hmi::param::Param *node);

// A probe's own DGS diagram: keys on both sides of 0, and 0 itself.
DoubleListValueMap keyedTableSeed();

// Removes the children of the element that are not of the section's tags;
// false when none was.
bool keepOnlySection(QDomElement &element, const QStringList &tags);

// The value attribute of the element's child of the tag; the child must be
// there, or the seed would not say what it is meant to.
void setSeedValue(QDomElement &element, const char *tag, const QString &value);

// A chain nested far deeper than a reader may take, which overflowed the
// stack while the DOM was built and freed, and a row of siblings wide but
// within the element limit: the names of their seeds, and the document with
// the chain or the row before its document element's closing tag.
const QString &deepSeedName();
const QString &wideSeedName();
QByteArray withInnerShape(const QByteArray &document, bool deep);

// A seed of the target, already written, in both shapes.
void writeShapeSeeds(const QString &target, const QString &seed);

// Groups of beams with one echo each, numbered with a gap after the first.
QByteArray echoGroups(quint32 groups, quint32 beams, quint32 samplesPerBeam);

// The little-endian word at the offset.
void putSeedWord(QByteArray &bytes, int offset, quint32 value);

} // namespace corpuswriter
