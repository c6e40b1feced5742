/*
 * Writes three hand-made product profiles as seeds: plain keys, keys under sections with a
 * comment, and UTF-16 text.
 */
#include "corpusseeds.h"

#include "seedwriting.h"

#include <QByteArray>
#include <QString>

using namespace hmi::param;

namespace corpuswriter {

// No writer makes profiles; these are the forms the profile folder holds.
void writeProductProfileSeeds()
{
    const QString target = QStringLiteral("product_profile");
    writeSeed(target, QStringLiteral("general.ini"), QByteArrayLiteral("advanced=true\nproductLabel=Quillon+\n"));
    writeSeed(
        target, QStringLiteral("sections.ini"),
        QByteArrayLiteral("; a comment\n[General]\nadvanced=0\n\n[views]\nzoom = on\n[ultrasound]\nchannels=64\n"));
    // The two-byte mark needs its explicit length, and 30 is the size of the 15 UTF-16 units after
    // it, without the terminating zero.
    writeSeed(target, QStringLiteral("utf16.ini"),
              QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char *>(u"productLabel=\u00e9\n"), 30));
}

} // namespace corpuswriter
