#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds into the given folder: build.sh BUILD_DIR [extra cmake options]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
# Only what configuring has to tell (such as tests that cannot run here), not its progress.
cmake --log-level=NOTICE -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$dir" -j "$(nproc)"
