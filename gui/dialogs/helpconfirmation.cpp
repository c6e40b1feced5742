/*
 * Puts a code prompt in front of a switch of the help preference. install() registers confirm()
 * with the preference's flag; confirm() then runs the prompts and answers whether the switch may
 * go ahead. Cancelling a prompt ends it silently, whereas a code that breaks a rule is answered
 * with a warning first.
 */
#include "gui/dialogs/helpconfirmation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace helpconfirmation {

namespace {

// Free functions have no class to supply a translation context, so it is named here.
QString tr(const char *text)
{
    return QCoreApplication::translate("HelpConfirmation", text);
}

// False for a cancelled dialogue or an empty text.
bool askCode(const QString &title, QString &code)
{
    bool accepted = false;
    code = QInputDialog::getText(QApplication::activeWindow(), title, tr("Code:"), QLineEdit::Password, QString(),
                                 &accepted);
    return accepted && !code.isEmpty();
}

void refuse(const QString &text)
{
    QMessageBox::warning(QApplication::activeWindow(), tr("Help"), text, QMessageBox::Ok);
}

} // namespace

bool isCodeAcceptable(const QString &text)
{
    // Anchoring makes the whole text count: "abc1" matches, but "abc" is too short and "abc-1"
    // fails on the hyphen. The pattern is static, so it is built once.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9]{4,16}")));
    return pattern.match(text).hasMatch();
}

bool confirm(hmi::param::DisplayHelpFlag::Switch which)
{
    QString first;
    if (which == hmi::param::DisplayHelpFlag::Switch::On)
        return askCode(tr("Show the help"), first);
    if (!askCode(tr("Hide the help"), first))
        return false;
    // Checked before the second prompt, so the user never repeats a code that would be refused.
    if (!isCodeAcceptable(first)) {
        refuse(tr("The code must be 4 to 16 letters or digits."));
        return false;
    }
    QString second;
    if (!askCode(tr("Repeat the code"), second))
        return false;
    // The comparison is case-sensitive: "Abc1" and "abc1" differ.
    if (first != second) {
        refuse(tr("The two codes differ; the help stays shown."));
        return false;
    }
    return true;
}

void install()
{
    hmi::param::DisplayHelpFlag::setConfirmation(&confirm);
}

} // namespace helpconfirmation
