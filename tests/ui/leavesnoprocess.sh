#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs withwindowmanager.sh with the window manager given and fails if anything it
# started is still running once it has returned:
#   leavesnoprocess.sh openbox|xfwm4|xfwm4-compositor
set -euo pipefail
# Only the run gets the mark, and with it all it starts (the services a bus starts too).
mark=vantile-wm-run-$$-$RANDOM
VANTILE_WM_RUN=$mark "$(dirname "$0")/withwindowmanager.sh" "$1" true
left=()
for environ in /proc/[0-9]*/environ; do
  if tr '\0' '\n' 2>/dev/null <"$environ" | grep -qx "VANTILE_WM_RUN=$mark"; then
    pid=${environ#/proc/}; pid=${pid%/environ}
    left+=("$pid $(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" || true)")
  fi
done
if [ ${#left[@]} -gt 0 ]; then
  echo "still running after the run with $1:" >&2
  printf '  %s\n' "${left[@]}" >&2
  for entry in "${left[@]}"; do kill "${entry%% *}" 2>/dev/null || true; done
  exit 1
fi
