#include "common/boxdriver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QVariant>

namespace {

const char kSeenSince[] = "boxDriverSeenSince";
const qint64 kWatchdogMs = 4000;

int otherVisibleDialogs(const QWidget *box)
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != box && widget->isVisible() && qobject_cast<QDialog *>(widget))
            ++count;
    }
    return count;
}

} // namespace

BoxDriver::BoxDriver()
    : m_handler(clickFirstButton)
{
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
    m_timer.start();
}

QStringList BoxDriver::seenTexts() const
{
    QStringList texts;
    for (const SeenBox &box : m_seen)
        texts << box.text;
    return texts;
}

void BoxDriver::clickFirstButton(QMessageBox *box)
{
    if (!box->buttons().isEmpty())
        box->buttons().first()->click();
}

BoxDriver::Handler BoxDriver::clicking(int standardButton)
{
    return [standardButton](QMessageBox *box) {
        if (QAbstractButton *button = box->button(QMessageBox::StandardButton(standardButton)))
            button->click();
        else {
            ADD_FAILURE() << "the box has no button " << standardButton;
        }
    };
}

BoxDriver::Handler BoxDriver::clickingRole(int role)
{
    return [role](QMessageBox *box) {
        for (QAbstractButton *button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::ButtonRole(role)) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "the box has no button of role " << role << ": " << box->text().toStdString();
        box->done(-1);
    };
}

void BoxDriver::poll()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box || !box->isVisible())
            continue;
        const QVariant since = box->property(kSeenSince);
        if (since.isValid()) {
            if (now - since.toLongLong() > kWatchdogMs) {
                ADD_FAILURE() << "message box left open: " << box->text().toStdString();
                box->done(-1);
            }
            continue;
        }
        box->setProperty(kSeenSince, now);
        SeenBox seen;
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.details = box->detailedText();
        seen.icon = int(box->icon());
        seen.defaultButton = box->defaultButton() ? int(box->standardButton(box->defaultButton())) : 0;
        seen.inInterfaceThread = QThread::currentThread() == qApp->thread() && box->thread() == qApp->thread();
        seen.otherDialogsVisible = otherVisibleDialogs(box);
        m_seen << seen;
        m_handler(box);
    }
}

bool processEventsUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.hasExpired(timeoutMs))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

void processEventsFor(int milliseconds)
{
    processEventsUntil([] { return false; }, milliseconds);
}
