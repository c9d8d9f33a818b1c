// The key table and the picture buttons: the ten navigation steps.

#include "shell/ZUBwindow.h"

#include "navigation/NavRules.h"
#include "shell/PictureCanvas.h"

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
    const Position next = step(s, { w.CurrentPanelNum, w.CurrentCaptNum },
                               [&w](int panel) { return w.numberOfCaptions(panel); });
    w.CurrentPanelNum = next.panel;
    w.CurrentCaptNum = next.caption;
    w.DoCurrentPanelCaption();
    ZUBwindow::focusAndSelect(w.CaptNoEF);
}

} // namespace

bool ZUBwindow::globalKeyDown(const QString& key)
{
    const Step s = keyStep(key);
    if (s == Step::None)
        return false;
    performStep(*this, s);
    return true;
}

bool ZUBwindow::CapNextBut_MouseDown(int, int)
{
    performStep(*this, Step::NextCaption);
    return false;
}

bool ZUBwindow::CapPrevBut_MouseDown(int, int)
{
    performStep(*this, Step::PrevCaption);
    return false;
}

bool ZUBwindow::CapOneBut_MouseDown(int, int)
{
    performStep(*this, Step::FirstCaption);
    return false;
}

bool ZUBwindow::CapLastBut_MouseDown(int, int)
{
    performStep(*this, Step::LastCaption);
    return false;
}

bool ZUBwindow::PanNextBut_MouseDown(int, int)
{
    performStep(*this, Step::NextPanel);
    return false;
}

bool ZUBwindow::PanPrevBut_MouseDown(int, int)
{
    performStep(*this, Step::PrevPanel);
    return false;
}

bool ZUBwindow::PanOneBut_MouseDown(int, int)
{
    performStep(*this, Step::PanelOne);
    return false;
}

bool ZUBwindow::PanLastBut_MouseDown(int, int)
{
    performStep(*this, Step::PanelLastButton);
    return false;
}

bool ZUBwindow::PanRandBut_MouseDown(int, int)
{
    performStep(*this, Step::RandomPanel);
    return false;
}

bool ZUBwindow::CapRandBut_MouseDown(int, int)
{
    performStep(*this, Step::RandomCaption);
    return false;
}

bool ZUBwindow::ZUBpanel_MouseDown(int, int)
{
    // A contextual click belongs to the panel's context menu.
    if (!IsContextualClick())
        performStep(*this, Step::RandomPanel);
    return false;
}

bool ZUBwindow::CaptCanv_MouseDown(int, int)
{
    if (!IsContextualClick())
        performStep(*this, Step::RandomCaption);
    return false;
}

} // namespace zub
