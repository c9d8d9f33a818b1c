#pragma once
// The search settings: written by the search sheet, the Search More
// commands and the caption's context menu; not saved. With them, the
// search's own cache for the run.

#include <QString>

#include <memory>

namespace zub {

class CaptionSearch;

struct SearchState {
    QString searchTerms;
    bool SearchAnd = true;
    bool SearchCapts = true;
    bool searchAuths = false;
    bool searchURLs = false;
    bool searchGo = false;
    int searchStart = 0;

    // Each panel's folded text, kept for the run from the first search on
    // (or from the preparation that follows the start).
    std::shared_ptr<CaptionSearch> walk;
    // How much work a walk does between two turns of the progress wheel.
    int keepAliveMs = 15;
};

} // namespace zub
