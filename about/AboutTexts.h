#pragma once
// The About window's words: the product line, the credits, the disclaimer,
// the three links and the version notes, newest first.

#include <QString>

namespace zub::about {

QString productLine();  // "Tapvane Quorl 0.9.3"
QString credit();       // who programmed it, and with what
QString archiveCredit(); // where the captions come from
QString disclaimer();

struct Link {
    QString text;    // shown on the label
    QString address; // handed to the web browser
};
Link makerLink();   // linkQ7
Link archiveLink(); // LinkVb
Link comicLink();   // LinkHk

// The version notes, lines joined by the line end.
QString versionNotes();

} // namespace zub::about
