// The display refresh, the history, the random cycle and random picks.

#include "shell/ZUBwindow.h"

#include "captions/CaptionView.h"
#include "captions/DisplayRules.h"
#include "platform/Platform.h"
#include "widgets/PictureCanvas.h"

#include <QLabel>
#include <QLineEdit>

namespace zub {

namespace {

// Draws the current caption into the caption area, lets the trigger sounds
// run and adds the caption to the history.
void doCurrentCaptGfx(ZUBwindow& w)
{
    // The drawn position is also the history key, so showing a caption again finds the key listed
    // and adds no entry.
    const int key = captionKey(w.shown.CurrentPanelNum, w.shown.CurrentCaptNum);
    w.captionView->showCaption(w.DoCaptionGfx(w.shown.CurrentPanelNum, w.shown.CurrentCaptNum, w.CaptCanv->width(), false));
    w.soundsCaption();
    // Example: with PrefPrevMax 15 and 15 entries, a new caption goes in at index 1 and the
    // oldest, now at index 16, is removed.
    historyInsert(w.history.PrevNumb, w.history.Prevcapt, key,
                  captionLabel(w.shown.CurrentPanelNum, w.shown.CurrentCaptNum, w.shown.currentCaptPlain, w.favs.PrefsFavCaptLength),
                  w.history.PrefPrevMax);
}

} // namespace

void ZUBwindow::DoCurrentPanelCaption()
{
    // Tested before the upkeep in doCurrentCaption, which makes the cycle owned by this panel;
    // tested after it, the picture would never change.
    if (panelPictureNeeded(history.randomcycle, shown.CurrentPanelNum))
        ZUBpanel->setBackdrop(getPanelPict(shown.CurrentPanelNum));
    doCurrentCaption();
    updatePanelCaptEFs();
}

void ZUBwindow::doCurrentCaption()
{
    doCurrentCaptGfx(*this);
    // Removes the shown caption from the cycle, dealing a shuffled one first when the cycle
    // belongs to another panel.
    randomCycleUpkeep(history.randomcycle, shown.CurrentPanelNum, shown.CurrentCaptNum,
                      [this](int panel) { return numberOfCaptions(panel); },
                      [](QList<int>& list) { platform().shuffle(list); });
}

void ZUBwindow::RandomPanel()
{
    shown.CurrentPanelNum = zub::RandPanNum(platform().random());
    // Counted for the panel set just above, so these two assignments keep their order.
    shown.CurrentCaptNum = zub::randCapNum(platform().random(), numberOfCaptions(shown.CurrentPanelNum));
    DoCurrentPanelCaption();
}

void ZUBwindow::randomCaption()
{
    // After the start rule the target always keeps the panel; only the caption changes.
    const Position target = randomCaptionTarget(
        { shown.CurrentPanelNum, shown.CurrentCaptNum }, history.randomcycle,
        [this](int panel) { return numberOfCaptions(panel); }, [] { return platform().random(); });
    shown.CurrentPanelNum = target.panel;
    shown.CurrentCaptNum = target.caption;
    DoCurrentPanelCaption();
    focusAndSelect(CaptNoEF);
}

void ZUBwindow::updatePanelCaptEFs()
{
    // One count serves the total text and the caption buttons.
    const int count = numberOfCaptions(shown.CurrentPanelNum);
    PanelNoEF->setText(QString::number(shown.CurrentPanelNum));
    CaptNoEF->setText(QString::number(shown.CurrentCaptNum));
    CaptTotal->setText(captionTotalText(count));

    const NavButtons pan = panelButtons(shown.CurrentPanelNum);
    PanOneBut->setVisible(pan.one);
    PanPrevBut->setVisible(pan.prev);
    PanNextBut->setVisible(pan.next);
    PanLastBut->setVisible(pan.last);
    // Example: caption 1 of panel 1 shows only next and last; caption 1 of any other panel also
    // shows previous.
    const NavButtons cap = captionButtons(shown.CurrentPanelNum, shown.CurrentCaptNum, count);
    CapOneBut->setVisible(cap.one);
    CapPrevBut->setVisible(cap.prev);
    CapNextBut->setVisible(cap.next);
    CapLastBut->setVisible(cap.last);

    favbutton->setBackdrop(isFavourite(favs.FavNumb, captionKey(shown.CurrentPanelNum, shown.CurrentCaptNum))
                               ? media::favoriteSub()
                               : media::favoriteAdd());
    favbutton->setEnabled(true);
    favbutton->setVisible(true);

    const LinkButtonState link = linkButtonState(shown.CaptionURL);
    // Only web and e-mail links change the picture; every other link keeps it but hides the
    // button.
    if (link.picture == LinkPicture::WebLink)
        URLButton->setBackdrop(media::weblink());
    else if (link.picture == LinkPicture::Email)
        URLButton->setBackdrop(media::email());
    URLButton->setToolTip(link.helpTag);
    URLButton->setEnabled(link.enabled);
    URLButton->setVisible(link.visible);
}

} // namespace zub
