// The window's archive methods; captions/ArchiveFiles.cpp does the work.

#include "shell/ZUBwindow.h"

#include "captions/ArchiveFiles.h"

namespace zub {

// Each method forwards to the free function of the same name in captions/, passing the window so
// that function can reach the window's states and controls.
Picture ZUBwindow::getPanelPict(int panel) { return zub::getPanelPict(*this, panel); }
QString ZUBwindow::getCaptFile(int panel) { return zub::getCaptFile(*this, panel); }
void ZUBwindow::GetCaptNumList() { zub::GetCaptNumList(*this); }
int ZUBwindow::numberOfCaptions(int panel) { return zub::numberOfCaptions(*this, panel); }

QString ZUBwindow::getCaptionText(int panel, int caption, CaptionTextMode mode)
{
    return zub::getCaptionText(*this, panel, caption, mode);
}

QString ZUBwindow::getCaptionTextHead(int panel, int caption, CaptionTextMode mode, int maxChars)
{
    return zub::getCaptionTextHead(*this, panel, caption, mode, maxChars);
}

// Panel and caption numbers are passed on unchecked; any range rule belongs to the free function.
Picture ZUBwindow::DoCaptionGfx(int panel, int caption, int width, bool numbered)
{
    return zub::DoCaptionGfx(*this, panel, caption, width, numbered);
}

} // namespace zub
