#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program on an X server of its own (Xvfb) under a window manager:
#   withwindowmanager.sh openbox|xfwm4|xfwm4-compositor PROGRAM [ARGUMENTS...]
# xfwm4 runs without its compositor unless asked for it. Where the accessibility bus is
# installed, the program runs with it and Qt's bridge on, as under a screen reader.
set -euo pipefail
wm=$1
shift
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}" ${wm_pid:+"$wm_pid"}; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
# The number is complete with its newline: Xvfb may write the two apart.
displayed() { [ "$(wc -l < "$work/display")" -ge 1 ]; }
for _ in $(seq 200); do displayed && break; sleep 0.05; done
displayed || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
unset QT_QPA_PLATFORM

# xfwm4 reads its settings over a session bus: one of the run's own, ended with it. It
# starts no service on demand (as the accessibility bus launcher would be for GTK), since
# such a service would outlive the bus.
session_bus() {
  cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/>
  </policy>
</busconfig>
CONF
  dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile >"$work/bus.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do [ -S "$work/bus" ] && break; sleep 0.05; done
  [ -S "$work/bus" ] || { echo "the session bus did not start" >&2; cat "$work/bus.log" >&2; exit 1; }
}

case $wm in
  openbox) ;;
  xfwm4|xfwm4-compositor) session_bus ;;
  *) echo "unknown window manager $wm" >&2; exit 2 ;;
esac
takes_clients() { xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1; }
for _ in $(seq 200); do takes_clients && break; sleep 0.05; done
start_wm() {
  case $wm in
    openbox) openbox --sm-disable >>"$work/wm.log" 2>&1 & ;;
    xfwm4|xfwm4-compositor)
      compositor=off; [ "$wm" = xfwm4-compositor ] && compositor=on
      DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus NO_AT_BRIDGE=1 \
        xfwm4 --compositor=$compositor --sm-client-disable >>"$work/wm.log" 2>&1 & ;;
  esac
  # Only the last one started is ended at the end: the pid of one that gave up may have
  # gone to another process since.
  wm_pid=$!
}
start_wm
# X servers started beside this one (other runs') take display numbers in the same
# moments, and now and then one that this server took turns a window manager away as it
# connects, though the server takes clients before and after: it is started again then.
wm_starts=1
# A window manager names itself on the root window once it manages the screen, on a
# window of its own, and says what it supports and where windows may go: Qt reads all of
# it as a program starts. Openbox names itself before the rest, xfwm4 after.
managing() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-fA-F]*\).*/\1/p')
  [ -n "$check" ] || return 1
  xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q ' = "' || return 1
  local root
  root=$(xprop -root _NET_SUPPORTED _NET_WORKAREA _NET_CURRENT_DESKTOP 2>/dev/null) || return 1
  [ "$(grep -c '^_NET_[A-Z_]*(' <<<"$root")" -eq 3 ]
}
for _ in $(seq 400); do
  managing && break
  # One that has given up will not name itself.
  if ! kill -0 "$wm_pid" 2>/dev/null; then
    [ $wm_starts -lt 3 ] && takes_clients || break
    start_wm
    wm_starts=$((wm_starts + 1))
  fi
  sleep 0.05
done
managing || {
  # Whether the X server is still there and takes clients, and whether the window manager
  # still runs, tell a window manager's fault from the server's.
  state() { kill -0 "$1" 2>/dev/null && echo running || echo gone; }
  reachable=$(takes_clients && echo "takes clients" || echo "takes no client")
  echo "$wm did not start on $DISPLAY (Xvfb $(state "${pids[0]}"), $reachable; $wm $(state "$wm_pid")," \
    "started $wm_starts times)" >&2
  cat "$work/wm.log" "$work/xvfb.log" >&2
  exit 1
}
atspi=$(ls /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher 2>/dev/null | head -n 1 || true)
if [ -z "$atspi" ]; then
  "$@"
  exit
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The bus launcher ends with the session bus it serves.
dbus-run-session -- bash -c '"$0" --launch-immediately >/dev/null 2>&1 & launcher=$!
"$@"; status=$?; kill $launcher 2>/dev/null; wait; exit $status' "$atspi" "$@"
