// A fresh folder per test that is also the working directory while the object
// lives ("comm.cfg" and the backups live in the working directory).
#pragma once

#include <string>

class TempWorkingFolder {
public:
    TempWorkingFolder();
    ~TempWorkingFolder();
    const std::string& Path() const { return m_path; }
    // Full path of a file in the folder.
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
    std::string m_previous;
};

// Whole-file helpers for byte-exact checks.
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);
