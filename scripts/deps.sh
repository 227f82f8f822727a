#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing:
#   deps.sh           what building and running the product need
#   deps.sh --tests   and besides what the tests and their independent judges need
set -euo pipefail

build=(
  build-essential cmake pkg-config
  qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev libqt5x11extras5-dev
  libthrift-dev thrift-compiler libboost-dev
  libzip-dev libpoppler-qt5-dev libdeflate-dev libpng-dev libjpeg-dev
  libreoffice-dev
)
# Started or read rather than linked: the converter of decks and the fonts it draws with.
# Either build of LibreOffice Impress converts; the one without a GUI is installed when
# neither is.
run=(
  fonts-dejavu-core
  fonts-liberation2 fonts-crosextra-carlito fonts-crosextra-caladea fonts-noto-cjk
  # emoji and symbols the others lack, as outlines: colour emoji come out blank in the PDF
  fonts-symbola
  # Qt's own words (standard buttons, the folder chooser) in the user's language
  qttranslations5-l10n
)
nogui=(libreoffice-core-nogui libreoffice-impress-nogui libreoffice-draw-nogui)
tests=(
  python3 python3-thrift poppler-utils libxml2-utils unzip
  default-jdk-headless libapache-poi-java imagemagick
  xvfb xauth qrencode dpkg-dev
  openbox xfwm4 xdotool x11-utils dbus-daemon
)
# The extension inside Impress with its Qt interfaces (qt5, and KDE's kf5), and with the GTK
# one, over which its companion program shows the dialog. They replace the builds without a GUI.
impress=(libreoffice-impress libreoffice-draw libreoffice-core libreoffice-qt5 libreoffice-kf5 libreoffice-gtk3
  python3-uno)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

packages=("${build[@]}" "${run[@]}")
case "${1:-}" in
  "") installed libreoffice-impress || packages+=(libreoffice-impress-nogui) ;;
  --tests) packages+=("${tests[@]}" "${impress[@]}") ;;
  *) echo "usage: deps.sh [--tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "${1:-}" = --tests ]; then
  for p in "${nogui[@]}"; do
    installed "$p" && missing+=("$p-")
  done
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
