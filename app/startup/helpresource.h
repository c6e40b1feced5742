#pragma once

class QString;

// Registers the resource file of the help pages: "../resources/help.rcc" from
// the current directory, else "help.rcc" in the program's folder. Answers the
// path registered; when neither registers, posts a critical message and
// answers an empty text, and the program goes on without its help pages.
QString registerHelpResource();
