// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the plug-in's dialog shows after the host calls its entry point:
//   QT_QPA_PLATFORM=offscreen [taskset -c 0,1] bench_dialogopening [--library LIBVANTILE] [DECK.pptx]
// Without a deck, a generated one of 48 slides. Each case five times, in turns, and the
// median: the entry point called once the deck is converted and its thumbnails in view
// drawn, and called just after the deck was opened, while LibreOffice still converts it.
// For each, the time until the dialog is shown and until its two thumbnails are drawn.
#include "keventwait.h"
#include "kprocesscost.h"

#include <khostmainwindow.h>
#include <kpluginlibrary.h>
#include <kpluginuiprobe.h>
#include <kslidethumbnailview.h>

#include <kcoreapplication.h>
#include <khostaccount.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

QTextStream out(stdout);
QTextStream err(stderr);

constexpr int TimeoutMs = 300000;

bool dialogShown()
{
    QWidget *dialog = KPluginUiProbe::dialog();
    return dialog && dialog->windowHandle() && dialog->windowHandle()->isExposed();
}

bool thumbnailsDrawn()
{
    QWidget *dialog = KPluginUiProbe::dialog();
    if (!dialog)
        return false;
    for (const char *name : {"slideThumbnail1", "slideThumbnail2"}) {
        auto *label = dialog->findChild<QLabel *>(QString::fromLatin1(name));
        if (!label || label->pixmap(Qt::ReturnByValue).isNull())
            return false;
    }
    return true;
}

struct KOpening
{
    double dShownMs = -1;
    double dDrawnMs = -1;
};

// Calls the File menu's entry point and times the dialog; closes it afterwards. The host
// handles events while it waits for a slide, so the times are taken by a timer that fires
// in those nested loops too: when the user sees the dialog, not when the wait returns.
KOpening openDialog(KHostMainWindow &window)
{
    KOpening opening;
    QElapsedTimer entry;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (opening.dShownMs < 0 && dialogShown())
            opening.dShownMs = entry.nsecsElapsed() / 1e6;
        if (opening.dDrawnMs < 0 && thumbnailsDrawn())
            opening.dDrawnMs = entry.nsecsElapsed() / 1e6;
    });
    poll.start(1);
    entry.start();
    window.exportFromFileMenu();
    processUntil([&] { return opening.dShownMs >= 0 && opening.dDrawnMs >= 0; }, TimeoutMs);
    poll.stop();
    if (QWidget *dialog = KPluginUiProbe::dialog())
        dialog->close();
    processUntil([] { return !KPluginUiProbe::dialog(); }, TimeoutMs);
    return opening;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values[values.size() / 2];
}

QString generatedDeck(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("generated-48.pptx"));
    const int status = QProcess::execute(QStringLiteral(VANTILE_SAMPLE_MAKER),
                                         {QStringLiteral("--slides"), QStringLiteral("48"), path});
    return status == 0 ? path : QString();
}

} // namespace

int main(int argc, char **argv)
{
    KCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    QString library = QStringLiteral(VANTILE_LIBRARY);
    if (arguments.value(0) == QLatin1String("--library") && arguments.size() >= 2) {
        library = arguments.at(1);
        arguments = arguments.mid(2);
    }
    QTemporaryDir generated;
    const QString deck = arguments.isEmpty() ? generatedDeck(generated) : arguments.first();
    if (deck.isEmpty())
        return 1;

    KHostAccount::signIn(QStringLiteral("bench"));
    KPluginLibrary plugin;
    if (!plugin.load(library)) {
        err << plugin.errorString() << '\n';
        return 1;
    }
    KHostMainWindow window(plugin);
    window.show();
    if (!processUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }, TimeoutMs))
        return 1;

    constexpr int Runs = 5;
    QVector<double> convertedShown, convertedDrawn, convertingShown, convertingDrawn;
    for (int run = 0; run < Runs; ++run) {
        QString error;
        // Converted: the deck open and its thumbnails in view drawn, as a user sees it.
        if (!window.openDeck(deck, &error)
            || !processUntil([&] { return window.thumbnails()->isUpToDate(); }, TimeoutMs)) {
            err << "cannot open " << deck << ": " << error << '\n';
            return 1;
        }
        const KOpening converted = openDialog(window);
        window.closeDeck();
        // Converting: the menu clicked just after the deck was opened.
        if (!window.openDeck(deck, &error)) {
            err << "cannot open " << deck << ": " << error << '\n';
            return 1;
        }
        const KOpening converting = openDialog(window);
        processUntil([&] { return window.thumbnails()->isUpToDate(); }, TimeoutMs);
        window.closeDeck();
        if (converted.dShownMs < 0 || converting.dShownMs < 0) {
            err << "the dialog did not show\n";
            return 1;
        }
        convertedShown << converted.dShownMs;
        convertedDrawn << converted.dDrawnMs;
        convertingShown << converting.dShownMs;
        convertingDrawn << converting.dDrawnMs;
    }
    out << QFileInfo(deck).fileName() << ", " << allowedCores() << " cores, median of " << Runs << '\n'
        << "  deck converted:   dialog shown " << median(convertedShown) << " ms, thumbnails drawn "
        << median(convertedDrawn) << " ms\n"
        << "  deck converting:  dialog shown " << median(convertingShown) << " ms, thumbnails drawn "
        << median(convertingDrawn) << " ms\n";
    return 0;
}
