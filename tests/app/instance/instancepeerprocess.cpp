// A process of the application's single-instance kind for the tests, on the
// real application object. Its first argument picks the role:
//   serve <id>                  the running instance: prints "listening", then
//                               "message <hex of the UTF-8 text>" for each text
//   block <id>                  the running instance, whose event loop never runs
//   send <id> <text> <timeout>  a further start: exits 0 when the text was
//                               taken, 1 when not, 2 when no instance runs
// A role that finds another instance running prints "running".
#include "app/instance/singleinstanceapplication.h"

#include <QThread>

#include <cstdio>

namespace {

enum ExitCode {
    Delivered = 0,
    NotDelivered = 1,
    Alone = 2,
    AlreadyRunning = 3,
    BadArguments = 4
};

void printLine(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return BadArguments;
    const QByteArray role = argv[1];
    SingleInstanceApplication app(QString::fromLocal8Bit(argv[2]), argc, argv);
    if (role == "send" && argc == 5) {
        if (!app.isRunning())
            return Alone;
        printLine("running");
        return app.sendMessage(QString::fromLocal8Bit(argv[3]), QByteArray(argv[4]).toInt()) ? Delivered : NotDelivered;
    }
    if (app.isRunning()) {
        printLine("running");
        return AlreadyRunning;
    }
    if (role == "serve") {
        QObject::connect(&app, &SingleInstanceApplication::messageReceived,
                         [](const QString &text) { printLine("message " + text.toUtf8().toHex()); });
        printLine("listening");
        return app.exec();
    }
    if (role == "block") {
        printLine("listening");
        QThread::sleep(60);
        return 0;
    }
    return BadArguments;
}
