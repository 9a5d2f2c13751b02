// The last steps of a run, kept for the report of a failure.
#ifndef BRXTREE_FUZZ_LOG_H
#define BRXTREE_FUZZ_LOG_H

#include <deque>
#include <string>

class FuzzLog {
public:
    explicit FuzzLog(size_t keep) : capacity(keep) {}

    void add(const std::string &line)
    {
        lines.push_back(line);
        if (lines.size() > capacity)
            lines.pop_front();
    }

    // Oldest first, one line each.
    std::string recent() const
    {
        std::string out;
        for (const std::string &line : lines)
            out += "    " + line + "\n";
        return out;
    }

private:
    size_t capacity;
    std::deque<std::string> lines;
};

#endif
