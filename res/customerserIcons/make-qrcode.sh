#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Encodes the help centre's address into the contact card's QR code. Needs qrencode.
# Keep the address in step with the help-centre host the panel's links use.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
qrencode --level=M --size=8 --margin=2 --output="$here/qrcode_customer_service.png" \
  "https://help.example.com/vantile"
