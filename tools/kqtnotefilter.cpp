// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kqtnotefilter.h"

#include <QString>
#include <QtGlobal>

namespace {

// Sits in Qt's message chain: two known warnings are dropped, and what remains goes on to the
// handler that was there before, kept here. Null means the filter is not installed yet.
QtMessageHandler g_previousHandler = nullptr;

bool isSessionNote(QtMsgType type, const QString &message)
{
    return type == QtWarningMsg
           && (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))
               || message == QLatin1String("This plugin does not support propagateSizeHints()"));
}

void filterSessionNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isSessionNote(type, message))
        g_previousHandler(type, context, message);
}

} // namespace

void dropQtSessionNotes()
{
    // Installing twice would get the filter itself back as the previous handler, and it would then
    // call itself without end.
    if (!g_previousHandler)
        g_previousHandler = qInstallMessageHandler(filterSessionNotes);
}
