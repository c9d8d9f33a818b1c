// The key table and the picture buttons: the ten navigation steps.

#include "navigation/Steps.h"

#include "captions/CaptionState.h"
#include "navigation/NavRules.h"
#include "shell/ZUBwindow.h"
#include "widgets/PictureCanvas.h"

#include <QLineEdit>

namespace zub {

namespace {

// Runs one step; the eight position steps end in the refresh and leave the
// caption number focused and selected, the random ones do their own.
void performStep(ZUBwindow& w, Step s)
{
    if (s == Step::RandomPanel) {
        w.RandomPanel();
        return;
    }
    if (s == Step::RandomCaption) {
        w.randomCaption();
        return;
    }
    const Position next = step(s, w.shown.position,
                               [&w](int panel) { return w.numberOfCaptions(panel); });
    goToCaption(w, next.panel, next.caption);
}

} // namespace

void goToCaption(ZUBwindow& w, int panel, int caption)
{
    w.shown.position = { panel, caption };
    w.DoCurrentPanelCaption();
    ZUBwindow::focusAndSelect(w.CaptNoEF);
}

bool globalKeyDown(ZUBwindow& w, const QString& key)
{
    const Step s = keyStep(key);
    if (s == Step::None)
        return false;
    performStep(w, s);
    return true;
}

bool CapNextBut_MouseDown(ZUBwindow& w, int, int)
{
    performStep(w, Step::NextCaption);
    return false;
}

bool CapPrevBut_MouseDown(ZUBwindow& w, int, int)
{
    performStep(w, Step::PrevCaption);
    return false;
}

bool CapOneBut_MouseDown(ZUBwindow& w, int, int)
{
    performStep(w, Step::FirstCaption);
    return false;
}

bool CapLastBut_MouseDown(ZUBwindow& w, int, int)
{
    performStep(w, Step::LastCaption);
    return false;
}

bool PanNextBut_MouseDown(ZUBwindow& w, int, int)
{
    performStep(w, Step::NextPanel);
    return false;
}

bool PanPrevBut_MouseDown(ZUBwindow& w, int, int)
{
    performStep(w, Step::PrevPanel);
    return false;
}

bool PanOneBut_MouseDown(ZUBwindow& w, int, int)
{
    performStep(w, Step::PanelOne);
    return false;
}

bool PanLastBut_MouseDown(ZUBwindow& w, int, int)
{
    performStep(w, Step::PanelLastButton);
    return false;
}

bool PanRandBut_MouseDown(ZUBwindow& w, int, int)
{
    performStep(w, Step::RandomPanel);
    return false;
}

bool CapRandBut_MouseDown(ZUBwindow& w, int, int)
{
    performStep(w, Step::RandomCaption);
    return false;
}

bool ZUBpanel_MouseDown(ZUBwindow& w, int, int)
{
    // A contextual click belongs to the panel's context menu.
    if (!w.IsContextualClick())
        performStep(w, Step::RandomPanel);
    return false;
}

bool CaptCanv_MouseDown(ZUBwindow& w, int, int)
{
    if (!w.IsContextualClick())
        performStep(w, Step::RandomCaption);
    return false;
}

} // namespace zub
