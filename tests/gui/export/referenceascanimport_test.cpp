/*
 * Feeds handwritten CSV bytes to FrameRangeCsvExporter::importFromFile and checks the samples
 * returned or the error logged. The tests go through import, which writes the bytes to a temporary
 * file and reads them back with a fresh reader. Success yields the first cell of each sample line;
 * a refusal has to leave the output empty, even when earlier lines were good.
 */
#include "gui/export/framerangecsvexporter.h"

#include "common/loggederrors.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using Samples = FrameRangeCsvExporter::Samples;

class ReferenceAScanImportTest : public testing::Test
{
protected:
    // What the reference A-scan command reads from a file of the bytes:
    // the first column of every sample line.
    bool import(const QByteArray &bytes, Samples &samples)
    {
        const QString path = m_dir.filePath(QStringLiteral("reference.csv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Closing writes out the buffered bytes before the reader opens the same path.
        file.close();
        FrameRangeCsvExporter reader(nullptr, 0, 0, 1, 0, 1, false);
        // The 99 has to be gone after either outcome, replaced by the samples read or cleared by a
        // refusal.
        samples = {99};
        reader.setOutput(&samples);
        return reader.importFromFile(path);
    }

    QTemporaryDir m_dir;
};

const QByteArray kRawHead = "File,a.utdata\n#Version,4.5.7\n#Format,Raw codes\n#Frame,1,to,1\n";
const QByteArray kAmplitudeHead = "#Version,4.5.7\n#Format,Amplitude %FSH\n";

} // namespace

TEST_F(ReferenceAScanImportTest, readsTheFirstColumnOfEverySampleLine)
{
    // The zero byte literal is split because "\012" would be one octal escape, and its length of 9
    // is passed because the array would otherwise end at the zero. Amplitudes scale by 327.52:
    // 100.04 gives 32765.1 and so 32765, 0.001 gives 0.33 and so 0.
    const struct
    {
        const char *name;
        QByteArray bytes;
        Samples samples;
    } cases[] = {
        {"line feeds", kRawHead + "1,9\n-2\nHeader,End\n32767\n", {1, -2, 32767}},
        {"no line end after the last line", kRawHead + "1\n-2\n-32768", {1, -2, -32768}},
        {"carriage returns and line feeds", QByteArray(kRawHead + "1\n-2\n30\n").replace("\n", "\r\n"), {1, -2, 30}},
        {"lines before the version", "5\n6\n" + kRawHead + "7\n", {7}},
        {"a zero byte ends its line",
         kRawHead
             + QByteArray("8\0"
                          "12,x\n9\n",
                          9),
         {8, 9}},
        {"spaces around a cell", kRawHead + " 4 \n\t5\n", {4, 5}},
        {"amplitudes in percent", kAmplitudeHead + "50\n-100\n100.04\n0.001\n", {16376, -32752, 32765, 0}},
        {"a version of one number", "#Version,4\n#Format,Raw codes\n3\n", {3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Samples samples;
        EXPECT_TRUE(import(c.bytes, samples));
        EXPECT_EQ(samples, c.samples);
    }
}

TEST_F(ReferenceAScanImportTest, refusesAFileItCannotReadWholeAndKeepsNoSample)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        const char *logged;
    } cases[] = {
        {"an empty file", "", nullptr},
        {"no version row", "#Format,Raw codes\n1\n", nullptr},
        {"an older version", "#Version,3.9.9\n1\n", "versions from 4.0.0"},
        {"a version that is not one", "#Version,4.5.7b\n1\n", "\"4.5.7b\""},
        {"no version text", "#Version\n1\n", "version \"\""},
        {"an unknown format", "#Version,4.5.7\n#Format,Decibels\n1\n", "\"Decibels\""},
        {"a huge amplitude", kAmplitudeHead + "1\n1e300\n", "Line 4"},
        {"an amplitude beyond the doubles", kAmplitudeHead + "-1e999\n", "\"-1e999\""},
        {"an infinite amplitude", kAmplitudeHead + "inf\n", "\"inf\""},
        {"an amplitude that is no number", kAmplitudeHead + "nan\n", "\"nan\""},
        {"an amplitude above the codes", kAmplitudeHead + "100.05\n", "\"100.05\""},
        {"a raw code above 16 bits", kRawHead + "32768\n", "\"32768\""},
        {"a raw code with decimals", kRawHead + "1.5\n", "\"1.5\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Samples samples;
        EXPECT_FALSE(import(c.bytes, samples));
        EXPECT_TRUE(samples.isEmpty());
        if (c.logged) {
            EXPECT_TRUE(tookLoggedError(QString::fromLatin1(c.logged)));
        } else {
            EXPECT_EQ(takeLoggedErrors(), QStringList());
        }
    }
}

TEST_F(ReferenceAScanImportTest, takesAsManySamplesAsAGroupRecordHoldsAndNoMore)
{
    QByteArray bytes = kRawHead;
    bytes.reserve(bytes.size() + 2 * FrameRangeCsvExporter::kMaxImportedSamples + 4);
    for (int i = 0; i < FrameRangeCsvExporter::kMaxImportedSamples; ++i)
        bytes += "1\n";
    Samples samples;
    ASSERT_TRUE(import(bytes, samples));
    EXPECT_EQ(samples.size(), FrameRangeCsvExporter::kMaxImportedSamples);

    // One sample over the limit refuses the whole file instead of cutting it at the limit.
    EXPECT_FALSE(import(bytes + "2\n", samples));
    EXPECT_TRUE(samples.isEmpty());
    EXPECT_TRUE(tookLoggedError(QString::number(FrameRangeCsvExporter::kMaxImportedSamples)));
}
