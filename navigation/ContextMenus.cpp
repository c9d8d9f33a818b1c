/*
 * Fills the context menus of the panel picture and the caption area, and carries out the chosen
 * item; the rules in ContextMenuRules decide every case. Each contextual click rebuilds the menu
 * from the caption shown and its favourite state. On the caption it also uses the word-position
 * table, scrolled by the caption view's offset. A chosen item is read back from its text: the
 * shared copy, favourite and save commands are handled first, and only the caption area goes on to
 * link, copy-word and search actions. wireContextMenus binds these handlers to both canvases.
 */
#include "navigation/ContextMenus.h"

#include "captions/CaptionState.h"
#include "captions/CaptionView.h"
#include "captions/DisplayRules.h"
#include "navigation/ContextMenuRules.h"
#include "navigation/LinkCommands.h"
#include "navigation/LinkState.h"
#include "platform/Platform.h"
#include "prefs/FavouriteCommands.h"
#include "prefs/FavouritesState.h"
#include "resources/Media.h"
#include "search/SearchCommands.h"
#include "search/SearchState.h"
#include "shell/ZUBwindow.h"
#include "widgets/PictureCanvas.h"

#include <QAction>
#include <QMenu>

namespace zub {

namespace {

// Menus read "&" as the mark of an access key; words show it as written.
// A link item whose link cannot be followed is shown disabled.
void appendItems(QMenu& base, const QStringList& texts, const QString& CaptionURL)
{
    // Each text is a copy, so escaping it leaves the built list as it was; the enabling test runs
    // before escaping, on the text as the rules wrote it.
    for (QString text : texts) {
        const bool acts = contextItemActs(text, CaptionURL);
        // A doubled ampersand shows as one & rather than marking an access key; itemText undoes
        // the doubling before the text is decided.
        base.addAction(text.replace(u'&', QStringLiteral("&&")))->setEnabled(acts);
    }
}

QString itemText(const QAction* hitItem)
{
    // A null item gives an empty text, which decides to no action.
    return hitItem ? hitItem->text().replace(QStringLiteral("&&"), QStringLiteral("&")) : QString();
}

QString favouritesItem(const ZUBwindow& w)
{
    return favouritesItemText(w.favs.FavNumb, w.shown.position.panel, w.shown.position.caption);
}

void searchFor(ZUBwindow& w, const QString& terms, SearchPart part)
{
    w.search.searchTerms = terms;
    // Exactly one of the three search parts is switched on, so a context search looks only where
    // its item said.
    w.search.SearchCapts = part == SearchPart::Captions;
    w.search.searchAuths = part == SearchPart::Submitters;
    w.search.searchURLs = part == SearchPart::Links;
    searchThroughSheet(w);
}

// The three items both menus share; true when the decision was one of them.
bool captionCommand(ZUBwindow& w, const ContextDecision& d)
{
    switch (d.action) {
    case ContextAction::CopyCaption:
        platform().setClipboardText(w.shown.currentCaptPlain);
        return true;
    case ContextAction::Favourites:
        FavsAdd(w, w.shown.position.panel, w.shown.position.caption);
        return true;
    case ContextAction::Save:
        // Save needs a caption shown; with nothing shown it still counts as handled, so the caller
        // goes no further.
        if (!w.shown.position.nothingShown())
            w.SaveGraphicsFile();
        return true;
    default:
        return false;
    }
}

} // namespace

bool ZUBpanel_ConstructContextualMenu(ZUBwindow& w, QMenu& base, int, int)
{
    // The panel menu offers only the three shared commands, and the click position plays no part.
    appendItems(base, captionCommandItems(favouritesItem(w)), w.shown.CaptionURL);
    return true;
}

bool CaptCanv_ConstructContextualMenu(ZUBwindow& w, QMenu& base, int x, int y)
{
    const WordPositions table { w.shown.wordPosX, w.shown.WordPosY, w.shown.wordPosW };
    // The caption view's offset is the scroll value, so the hit test finds the word at the click's
    // row within the whole caption.
    appendItems(base, captionMenuItems(table, x, y, w.captionView->offset(), favouritesItem(w)), w.shown.CaptionURL);
    return true;
}

bool ZUBpanel_ContextualMenuAction(ZUBwindow& w, QAction* hitItem)
{
    // Only shared commands are offered here, so any other decision is ignored.
    captionCommand(w, decideContextAction(itemText(hitItem)));
    return false;
}

bool CaptCanv_ContextualMenuAction(ZUBwindow& w, QAction* hitItem)
{
    const ContextDecision d = decideContextAction(itemText(hitItem));
    // The shared commands end the handling; the remaining actions belong to the caption menu only.
    if (captionCommand(w, d))
        return false;
    switch (d.action) {
    case ContextAction::Email:
        // The allow tests repeat the enabling rule, so a link action runs only when the link has
        // the form it needs, whatever the menu showed.
        if (emailActionAllowed(w.shown.CaptionURL))
            sendEmail(w.links.EmailNag, w.shown.CaptionURL, w.shown.currentCaptPlain);
        break;
    case ContextAction::GoTo:
        if (webActionAllowed(w.shown.CaptionURL))
            followWebLink(w.links.WebLinkNag, w.shown.CaptionURL);
        break;
    case ContextAction::CopyQuoted:
        // The word as it was quoted in the item, already trimmed when the menu was built.
        platform().setClipboardText(d.quoted);
        break;
    case ContextAction::Search:
        searchFor(w, d.quoted, d.part);
        break;
    default:
        break;
    }
    return false;
}

void wireContextMenus(ZUBwindow& w)
{
    // The lambdas keep a reference to w, so the window must outlive both canvases' callbacks.
    w.ZUBpanel->onConstructContextualMenu = [&w](QMenu& menu, int x, int y) {
        return ZUBpanel_ConstructContextualMenu(w, menu, x, y);
    };
    w.ZUBpanel->onContextualMenuAction = [&w](QAction* chosen) { return ZUBpanel_ContextualMenuAction(w, chosen); };
    w.CaptCanv->onConstructContextualMenu = [&w](QMenu& menu, int x, int y) {
        return CaptCanv_ConstructContextualMenu(w, menu, x, y);
    };
    w.CaptCanv->onContextualMenuAction = [&w](QAction* chosen) { return CaptCanv_ContextualMenuAction(w, chosen); };
}

} // namespace zub
