#pragma once

class QString;

// Asks the user for a file to save or open, without a parent window. An
// empty text means the user cancelled; the caller hands the name on to the
// model, which never asks itself.
QString askSaveFileName(const QString &caption, const QString &filter);
QString askOpenFileName(const QString &caption, const QString &filter);
