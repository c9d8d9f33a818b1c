// The display refresh, the history, the random cycle and random picks.

#include "captions/DisplayRefresh.h"

#include "captions/CaptionState.h"
#include "captions/CaptionView.h"
#include "captions/DisplayRules.h"
#include "captions/HistoryState.h"
#include "platform/Platform.h"
#include "prefs/FavouritesState.h"
#include "resources/Media.h"
#include "shell/ZUBwindow.h"
#include "widgets/PictureCanvas.h"

#include <QLabel>
#include <QLineEdit>

namespace zub {

namespace {

// Draws the current caption into the caption area, lets the trigger sounds
// run and adds the caption to the history.
void doCurrentCaptGfx(ZUBwindow& w)
{
    // historyInsert ignores a key already listed, so showing a caption again keeps its old place
    // and label.
    const int key = captionKey(w.shown.position);
    w.captionView->showCaption(w.DoCaptionGfx(w.shown.position.panel, w.shown.position.caption, w.CaptCanv->width(), false));
    w.soundsCaption();
    // The list is trimmed to PrefPrevMax entries after a new key goes in at index 1.
    historyInsert(w.history.PrevNumb, w.history.Prevcapt, key,
                  captionLabel(w.shown.position.panel, w.shown.position.caption, w.shown.currentCaptPlain, w.favs.PrefsFavCaptLength),
                  w.history.PrefPrevMax);
}

} // namespace

void DoCurrentPanelCaption(ZUBwindow& w)
{
    // This check must come before doCurrentCaption: its upkeep deals a cycle owned by the new
    // panel, after which the picture would never load.
    if (panelPictureNeeded(w.history.randomcycle, w.shown.position.panel))
        w.ZUBpanel->setBackdrop(w.getPanelPict(w.shown.position.panel));
    doCurrentCaption(w);
    updatePanelCaptEFs(w);
}

void doCurrentCaption(ZUBwindow& w)
{
    doCurrentCaptGfx(w);
    // The shown caption leaves the cycle; a cycle of another panel, or one left holding only its
    // owner, is dealt again.
    randomCycleUpkeep(w.history.randomcycle, w.shown.position.panel, w.shown.position.caption,
                      [&w](int panel) { return w.numberOfCaptions(panel); },
                      [](QList<int>& list) { platform().shuffle(list); });
}

void showStartCaption(ZUBwindow& w)
{
    // An unchanged start position means something is already shown, so nothing is redrawn.
    const Position start = startPosition(w.shown.position);
    if (start == w.shown.position)
        return;
    w.shown.position = start;
    DoCurrentPanelCaption(w);
}

void RandomPanel(ZUBwindow& w)
{
    // The caption count is read for the panel just drawn, so the panel is set first; a panel
    // without captions gets caption 0.
    w.shown.position.panel = RandPanNum(platform().random());
    w.shown.position.caption = randCapNum(platform().random(), w.numberOfCaptions(w.shown.position.panel));
    DoCurrentPanelCaption(w);
}

void randomCaption(ZUBwindow& w)
{
    // Takes the cycle's element 1 when the cycle belongs to the shown panel; otherwise draws until
    // a caption differs from the one shown.
    const Position target = randomCaptionTarget(
        w.shown.position, w.history.randomcycle,
        [&w](int panel) { return w.numberOfCaptions(panel); }, [] { return platform().random(); });
    w.shown.position = target;
    DoCurrentPanelCaption(w);
    ZUBwindow::focusAndSelect(w.CaptNoEF);
}

void updatePanelCaptEFs(ZUBwindow& w)
{
    const int count = w.numberOfCaptions(w.shown.position.panel);
    w.PanelNoEF->setText(QString::number(w.shown.position.panel));
    w.CaptNoEF->setText(QString::number(w.shown.position.caption));
    w.CaptTotal->setText(captionTotalText(count));

    const NavButtons pan = panelButtons(w.shown.position.panel);
    w.PanOneBut->setVisible(pan.one);
    w.PanPrevBut->setVisible(pan.prev);
    w.PanNextBut->setVisible(pan.next);
    w.PanLastBut->setVisible(pan.last);
    // Example: caption 5 of 5 on panel 7 shows first, previous and next (panel 7 is not the last
    // panel), and hides last.
    const NavButtons cap = captionButtons(w.shown.position.panel, w.shown.position.caption, count);
    w.CapOneBut->setVisible(cap.one);
    w.CapPrevBut->setVisible(cap.prev);
    w.CapNextBut->setVisible(cap.next);
    w.CapLastBut->setVisible(cap.last);

    w.favbutton->setBackdrop(isFavourite(w.favs.FavNumb, captionKey(w.shown.position))
                               ? media::favoriteSub()
                               : media::favoriteAdd());
    w.favbutton->setEnabled(true);
    w.favbutton->setVisible(true);

    const LinkButtonState link = linkButtonState(w.shown.CaptionURL);
    // Unchanged keeps the old picture, and that state's defaults hide and disable the button.
    if (link.picture == LinkPicture::WebLink)
        w.URLButton->setBackdrop(media::weblink());
    else if (link.picture == LinkPicture::Email)
        w.URLButton->setBackdrop(media::email());
    w.URLButton->setToolTip(link.helpTag);
    w.URLButton->setEnabled(link.enabled);
    w.URLButton->setVisible(link.visible);
}

} // namespace zub
