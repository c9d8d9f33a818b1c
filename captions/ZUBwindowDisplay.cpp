// The display refresh, the history, the random cycle and random picks.

#include "shell/ZUBwindow.h"

#include "captions/DisplayRules.h"
#include "platform/Platform.h"
#include "shell/PictureCanvas.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace zub {

void ZUBwindow::DoCurrentPanelCaption()
{
    if (panelPictureNeeded(randomcycle, CurrentPanelNum))
        ZUBpanel->setBackdrop(getPanelPict(CurrentPanelNum));
    doCurrentCaption();
    updatePanelCaptEFs();
}

void ZUBwindow::doCurrentCaption()
{
    doCurrentCaptGfx();
    randomCycleUpkeep(randomcycle, CurrentPanelNum, CurrentCaptNum,
                      [this](int panel) { return numberOfCaptions(panel); },
                      [](QList<int>& list) { platform().shuffle(list); });
}

void ZUBwindow::doCurrentCaptGfx()
{
    const int key = captionKey(CurrentPanelNum, CurrentCaptNum);
    captpict = DoCaptionGfx(CurrentPanelNum, CurrentCaptNum, CaptCanv->width(), false);
    const int overflow = captpict->height() - CaptCanv->height();
    ScrollBar1->hide();
    if (overflow > 0) {
        ScrollBar1->setMaximum(overflow);
        ScrollBar1->setMinimum(0);
        ScrollBar1->setValue(0);
        ScrollBar1->show();
    } else {
        ScrollBar1->setValue(0);
    }
    showCaptionPicture();
    soundsCaption();
    historyInsert(PrevNumb, Prevcapt, key,
                  captionLabel(CurrentPanelNum, CurrentCaptNum, currentCaptPlain, PrefsFavCaptLength),
                  PrefPrevMax);
}

void ZUBwindow::randomcycleload()
{
    randomcycle = dealRandomCycle(CurrentPanelNum, [this](int panel) { return numberOfCaptions(panel); },
                                  [](QList<int>& list) { platform().shuffle(list); });
}

int ZUBwindow::RandPanNum()
{
    return zub::RandPanNum(platform().random());
}

int ZUBwindow::randCapNum(int panel)
{
    return zub::randCapNum(platform().random(), numberOfCaptions(panel));
}

void ZUBwindow::RandomPanel()
{
    CurrentPanelNum = RandPanNum();
    CurrentCaptNum = randCapNum(CurrentPanelNum);
    DoCurrentPanelCaption();
}

void ZUBwindow::randomCaption()
{
    const Position target = randomCaptionTarget(
        { CurrentPanelNum, CurrentCaptNum }, randomcycle,
        [this](int panel) { return numberOfCaptions(panel); }, [] { return platform().random(); });
    CurrentPanelNum = target.panel;
    CurrentCaptNum = target.caption;
    DoCurrentPanelCaption();
    focusCaptionField();
}

void ZUBwindow::updatePanelCaptEFs()
{
    const int count = numberOfCaptions(CurrentPanelNum);
    PanelNoEF->setText(QString::number(CurrentPanelNum));
    CaptNoEF->setText(QString::number(CurrentCaptNum));
    CaptTotal->setText(captionTotalText(count));

    const NavButtons pan = panelButtons(CurrentPanelNum);
    PanOneBut->setVisible(pan.one);
    PanPrevBut->setVisible(pan.prev);
    PanNextBut->setVisible(pan.next);
    PanLastBut->setVisible(pan.last);
    const NavButtons cap = captionButtons(CurrentPanelNum, CurrentCaptNum, count);
    CapOneBut->setVisible(cap.one);
    CapPrevBut->setVisible(cap.prev);
    CapNextBut->setVisible(cap.next);
    CapLastBut->setVisible(cap.last);

    favbutton->setBackdrop(isFavourite(FavNumb, captionKey(CurrentPanelNum, CurrentCaptNum))
                               ? media::favoriteSub()
                               : media::favoriteAdd());
    favbutton->setEnabled(true);
    favbutton->setVisible(true);

    const LinkButtonState link = linkButtonState(CaptionURL);
    if (link.picture == LinkPicture::WebLink)
        URLButton->setBackdrop(media::weblink());
    else if (link.picture == LinkPicture::Email)
        URLButton->setBackdrop(media::email());
    URLButton->setToolTip(link.helpTag);
    URLButton->setEnabled(link.enabled);
    URLButton->setVisible(link.visible);
}

} // namespace zub
