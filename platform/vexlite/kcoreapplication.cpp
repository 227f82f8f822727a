// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcoreapplication.h"

#include "kdcinfoc.h"
#include "khostaccount.h"
#include "ksigninaccount.h"

#include <QDir>
#include <QFont>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace {

// The folder of the host's own Qt plug-ins, found from where this library lies.
QString hostPluginFolder()
{
    Dl_info info;
    if (!dladdr(reinterpret_cast<void *>(&hostPluginFolder), &info) || !info.dli_fname)
        return QString();
    return QDir::cleanPath(QFileInfo(QFile::decodeName(info.dli_fname)).absoluteDir().filePath(
        QStringLiteral(VEXLITE_PLUGIN_DIR)));
}

} // namespace

KCoreApplication::KCoreApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_pAccountHost(std::make_unique<KHostAccount>())
    , m_pAccount(std::make_unique<KSignInAccount>(*m_pAccountHost))
{
    connect(m_pAccount.get(), &KSignInAccount::signInFinished, this, &KCoreApplication::loginFinished);
    // Ahead of Qt's own folders, so the host's PNG writer writes the slide pictures the host
    // hands out in place of Qt's.
    const QString plugins = hostPluginFolder();
    if (!plugins.isEmpty())
        addLibraryPath(plugins);
    // Plug-in style sheets name the suite's own interface font and fit its narrow letters into
    // fixed widths. Where it is missing, fontconfig would pick a much wider face; Liberation
    // Sans, which the package depends on, is about as narrow, and glyphs it lacks (Chinese)
    // still come from fontconfig's fallbacks.
    QFont::insertSubstitution(QStringLiteral("Microsoft YaHei"), QStringLiteral("Liberation Sans"));
    new KDcInfoC(this);
}

KCoreApplication::~KCoreApplication() = default;

QString KCoreApplication::productVersion() const
{
    return QStringLiteral(VEXLITE_PRODUCT_VERSION);
}

KAccount *KCoreApplication::account()
{
    return m_pAccount.get();
}

void KCoreApplication::watchSignIns(QObject *context, std::function<void(bool)> onFinished)
{
    connect(this, &KCoreApplication::loginFinished, context, std::move(onFinished));
}

bool KCoreApplication::isHeadless()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return true;
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}
