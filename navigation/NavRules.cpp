/*
 * Turns key codes and button steps into moves through an archive of numbered panels and captions,
 * without any widgets. keyStep maps the code of a key's first character to a Step. step then
 * computes the new Position from the current one, using a caption count per panel supplied by the
 * caller. skipUp and skipDown pass over panels for which panelExists is false. For most relative
 * steps, a position with nothing shown is first replaced by startPosition. The two refusal tests
 * decide what the number fields accept.
 */
#include "navigation/NavRules.h"


namespace zub {

Step keyStep(int characterCode)
{
    switch (characterCode) {
    case 31: return Step::NextCaption;
    case 30: return Step::PrevCaption;
    case 11: return Step::FirstCaption;
    case 12: return Step::LastCaption;
    case 29: return Step::NextPanel;
    case 28: return Step::PrevPanel;
    case 1: return Step::PanelOne;
    case 4: return Step::PanelLastKey;
    case 32: return Step::RandomPanel;
    case 92: return Step::RandomCaption;
    // Any code not in the table gives None, so the key goes on to other handlers.
    default: return Step::None;
    }
}

Step keyStep(const QString& keyText)
{
    if (keyText.isEmpty())
        return Step::None;
    // Only the first UTF-16 unit is read, so a key text of "ab" maps as 'a' alone.
    return keyStep(static_cast<int>(keyText.at(0).unicode()));
}

bool isPositionStep(Step s)
{
    return s != Step::None && s != Step::RandomPanel && s != Step::RandomCaption;
}

// If the run of missing panels reaches the end, the loop leaves the range and returns kLastPanel +
// 1. NextPanel clamps that result.
int skipUp(int panel)
{
    // Missing panels come alone or as a run: step past the whole run.
    while (panel >= kFirstPanel && panel <= kLastPanel && !panelExists(panel))
        ++panel;
    return panel;
}

// If the run reaches the start, this returns kFirstPanel - 1. PrevPanel raises that result to 1.
int skipDown(int panel)
{
    while (panel >= kFirstPanel && panel <= kLastPanel && !panelExists(panel))
        --panel;
    return panel;
}

namespace {

// A caption number above the new panel's count comes down to that count.
int keepCaptionWithin(int caption, int panel, const CaptionCountFn& count)
{
    // For example, caption 7 on a new panel with 4 captions becomes caption 4.
    const int n = count(panel);
    return caption > n ? n : caption;
}

} // namespace

Position step(Step s, Position p, const CaptionCountFn& count)
{
    const bool nothingShown = p.nothingShown();
    switch (s) {
    case Step::NextCaption:
        if (nothingShown)
            return startPosition(p);
        // For example, on panel 5 at caption 3 of 3, this test fails, and the step goes to caption
        // 1 of skipUp(6).
        if (p.caption + 1 <= count(p.panel))
            return {p.panel, p.caption + 1};
        // Past the last caption of the last panel, the position stays on that last caption.
        if (p.panel + 1 > kLastPanel)
            return {kLastPanel, count(kLastPanel)};
        return {skipUp(p.panel + 1), 1};

    case Step::PrevCaption:
        if (nothingShown)
            return startPosition(p);
        if (p.caption - 1 >= 1)
            return {p.panel, p.caption - 1};
        // At panel 1, caption 1, the position stays where it is.
        if (p.panel - 1 < 1)
            return {1, 1};
        {
            const int panel = skipDown(p.panel - 1);
            return {panel, count(panel)};
        }

    case Step::FirstCaption:
        // FirstCaption and LastCaption skip startPosition. With nothing shown, they act on panel
        // 1.
        return {nothingShown ? 1 : p.panel, 1};

    case Step::LastCaption: {
        const int panel = nothingShown ? 1 : p.panel;
        return {panel, count(panel)};
    }

    case Step::NextPanel: {
        if (nothingShown)
            return startPosition(p);
        int panel = skipUp(p.panel + 1);
        if (panel > kLastPanel)
            panel = kLastPanel;
        return {panel, keepCaptionWithin(p.caption, panel, count)};
    }

    case Step::PrevPanel: {
        if (nothingShown)
            return startPosition(p);
        int panel = skipDown(p.panel - 1);
        if (panel < 1)
            panel = 1;
        return {panel, keepCaptionWithin(p.caption, panel, count)};
    }

    case Step::PanelOne: {
        // A caption number of 0 counts as 1, so Home with no caption lands on caption 1 of panel
        // 1.
        const int caption = p.caption == 0 ? 1 : p.caption;
        return {1, keepCaptionWithin(caption, 1, count)};
    }

    case Step::PanelLastKey: {
        const int caption = p.caption == 0 ? 1 : p.caption;
        return {kLastPanel, keepCaptionWithin(caption, kLastPanel, count)};
    }

    case Step::PanelLastButton: {
        const int caption = nothingShown ? 1 : p.caption;
        return {kLastPanel, keepCaptionWithin(caption, kLastPanel, count)};
    }

    case Step::None:
    case Step::RandomPanel:
    case Step::RandomCaption:
        break;
    }
    // None and the two random steps reach this point and return p unchanged.
    return p;
}

bool panelNumberRefused(int n)
{
    return !panelExists(n);
}

bool captionNumberRefused(int n, int captionCount)
{
    // For example, with 5 captions, 0 and 6 are refused, while 1 to 5 are accepted.
    return n < 1 || n > captionCount;
}

} // namespace zub
