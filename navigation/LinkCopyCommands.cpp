// Following the submitter's link, copying the caption, and their wiring.

#include "navigation/LinkCopyCommands.h"

#include "captions/CaptionState.h"
#include "captions/DisplayRules.h"
#include "navigation/LinkCommands.h"
#include "navigation/LinkState.h"
#include "navigation/MenuEnabling.h"
#include "navigation/MenuEntries.h"
#include "shell/ZUBwindow.h"
#include "widgets/PictureCanvas.h"

#include <QAction>

namespace zub {

namespace {

// Both copy commands test this first, so neither copies or sends anything while no caption is
// shown.
bool somethingShown(const ZUBwindow& w)
{
    return !w.shown.position.nothingShown();
}

// The caption with its submitter line, as both copy commands put it.
QString wholeCaption(ZUBwindow& w)
{
    // Called only after somethingShown has passed, so the panel and caption it asks for are a real
    // position.
    return wholeCaptionText(w.getCaptionText(w.shown.position.panel, w.shown.position.caption, CaptionTextMode::Copy));
}

} // namespace

void webAction(ZUBwindow& w)
{
    // The shown link goes out as it stands, together with the window's web-link warning flag. The
    // menu enabling offers this item only for a link that can be handed over.
    followWebLink(w.links.WebLinkNag, w.shown.CaptionURL);
}

void emailAction(ZUBwindow& w)
{
    // Unlike the menu's "Copy Caption, Send E-Mail", this sends the plain caption text without the
    // submitter line. It also makes no check that something is shown.
    sendEmail(w.links.EmailNag, w.shown.CaptionURL, w.shown.currentCaptPlain);
}

bool URLButton_MouseDown(ZUBwindow& w, int, int)
{
    // The same link state that picks the button's picture also picks the action. With Unchanged,
    // the button does nothing.
    switch (linkButtonState(w.shown.CaptionURL).picture) {
    case LinkPicture::WebLink: webAction(w); break;
    case LinkPicture::Email: emailAction(w); break;
    case LinkPicture::Unchanged: break;
    }
    return false;
}

bool _FileOpenWebLink_Action(ZUBwindow& w)
{
    webAction(w);
    return false;
}

bool _FilecopycaptionsendEMail_Action(ZUBwindow& w)
{
    // Sends the whole caption, submitter line included, to the shown link. With nothing shown,
    // nothing is sent.
    if (somethingShown(w))
        sendEmail(w.links.EmailNag, w.shown.CaptionURL, wholeCaption(w));
    return false;
}

bool _EditCopyWholeCaption_Action(ZUBwindow& w)
{
    // The whole caption goes to the clipboard only when a caption is shown.
    if (somethingShown(w))
        platform().setClipboardText(wholeCaption(w));
    return false;
}

void wireMenuCommands(ZUBwindow& w, MenuBar1& bar)
{
    wireEntryMenus(bar);
    // With &w as the context object, the connection ends when the window is destroyed, so the
    // lambda's reference to w never outlives it.
    QObject::connect(&bar, &MenuBar1::enableMenuItems, &w, [&w] { Event_EnableMenuItems(w); });
    // Pressed before the enabling has given them to an item.
    for (const QString& shortcut : { kAddShortcut, kRemoveShortcut })
        bar.watchShortcut(shortcut);
    // These match the shortcuts that favouriteEntries gives favourites 1 to kNumberedFavourites,
    // so Cmd+1 to Cmd+9 are watched even before any favourite holds them.
    for (int i = 1; i <= kNumberedFavourites; ++i)
        bar.watchShortcut(QStringLiteral("Cmd+") + QString::number(i));

    w.URLButton->onMouseDown = [&w](int x, int y) { return URLButton_MouseDown(w, x, y); };
    // These names must match the menu bar's item names, because bar.action looks the item up by
    // this text.
    const std::pair<const char*, bool (*)(ZUBwindow&)> items[] = {
        { "FileOpenWebLink", &_FileOpenWebLink_Action },
        { "FilecopycaptionsendEMail", &_FilecopycaptionsendEMail_Action },
        { "EditCopyWholeCaption", &_EditCopyWholeCaption_Action },
    };
    // Each handler pointer is captured by value, and its false result is dropped.
    for (const auto& [name, handler] : items)
        QObject::connect(bar.action(QLatin1String(name)), &QAction::triggered, &w,
                         [&w, h = handler] { h(w); });
}

} // namespace zub
