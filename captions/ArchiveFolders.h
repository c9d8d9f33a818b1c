#pragma once
// Where the window finds the archive, for readers of the archive's files
// other than the window's own (the search reads ahead through it).

#include <QString>

namespace zub {

class ZUBwindow;

// The caption folder beside the program, looked for now; empty when it is
// not there.
QString captionFolder(ZUBwindow& w);

} // namespace zub
