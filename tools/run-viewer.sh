#!/usr/bin/env bash
# Installs what is missing, builds the viewer and the sample archive (and
# nothing else), and starts the viewer on it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/install-deps.sh"
"$here/tools/build.sh" gcc tapvane-quorl zub_archive
exec "$here/build/app/TapvaneQuorl/bin/tapvane-quorl"
