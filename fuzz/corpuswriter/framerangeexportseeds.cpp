#include "corpusseeds.h"

#include "seedwriting.h"

#include "document/frames/groupheader.h"

#include <QByteArray>
#include <QString>

namespace corpuswriter {

namespace {

// The settings bytes the target reads first: the first law, the end law
// plus one (0: every law), the scan plus one (0: every scan), and the
// flags (bit 0 raw codes, bit 7 a range of two frames).
QByteArray exportSettings(char firstLaw, char endLawPlusOne, char scanPlusOne, unsigned char flags)
{
    return QByteArray() + firstLaw + endLawPlusOne + scanPlusOne + char(flags);
}

} // namespace

// Records of the system's own writer: every scan of groups with a gap in
// their numbers, as amplitudes over two frames; a law range of one scan as
// raw codes; a beam count only in the short form; a scan the record lacks.
void writeFrameRangeExportSeeds()
{
    const QString target = QStringLiteral("frame_range_export");
    writeSeed(target, QStringLiteral("every_scan_amplitudes"), exportSettings(0, 0, 0, 0x80) + echoGroups(3, 2, 16));
    writeSeed(target, QStringLiteral("law_range_raw"), exportSettings(1, 4, 1, 0x01) + echoGroups(1, 4, 64));
    QByteArray shortForm = echoGroups(1, 4, 32);
    putSeedWord(shortForm, GroupHeader::kLongFormBeamsOffset, GroupHeader::kNotSet);
    writeSeed(target, QStringLiteral("short_form_beams"), exportSettings(0, 0, 1, 0x01) + shortForm);
    writeSeed(target, QStringLiteral("scan_missing"), exportSettings(0, 0, 2, 0x00) + echoGroups(3, 2, 16));
}

// Reference A-scan files in the form of the frame-range exports: raw codes
// of one law and of several laws with the header of a data file, amplitudes
// of two frames and scans, the same file with CRLF line ends and without a
// last line end, and an export of a version before the oldest readable one.
void writeReferenceAScanSeeds()
{
    const QString target = QStringLiteral("reference_ascan");
    const QByteArray header = "File,bench.utdata\nApplication,Quillon+\n#Version,4.5.7\nRecording system,\n"
                              "Numbers,1/3\nHeader,End\n";
    const QByteArray table = "#Frame,1,to,2\n#Scan,1,to,2\n#Laws,Samples of 4,FL,3\n#FL1,#FL2,#FL3\n";
    writeSeed(target, QStringLiteral("raw_one_law"),
              header
                  + "#Format,Raw codes\n#One table a frame and scan: a column a focal law; a row a sample\n"
                    "#Frame,1,to,1\n#Scan,1,to,1\n#Laws,Samples of 4,FL,1\n#FL1\n-5\n0\n32767\n-32768\n\n");
    writeSeed(target, QStringLiteral("raw_three_laws"),
              header + "#Format,Raw codes\n" + table + "1,2,3\n4,5,6\n7,8,9\n10,11,12\n\n");
    const QByteArray amplitudes = header + "#Format,Amplitude %FSH\n" + table
        + "0.0152662,50,100\n-100,0,1e-05\n3.05325,-0.00305325,99.9969\n1,2,3\n"
          "#Scan,2,to,2\n#Laws,Samples of 2,FL,1\n#FL1\n12.5\n-12.5\n"
          "#Frame,2,to,2\n#Scan,1,to,2\n#Laws,Samples of 0,FL,0\n\n";
    writeSeed(target, QStringLiteral("amplitudes_two_frames"), amplitudes);
    writeSeed(target, QStringLiteral("crlf_no_last_line_end"), QByteArray(amplitudes).replace("\n", "\r\n").chopped(4));
    writeSeed(target, QStringLiteral("older_version"), "#Version,3.9.9\n#Format,Raw codes\n1\n2\n");
}

} // namespace corpuswriter
