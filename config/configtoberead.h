#pragma once

// For the scope, a configuration root that is made is read from a document
// at once (a file being opened): it makes no default probe and scan, which
// the document's own lists replace, and its reading makes them only where
// the document has no list of probes or of scans. Under the global lock.
class ConfigToBeRead
{
public:
    ConfigToBeRead();
    ~ConfigToBeRead();

    ConfigToBeRead(const ConfigToBeRead &) = delete;
    ConfigToBeRead &operator=(const ConfigToBeRead &) = delete;

    // Whether a scope is open.
    static bool isActive();

private:
    bool m_outer;
};
