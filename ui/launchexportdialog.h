// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// What the host's entry points start: a new export dialog over the host's active main
// window, the start event with where the launch came from, and the dialog shown without
// waiting for it. Only "source" of params is read. Nothing is kept: the dialog deletes
// itself when it is closed.
void launchExportDialog(const QMap<QString, QVariant> &params);

// The start event's "from" for a launch "source" text.
QString launchOrigin(const QString &source);
