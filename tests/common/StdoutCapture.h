/*
 * Diverts descriptor 1 to a temporary file from construction until text() or the destructor puts
 * the saved descriptor back, so the first text() call ends the capture.
 */
#pragma once

#include <QByteArray>

#include <cstdio>

#include <unistd.h>

// What the process writes to its standard output while it runs, through a
// file put in place of descriptor 1.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        // Text buffered earlier belongs to the old output; without this flush it would land in the
        // file.
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        m_file = std::tmpfile();
        dup2(fileno(m_file), STDOUT_FILENO);
    }
    ~StdoutCapture()
    {
        restore();
        if (m_file)
            std::fclose(m_file);
    }
    StdoutCapture(const StdoutCapture &) = delete;
    StdoutCapture &operator=(const StdoutCapture &) = delete;
    QByteArray text()
    {
        restore();
        std::rewind(m_file);
        QByteArray bytes;
        char buffer[512];
        while (const size_t n = std::fread(buffer, 1, sizeof buffer, m_file))
            bytes.append(buffer, qsizetype(n));
        return bytes;
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        // Buffered text must reach the file before the descriptor changes back.
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
        m_saved = -1;
    }
    int m_saved = -1;
    std::FILE *m_file = nullptr;
};
