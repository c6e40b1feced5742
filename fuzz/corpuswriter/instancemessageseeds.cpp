#include "corpusseeds.h"

#include "seedwriting.h"

#include "app/instance/instancemessage.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

using namespace hmi::param;

namespace corpuswriter {

// Messages as a further start sends them, up to the largest, and what the
// running instance refuses: a length over the limit, bytes that are not
// UTF-8, a frame cut short, bytes behind a frame.
void writeInstanceMessageSeeds()
{
    const QString target = QStringLiteral("instance_message");
    const auto frame = [](const QString &text) { return *InstanceMessage::encode(text); };
    writeSeed(target, QStringLiteral("data_file_path"),
              frame(QStringLiteral("C:/Users/inspector/My Quillon+ Files/weld 7.utdata")));
    writeSeed(target, QStringLiteral("empty"), frame(QString()));
    writeSeed(target, QStringLiteral("session_non_ascii"), frame(QStringLiteral("Prüfstück/焊缝 €.utsession")));
    const QByteArray largest = frame(QString(InstanceMessage::kMaxTextBytes, QLatin1Char('a')));
    writeSeed(target, QStringLiteral("largest"), largest);
    QByteArray overLimit = largest + 'a';
    qToBigEndian(quint32(InstanceMessage::kMaxTextBytes + 1), overLimit.data());
    writeSeed(target, QStringLiteral("over_limit"), overLimit);
    // The Latin-1 form of an accented letter where its UTF-8 form belongs.
    QByteArray notUtf8 = frame(QStringLiteral("scan_.utdata"));
    notUtf8[InstanceMessage::kHeaderBytes + 4] = '\xE9';
    writeSeed(target, QStringLiteral("not_utf8"), notUtf8);
    writeSeed(target, QStringLiteral("cut_short"), frame(QStringLiteral("weld.utcfg")).chopped(3));
    writeSeed(target, QStringLiteral("trailing_frame"), frame(QStringLiteral("a.utdata")) + frame(QStringLiteral("b")));
}

} // namespace corpuswriter
