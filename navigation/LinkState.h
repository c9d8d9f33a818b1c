#pragma once
// The link warnings, each skipped for the rest of the run once answered Yes.

namespace zub {

struct LinkState {
    bool WebLinkNag = false;
    bool EmailNag = false;
};

} // namespace zub
