#pragma once

class QString;

// A string of exactly 32 characters, each of code 0.
QString zeroFilledString32();
