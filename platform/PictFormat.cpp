#include "platform/PictFormat.h"

#include <QtPlugin>

// Importing here, in the object file that registerPictFormat() lives in, makes
// every caller of the function pull the static plugin into its executable.
Q_IMPORT_PLUGIN(PictImagePlugin)

namespace zub {

void registerPictFormat()
{
    // The import above registers the plugin during static initialisation;
    // calling this function is what keeps the linker from dropping it.
}

} // namespace zub
