#!/usr/bin/env bash
# Installs what is missing, builds the program and its display controls (no tests), and
# starts Tolmar on the bundled sample project folder.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh tolmar controls_registry
bin="$PWD/build/app/tolmar"
export TOLMAR_CONTROLS="${TOLMAR_CONTROLS:-$PWD/build/controls-registry}"
if [ -d samples/demo ]; then
  cd samples/demo
fi
exec "$bin" "$@"
