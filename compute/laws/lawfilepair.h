#pragma once

#include "config/scan/focallawsource.h" // base class

#include <QByteArray>
#include <QString>
#include <QVector>

#include <memory>

class BlobNode;
class CivaSequence;
class DeviceSource;
class QFileInfo;

// A CIVA focal-law file pair: the law file, one line per element of every
// law, and its companion, one line per law with the law's point. Both are
// text: a signature, three header lines, then lines of fields separated by
// ";". The readers throw CivaLawError naming the file and what is wrong,
// and return nothing partial.
class LawFilePair : public FocalLawSource
{
public:
    static const QByteArray &lawSignature();
    static const QByteArray &companionSignature();
    static const QString &separator();
    static constexpr int kHeaderLines = 3;
    // The companion of "<dir>/<base>.law" is "<dir>/<base>" + this.
    static const QString &companionSuffix();

    // Over the two files.
    LawFilePair(const QFileInfo &lawFile, const QFileInfo &companionFile);
    // Over the bytes a configuration keeps of them.
    LawFilePair(BlobNode *lawContent, BlobNode *companionContent);
    LawFilePair(const LawFilePair &other);
    LawFilePair &operator=(const LawFilePair &) = delete;
    ~LawFilePair() override;

    std::unique_ptr<FocalLawSource> clone() const override;
    // readCivaLaw.
    std::unique_ptr<FocalLawSet> read(int sequence) const override;
    // The sequence of the law file's last line, plus one.
    int sequenceCount() const override;
    // readCivaLaw, refused unless the sequence has laws and one point each.
    std::unique_ptr<SequenceLaw> lawAt(int sequence) const override;

    const DeviceSource &lawSource() const { return *m_law; }
    const DeviceSource &companionSource() const { return *m_companion; }

private:
    std::unique_ptr<DeviceSource> m_law;
    std::unique_ptr<DeviceSource> m_companion;
};

// The pair over the bytes a configuration keeps of both files: what the
// computations install as the custom focal-law reader of the scans
// (installComputations()).
std::unique_ptr<FocalLawSource> makeCivaLawPair(BlobNode *laws, BlobNode *companion);

// The pair of a law file and its companion beside it.
LawFilePair civaLawCompanionPath(const QFileInfo &lawFile);

// The leading bytes of each file, as many as its signature has; empty for a
// file that is not there.
struct CivaLawHeaders
{
    QByteArray law;
    QByteArray companion;
};
CivaLawHeaders readCivaLawHeaders(const LawFilePair &pair);
bool hasCivaLawSignatures(const CivaLawHeaders &headers);

// Every sequence of the pair, each law with its point, checked throughout:
// sequences, laws and points in order, no element twice, one point per
// law. The importer's check of a chosen pair.
QVector<CivaSequence> readCivaLawFile(const LawFilePair &pair);
// The laws and points of one sequence.
CivaSequence readCivaLaw(const LawFilePair &pair, int sequence);

// The version the header text names ("Version <tag>" on the first of three
// lines), else a fixed text.
QString civaHeaderTag(const QByteArray &header);
