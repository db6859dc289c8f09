#pragma once

#include <string>
#include <vector>

namespace torqlet {

// What a reader met that the next save would lose or that can never be edited. Readers take an
// optional report; without one they stay silent, as the editor's start-up wants.
struct ReadFinding {
    int lineNumber = 0;  // 1-based; 0 when the finding is not about one line
    std::string reason;  // in a modder's words: "column P: expected F, R or 4"
    std::string line;    // the line itself, without its line end
};

struct ReadReport {
    std::vector<ReadFinding> findings;

    void Add(int lineNumber, std::string reason, std::string line) {
        findings.push_back({lineNumber, std::move(reason), std::move(line)});
    }
};

}  // namespace torqlet
