// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// vantile-export: exports decks to picture-only presentations in the reference host,
// with the plug-in's own builder.
#include "kbatchexporter.h"

#include <kcoreapplication.h>
#include <khostsettings.h>

#include <QLoggingCategory>
#include <QtGlobal>

int main(int argc, char **argv)
{
    // Batch runs happen on machines without a display as well.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    KCoreApplication application(argc, argv);
    KHostSettings::loadFile(KHostSettings::userFilePath());
    // Failures reach the user once, in the exporter's own report, not once per slide.
    QLoggingCategory::setFilterRules(QStringLiteral("vantile.host.warning=false"));
    return KBatchExporter().run(application.arguments().mid(1));
}
