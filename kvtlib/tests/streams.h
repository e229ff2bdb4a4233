// Test helper: a temporary stream holding given bytes, positioned at its start.
#pragma once

#include <cstdio>
#include <string>

class TempStream {
public:
    explicit TempStream(const std::string &bytes)
        : fp_(std::tmpfile())
    {
        if (fp_ != nullptr) {
            std::fwrite(bytes.data(), 1, bytes.size(), fp_);
            std::rewind(fp_);
        }
    }
    ~TempStream()
    {
        if (fp_ != nullptr)
            std::fclose(fp_);
    }
    TempStream(const TempStream &) = delete;
    TempStream &operator=(const TempStream &) = delete;

    FILE *get() const { return fp_; }
    operator FILE *() const { return fp_; }

    // Everything from the current position to the end.
    std::string rest() const
    {
        std::string out;
        int c;
        while ((c = std::getc(fp_)) != EOF)
            out.push_back(static_cast<char>(c));
        return out;
    }

private:
    FILE *fp_;
};

// Writes into a fresh temporary stream and returns everything written.
template <typename Writer>
std::string writtenBytes(Writer write)
{
    FILE *fp = std::tmpfile();
    write(fp);
    std::string out;
    std::rewind(fp);
    int c;
    while ((c = std::getc(fp)) != EOF)
        out.push_back(static_cast<char>(c));
    std::fclose(fp);
    return out;
}

// Replaces every LF with CR LF.
inline std::string crlf(const std::string &text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out.push_back('\r');
        out.push_back(c);
    }
    return out;
}
