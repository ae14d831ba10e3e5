#pragma once

#include <string>
#include <vector>

namespace art::model {

// One word scene: the word, the picture it shows and the ending its last stroke plays.
struct Word {
    std::string korean;
    std::string picture;  // picture name, also the English word
    std::string ending;   // a scripted ending class, or empty for an ending that carries its own frame actions
};

// What the art of one content (one letter) holds: its words and which class each guide and ending is.
struct ContentPlan {
    int index = 0;
    std::vector<Word> words;                // the five tabs
    std::vector<std::string> guides;        // per stroke: a scripted guide class, or empty for an art-only guide
    std::vector<std::vector<std::string>> pauses;  // per non-last stroke, per tab: a scripted pause class or empty

    int strokeCount() const { return int(guides.size()); }
    bool isLast(int stroke) const { return stroke + 1 == strokeCount(); }

    // The linkage names the generated art uses; art-only clips get names of their own.
    std::string guideSymbol(int stroke) const;
    std::string endingSymbol(int stroke, int tab) const;
};

constexpr int ContentCount = 14;
constexpr int TabCount = 5;

const std::vector<ContentPlan>& contentPlans();

// The letter's name followed by the word, in the order the narrations speak them.
std::string narrationText(int content, int tab, int n);

}  // namespace art::model
