#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tolmar on the bundled sample project folder.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
bin="$PWD/build/app/tolmar"
if [ -d samples/demo ]; then
  cd samples/demo
fi
exec "$bin" "$@"
