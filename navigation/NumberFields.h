#pragma once
// The panel and caption number fields: Tab or a line end goes to the
// number typed, a number out of range is refused.

#include <QString>

namespace zub {

class ZUBwindow;

bool PanelNoEF_KeyDown(ZUBwindow& w, const QString& key);
bool CaptNoEF_KeyDown(ZUBwindow& w, const QString& key);

} // namespace zub
