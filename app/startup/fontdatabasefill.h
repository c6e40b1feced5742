#pragma once

#include <thread>

// The font database's first fill (the machine's font configuration read and
// its fonts listed), made on a thread of its own while the running instance
// loads the rest of the program, which draws no text before it has loaded.
// The database holds its own lock through the fill, so whatever asks it
// first on another thread waits for the fill to end. Joined at the end of
// its scope; made after the application object.
class FontDatabaseFill
{
public:
    FontDatabaseFill();
    ~FontDatabaseFill();
    FontDatabaseFill(const FontDatabaseFill &) = delete;
    FontDatabaseFill &operator=(const FontDatabaseFill &) = delete;

private:
    std::thread m_thread;
};
