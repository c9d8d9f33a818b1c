#pragma once
// The search settings: written by the search sheet, the Search More
// commands and the caption's context menu; not saved.

#include <QString>

namespace zub {

struct SearchState {
    QString searchTerms;
    bool SearchAnd = true;
    bool SearchCapts = true;
    bool searchAuths = false;
    bool searchURLs = false;
    bool searchGo = false;
    int searchStart = 0;
};

} // namespace zub
