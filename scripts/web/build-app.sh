#!/usr/bin/env bash
# Builds the app for the browser into build-web/app/site (the page, funfair.js, its
# wasm, worker script and data), after the libraries (build-libs.sh).
# Usage: build-app.sh [BUILD_DIR] (default build-web).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
OUT=$(realpath -m "${1:-$ROOT/build-web}")
JOBS=${JOBS:-4}
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

bash "$ROOT/scripts/web/build-libs.sh" "$OUT/libs"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$ROOT" -B "$OUT/app" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFUNFAIR_TESTS=OFF "${launcher[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/WebToolchain.cmake" -DFUNFAIR_WEB_LIBS="$OUT/libs/prefix" >/dev/null
cmake --build "$OUT/app" -j "$JOBS" --target funfair
