#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>

// Answers the next question box that appears with the button, and keeps
// what it asked; it looks for the box from the event loop until it found one
// or is gone.
struct QuestionAnswer
{
    explicit QuestionAnswer(int button)
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            m_poll.stop();
            ++asked;
            title = box->windowTitle();
            text = box->text();
            defaultButton = box->defaultButton() ? int(box->standardButton(box->defaultButton())) : 0;
            box->button(QMessageBox::StandardButton(button))->click();
        });
        m_poll.start();
    }
    int asked = 0;
    QString title;
    QString text;
    int defaultButton = 0;

private:
    QTimer m_poll;
};
