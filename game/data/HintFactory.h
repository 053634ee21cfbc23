#pragma once

#include <map>
#include <string>
#include <vector>

// The loading screen's tips, one list per language, from "hint_list.json".
class HintFactory {
public:
    HintFactory();
    virtual ~HintFactory() = default;

    void loadData();
    // One hint of the current language, chosen by the wall-clock second (two calls within the same
    // second give the same hint); empty text for a language without hints.
    std::string getRandomHint();

private:
    std::map<std::string, std::vector<std::string>> hints; // by language code
};
