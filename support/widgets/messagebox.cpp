#include "support/widgets/messagebox.h"

#include "support/logging.h"
#include "support/stacktrace.h"
#include "support/usermessages.h"

#include <QCoreApplication>

namespace {

QString boxTitle(const QString &title)
{
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

Qt::WindowFlags boxFlags(const Qt::WindowFlags &flags)
{
    return flags ? flags : Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
}

} // namespace

MessageBox::MessageBox(int icon, const QString &title, const QString &text, const QMessageBox::StandardButtons &buttons,
                       const Qt::WindowFlags &flags, QWidget *)
    : QMessageBox(static_cast<QMessageBox::Icon>(icon), boxTitle(title), text, buttons, nullptr, boxFlags(flags))
{
}

MessageBox::~MessageBox() = default;

void MessageBox::showEvent(QShowEvent *event)
{
    // A modal box runs an event loop: other code of this thread may then run
    // while the lock is still held, which is how deadlocks start.
    if (parameterLockHeldByCallingThread()) {
        logError(QStringLiteral("A message box is shown while its thread holds the parameter lock; the stack is:"));
        logError(stackTrace(10).join(QStringLiteral("; ")));
    }
    QMessageBox::showEvent(event);
}
