#!/usr/bin/env bash
# Installs what is missing, builds, and starts the viewer on the sample archive.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/install-deps.sh"
"$here/tools/build.sh"
exec "$here/build/app/TapvaneQuorl/bin/tapvane-quorl"
