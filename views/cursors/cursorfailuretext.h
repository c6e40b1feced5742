#pragma once

#include <QString>

#include <exception>

// What a cursor's log line says of a failure: the program's own message,
// else the exception's text.
QString cursorFailureText(const std::exception &error);
