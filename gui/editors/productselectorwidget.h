#pragma once

#include <QInputDialog> // base class

class QValidator;

namespace hmi {
namespace gui {

// The small modal dialog in which the user picks one entry of a list: the
// target product, or the kind or copy of a probe or scan to add. An input
// dialog without state of its own: its callers configure it through the
// input dialog's operations, run it and read the chosen text. The four
// functions build one, run it and return the answer.
class ProductSelectorWidget : public QInputDialog
{
    Q_OBJECT

public:
    explicit ProductSelectorWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ProductSelectorWidget() override;

    // The text when accepted, a null text otherwise; the validator, when
    // given, is set on the dialog's line edits.
    static QString getText(QWidget *parent, const QString &title, const QString &label,
                           QLineEdit::EchoMode echo = QLineEdit::Normal, const QString &text = QString(),
                           bool *ok = nullptr, Qt::WindowFlags flags = Qt::WindowFlags(),
                           Qt::InputMethodHints hints = Qt::ImhNone, const QValidator *validator = nullptr);
    // The value when accepted, the value passed in otherwise.
    static int getInt(QWidget *parent, const QString &title, const QString &label, int value = 0,
                      int minimum = -2147483647, int maximum = 2147483647, int step = 1, bool *ok = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags());
    static double getDouble(QWidget *parent, const QString &title, const QString &label, double value = 0.0,
                            double minimum = -2147483647.0, double maximum = 2147483647.0, int decimals = 1,
                            bool *ok = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // The chosen text when accepted, else the current item's text (a null
    // text for an index outside the items).
    static QString getItem(QWidget *parent, const QString &title, const QString &label, const QStringList &items,
                           int current = 0, bool editable = true, bool *ok = nullptr,
                           Qt::WindowFlags flags = Qt::WindowFlags());
};

} // namespace gui
} // namespace hmi
