#pragma once
// The link and copy commands: the link button, "Open Web Link", "Copy
// Caption, Send E-Mail" and "Copy Whole Caption". Each handler takes the
// window it acts on and returns false, as menu and mouse-down handlers do
// here.

namespace zub {

class MenuBar1;
class ZUBwindow;

// Binds the enabling hook, the link button and the link and copy items.
void wireMenuCommands(ZUBwindow& w, MenuBar1& bar);

// The web action and the e-mail action, also offered by the caption's
// context menu. The e-mail action copies the caption text alone.
void webAction(ZUBwindow& w);
void emailAction(ZUBwindow& w);

bool URLButton_MouseDown(ZUBwindow& w, int x, int y);
bool _FileOpenWebLink_Action(ZUBwindow& w);
bool _FilecopycaptionsendEMail_Action(ZUBwindow& w);
bool _EditCopyWholeCaption_Action(ZUBwindow& w);

} // namespace zub
